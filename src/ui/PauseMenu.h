#pragma once

#include "core/ClockHolder.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

// The game scene's pause menu: an overlay that stops the day and offers to
// resume, to save the game, to open the options over it and to go back to
// the main menu. The game screen's pause button opens it, and so does the
// back key (Escape, or a phone's back key), which also closes it again or,
// while the options are open, rolls their scroll up.
//
// The pause flag is one switch that the battles, a happening window, the
// tutorial and troop editing write as well, so resume does not simply clear
// it: it gives back what the clock was when the menu opened (still paused
// under a happening or while troop editing is on), unless whoever held it
// let go while the menu was open, and the day stands still under the open
// menu whatever the switch says (ClockHolder).
class PauseMenu : public platform::Component, public ClockHolder {
public:
	void Start() override;
	void Update() override;

	void Pause();
	void Resume();
	void SaveGame();
	void ReturnToMainMenu();
	void OpenOptions();
	void CloseOptions();
	void GoBackToPauseMenuFromOptions();
	// What the back key does here: close the options, close the menu, or open it.
	void Back();

	bool IsOpen() const { return open; }
	bool OptionsOpen() const { return optionsOpen; }
	bool HoldsClock() const override { return open; }

	platform::Ref<platform::CanvasGroup> canvasGroup;
	float fadeTime = 0.5f;
	platform::Ref<platform::Image> pauseButton;
	std::string pausedImage, unpausedImage;
	// The options screen and the animation player that rolls its scroll;
	// without one the menu's options control is hidden.
	platform::Ref<platform::CanvasGroup> optionsMenu;
	platform::Ref<platform::AnimationPlayer> optionsAnimation;
	std::vector<platform::Ref<platform::GameObject>> buttons;
	platform::Ref<platform::GameObject> optionsButton;
	// The scene to go back to; empty: the first of the scene list, the main menu.
	std::string menuScene;
	// Whether a game is over (the end screen shows): then nothing pauses, and
	// above all nothing saves the finished game over the deleted save.
	std::function<bool()> gameOver;
	// "Main menu" saves the game first, as the game's own runs save without
	// being asked; scripted runs leave it off and save only when told.
	bool saveOnLeaving = false;

private:
	void Fade(float to);

	bool open = false;
	bool optionsOpen = false;
	bool pausedWhenOpened = false;
};
