#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/CanvasGroup.h"

#include <array>

class LoadingPanel;

// The main menu, the first scene of the scene list. It fades in from a
// transition panel and shows its title group with the menu's controls; the
// options and credits are scrolls in their own groups, unrolled and rolled
// up by their groups' animation players. Continuing or starting a game stops
// the menu's sounds, plays "new game" and hands over to the loading screen,
// which opens the game scene.
//
// groups[0] is the title group, groups[1] the options (its animation player
// holds "MenuOpções_OpenScroll" and "MenuOpções_CloseScroll"), groups[2] the
// credits ("MenuCréditos_OpenScroll", "MenuCréditos_CloseScroll"). A group
// is open while it takes input.
class MainMenu : public platform::Component {
public:
	static constexpr float FADE_DURATION = 0.5f;
	// How long the transition panel takes to fade away when the menu starts.
	static constexpr float TransitionDuration = 1.5f;
	static constexpr const char *GameScene = "SampleScene";

	void Start() override;
	// The back key (Escape, a phone's back) rolls up the open scroll.
	void Update() override;

	void TouchToStart();
	// Nothing without a saved game.
	void Continue();
	// With a saved game, asks first (the scene's confirmation window); then,
	// or at once without one, StartNewGame.
	void NewGame();
	// Deletes the saved game at once, before the game scene is loaded.
	void StartNewGame();
	void Credits();
	void Options();
	void ChangeLanguage();
	void CloseOptionsAnimation();
	void CloseCreditsAnimation();
	// Called by OptionsMenu::GoBack and CreditsMenu::GoBack.
	void GoBackToMenuFromOptions();
	void GoBackToMenuFromCredits();
	// Rolls up the options or the credits, whichever is open; false when
	// neither is.
	bool CloseOpenScroll();

	// Fades the group's alpha to 1 (b) or 0 over `duration` (0: at once), and
	// makes it take input or not at once. A fade of the same group still
	// running is stopped first, so the last call always wins.
	static void ToggleGroup(platform::CanvasGroup *group, bool b, float duration);

	std::array<platform::Ref<platform::CanvasGroup>, 3> groups;
	platform::Ref<platform::CanvasGroup> transitionPanel;
	platform::Ref<LoadingPanel> loadingPanel;

private:
	void StartGame();
	bool PlayState(int group, const char *state);
};
