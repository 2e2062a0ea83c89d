/*
 * Runs the menu as three canvas groups that ToggleGroup fades and opens or shuts to input. Options
 * and Credits unroll a scroll with an animation clip; closing plays the opposite clip and then
 * brings the title group back. Continue and StartNewGame set SaveSystem::newGame and meet in
 * StartGame, which hands over to the loading screen. No field stores which scroll is open:
 * CloseOpenScroll reads it from the groups' interactable flags.
 */
#include "ui/MainMenu.h"

#include "audio/AudioPlayer.h"
#include "i18n/TranslationManager.h"
#include "save/SaveSystem.h"
#include "ui/ConfirmationWindow.h"
#include "ui/LoadingPanel.h"
#include "ui/Questions.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"

void MainMenu::ToggleGroup(platform::CanvasGroup *group, bool b, float duration)
{
	if(!group)
		return;
	auto &tweens = group->engine().Tweens();
	// A fade still running would go on writing its own alpha over the new one.
	tweens.Kill(*group);
	float target = b ? 1.0f : 0.0f;
	// Starting from the current alpha avoids a jump: a group caught at 0.3 while fading out fades
	// back in from 0.3.
	if(duration > 0)
		tweens.Float(*group, group->alpha, target, duration, platform::Ease::Linear,
			[group = platform::Ref<platform::CanvasGroup>(group)](float alpha) {
				if(group)
					group->alpha = alpha;
			});
	else
		group->alpha = target;
	// Input switches now, not at the fade's end, so a group on its way out takes no more presses.
	group->interactable = b;
	group->blocksRaycasts = b;
}

void MainMenu::Start()
{
	if(auto *panel = transitionPanel.Get()) {
		// The panel only covers the menu as it appears; it never takes a press.
		panel->blocksRaycasts = false;
		panel->interactable = false;
		panel->alpha = 1;
		engine().Tweens().Kill(*panel);
		engine().Tweens().Float(*panel, 1, 0, TransitionDuration, platform::Ease::Linear,
			[panel = platform::Ref<platform::CanvasGroup>(panel)](float alpha) {
				if(panel)
					panel->alpha = alpha;
			});
	}
	ToggleGroup(groups[0].Get(), true, 0);
	ToggleGroup(groups[1].Get(), false, 0);
	ToggleGroup(groups[2].Get(), false, 0);
}

void MainMenu::Update()
{
	if(engine().Input().GetKeyDown(platform::Key::Back))
		CloseOpenScroll();
}

bool MainMenu::CloseOpenScroll()
{
	// Not while the loading screen covers the menu: the game is on its way.
	if(auto *loading = loadingPanel.Get(); loading && loading->IsOpen())
		return false;
	if(auto *options = groups[1].Get(); options && options->interactable) {
		CloseOptionsAnimation();
		return true;
	}
	if(auto *credits = groups[2].Get(); credits && credits->interactable) {
		CloseCreditsAnimation();
		return true;
	}
	return false;
}

void MainMenu::TouchToStart()
{
	ToggleGroup(groups[0].Get(), false, FADE_DURATION);
	ToggleGroup(groups[1].Get(), true, FADE_DURATION);
}

void MainMenu::Continue()
{
	if(!SaveSystem::CheckSaveDataExistence())
		return;
	SaveSystem::newGame = false;
	StartGame();
}

// The saved game goes only once the player says so, named by its day.
void MainMenu::NewGame()
{
	auto *window = ConfirmationWindow::InScene(engine());
	if(!window || !SaveSystem::CheckSaveDataExistence()) {
		StartNewGame();
		return;
	}
	// The answer comes later, when the menu may be gone, so the callback holds a Ref and tests it.
	auto start = [menu = platform::Ref<MainMenu>(this)] {
		if(menu)
			menu->StartNewGame();
	};
	// The number reads the same in both languages, so day 12 fills the pair with "12" twice. A
	// save whose day cannot be had gets the question that names no day.
	if(auto day = SaveSystem::SavedDay()) {
		std::string number = std::to_string(*day);
		window->Ask(Questions::NewGame, {{"day", {number, number}}}, start);
	}
	else
		window->Ask(Questions::NewGameOverUnread, {}, start);
}

void MainMenu::StartNewGame()
{
	SaveSystem::newGame = true;
	SaveSystem::ResetSaveData();
	StartGame();
}

void MainMenu::StartGame()
{
	TranslationManager::UnsubscribeDelegates();
	// Stopping comes before playing, or it would cut off the "new game" sound too.
	AudioPlayer::StopAllSounds();
	AudioPlayer::Instance().Play("new game");
	if(auto *loading = loadingPanel.Get())
		loading->Open(GameScene);
	else
		platform::Log::Error("MainMenu: there is no loading screen to open the game with.");
}

void MainMenu::Credits()
{
	platform::Log::Plain("Credits");
	ToggleGroup(groups[0].Get(), false, FADE_DURATION);
	// The other scroll goes at once, so two scrolls never overlap during the fade.
	ToggleGroup(groups[1].Get(), false, 0);
	ToggleGroup(groups[2].Get(), true, FADE_DURATION);
	PlayState(2, "MenuCréditos_OpenScroll");
	AudioPlayer::Instance().Play("menu open");
}

void MainMenu::Options()
{
	platform::Log::Plain("Options");
	ToggleGroup(groups[0].Get(), false, FADE_DURATION);
	ToggleGroup(groups[1].Get(), true, FADE_DURATION);
	ToggleGroup(groups[2].Get(), false, 0);
	PlayState(1, "MenuOpções_OpenScroll");
	AudioPlayer::Instance().Play("menu open");
}

void MainMenu::ChangeLanguage()
{
	TranslationManager::ChangeLanguage();
}

// The end of the closing clip goes back; without the clip, going back is at once.
void MainMenu::CloseOptionsAnimation()
{
	AudioPlayer::Instance().Play("menu close");
	// False means that no clip is running whose end could go back, so the menu does it here.
	if(!PlayState(1, "MenuOpções_CloseScroll"))
		GoBackToMenuFromOptions();
}

void MainMenu::CloseCreditsAnimation()
{
	AudioPlayer::Instance().Play("menu close");
	if(!PlayState(2, "MenuCréditos_CloseScroll"))
		GoBackToMenuFromCredits();
}

void MainMenu::GoBackToMenuFromOptions()
{
	ToggleGroup(groups[0].Get(), true, FADE_DURATION);
	ToggleGroup(groups[1].Get(), false, 0);
}

void MainMenu::GoBackToMenuFromCredits()
{
	ToggleGroup(groups[0].Get(), true, FADE_DURATION);
	ToggleGroup(groups[2].Get(), false, 0);
}

// False when the group, its animation player or the state is missing; the closing methods rely on
// this to avoid leaving a scroll open.
bool MainMenu::PlayState(int group, const char *state)
{
	auto *owner = groups[group].Get();
	auto *player = owner ? owner->gameObject().GetComponent<platform::AnimationPlayer>() : nullptr;
	return player && player->Play(state);
}
