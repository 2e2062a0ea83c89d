/*
 * Wires a tap to the speed's Cycle() and lets the speed's own change event redraw the label, so
 * OnClick never touches the text itself.
 */
#include "ui/GameSpeedButton.h"

#include "audio/AudioPlayer.h"

void GameSpeedButton::Start()
{
	if(button)
		button->onClick.Subscribe<&GameSpeedButton::OnClick>(this);
	if(speed) {
		speed->OnSpeedChanged.Subscribe<&GameSpeedButton::ShowSpeed>(this);
		subscribed = true;
	}
	// The label needs a first text before any change event arrives.
	ShowSpeed();
}

void GameSpeedButton::OnDestroy()
{
	if(button)
		button->onClick.Unsubscribe<&GameSpeedButton::OnClick>(this);
	if(subscribed && speed)
		speed->OnSpeedChanged.Unsubscribe<&GameSpeedButton::ShowSpeed>(this);
}

void GameSpeedButton::OnClick()
{
	if(!speed)
		return;
	speed->Cycle();
	AudioPlayer::Instance().Play("game speed");
}

void GameSpeedButton::ShowSpeed()
{
	if(label && speed)
		label->text = Label(speed->Speed());
}

std::string GameSpeedButton::Label(int value)
{
	return std::to_string(value) + "\u00d7";
}
