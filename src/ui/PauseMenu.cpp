#include "ui/PauseMenu.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "save/SaveSystem.h"
#include "ui/ConfirmationWindow.h"
#include "ui/SoldierPanel.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Tween.h"

void PauseMenu::Start()
{
	if(!canvasGroup)
		canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
	if(auto *group = canvasGroup.Get()) {
		group->alpha = 0;
		group->interactable = false;
		group->blocksRaycasts = false;
	}
	// A control that would open nothing is not offered.
	if(!optionsMenu && optionsButton)
		optionsButton->SetActive(false);
}

void PauseMenu::Update()
{
	// A question on screen takes the back key itself: it cancels.
	if(engine().Input().GetKeyDown(platform::Key::Back) && !ConfirmationWindow::Blocking(engine()))
		Back();
}

void PauseMenu::Back()
{
	if(optionsOpen)
		CloseOptions();
	else if(open)
		Resume();
	else
		Pause();
}

void PauseMenu::Fade(float to)
{
	auto *group = canvasGroup.Get();
	if(!group)
		return;
	group->interactable = to > 0;
	group->blocksRaycasts = to > 0;
	engine().Tweens().Float(*group, group->alpha, to, fadeTime, platform::Ease::Linear,
		[group = canvasGroup](float alpha) {
			if(group)
				group->alpha = alpha;
		});
}

void PauseMenu::Pause()
{
	if(open || (gameOver && gameOver()))
		return;
	open = true;
	Fade(1);
	AudioPlayer::Instance().Play("menu open");
	pausedWhenOpened = TimerPanel::paused;
	TimerPanel::SetPause(true);
	if(pauseButton)
		pauseButton->picture = pausedImage;
}

void PauseMenu::Resume()
{
	if(!open)
		return;
	if(optionsOpen)
		GoBackToPauseMenuFromOptions();
	open = false;
	Fade(0);
	AudioPlayer::Instance().Play("menu close");
	// Still set: nobody let go of the clock while the menu was open, so it
	// goes back to what it was (a happening or the tutorial keeps it
	// paused). Cleared: the battles ended or a happening was answered under
	// the menu, and the clock runs. Troop editing keeps it paused either way.
	const bool heldBefore = TimerPanel::paused && pausedWhenOpened;
	TimerPanel::SetPause(heldBefore || SoldierPanel::isEditButtonsEnable);
	if(pauseButton)
		pauseButton->picture = unpausedImage;
}

void PauseMenu::SaveGame()
{
	// The save's notice says how it went, once it is written; the menu stays
	// open either way.
	SaveSystem::TellWhenSaved();
	GameManager::Instance().SaveGame();
}

void PauseMenu::ReturnToMainMenu()
{
	// Before the hooks are emptied and the scene goes: the state is taken now,
	// and the menu's Continue waits for its write.
	if(saveOnLeaving && !(gameOver && gameOver()) && GameManager::Instance().InProgress())
		GameManager::Instance().SaveGame();
	TimerPanel::SetPause(false);
	TimerPanel::UnsubscribeDelegates();
	AudioPlayer::StopAllSounds();
	if(menuScene.empty() || !engine().LoadScene(menuScene))
		engine().LoadScene(0);
}

void PauseMenu::OpenOptions()
{
	auto *options = optionsMenu.Get();
	if(!options)
		return;
	for(auto &button : buttons)
		if(button)
			button->SetActive(false);
	options->alpha = 1;
	options->interactable = true;
	options->blocksRaycasts = true;
	optionsOpen = true;
	AudioPlayer::Instance().Play("menu open");
	if(optionsAnimation)
		optionsAnimation->Play("MenuOpções_OpenScroll");
}

void PauseMenu::CloseOptions()
{
	// The scroll rolls up; the end of its clip goes back to the menu. Without
	// a clip to do that, going back is at once.
	// A second press while it rolls up lets the roll go on.
	if(optionsAnimation && optionsAnimation->HasState("MenuOpções_CloseScroll")) {
		if(!(optionsAnimation->IsPlaying() && optionsAnimation->CurrentState() == "MenuOpções_CloseScroll")) {
			optionsAnimation->Play("MenuOpções_CloseScroll");
			AudioPlayer::Instance().Play("menu close");
		}
	}
	else {
		AudioPlayer::Instance().Play("menu close");
		GoBackToPauseMenuFromOptions();
	}
}

void PauseMenu::GoBackToPauseMenuFromOptions()
{
	for(auto &button : buttons)
		if(button)
			button->SetActive(true);
	if(auto *options = optionsMenu.Get()) {
		options->alpha = 0;
		options->interactable = false;
		options->blocksRaycasts = false;
	}
	optionsOpen = false;
}
