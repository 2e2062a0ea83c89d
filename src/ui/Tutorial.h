#pragma once

#include "core/ClockHolder.h"
#include "ui/SectionManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tour of the game screen: full-screen pages shown one after another,
// offered once per program run by a prompt (screen 0) when the game scene
// starts. While it is shown the day clock is paused; some pages first bring
// the section they explain into view. The close control, or next on the
// last page, hides every screen, lets the clock run and shows section 1.
//
// A transition (fade out, the section's slide, fade in) takes a few tenths of
// a second; a press of next during one is ignored, so quick presses move one
// page at a time and never run past the last page.
class Tutorial : public platform::Component, public ClockHolder {
public:
	struct Screen {
		platform::Ref<platform::GameObject> object;
		platform::Ref<platform::CanvasGroup> group;
		// The section this screen brings into view before it shows.
		std::optional<std::int32_t> section;
		// What the page points at, and its lit outline: a widget of the game
		// screen by name, or the player's castle on the map.
		std::string pointWidget;
		bool pointCastle = false;
		platform::Ref<platform::RectTransform> marker;
		// The card that tells of the target, and where its layout puts it.
		platform::Ref<platform::RectTransform> card;
		platform::Vector2 cardHome;
	};

	// The prompt has been offered in this program run.
	static bool HasShowedAsStart() { return hasShowedAtStart; }
	// A new program run, as far as the prompt knows: for tests, which play
	// several runs in one process.
	static void ForgetPromptOffered() { hasShowedAtStart = false; }

	void Awake() override;
	void Start() override;

	void Prompt();
	void StartTutorial();
	void OnNextButtonClicked();
	void OnCloseTutorialButtonClicked();
	void FinishTutorial();
	void HideAllScreens();
	// The prompt's start control hides the prompt as well, so that it does
	// not stay behind the pages that let the game screen show through.
	void HidePrompt();

	platform::Sequence NextScreen();
	platform::Sequence ShowScreen(std::int32_t screenIndex);
	platform::Sequence HideScreen(std::int32_t screenIndex);
	platform::Sequence ProcessCurrentScreen(std::int32_t screenIndex);

	// Lays the screen's outline over what it points at, from that thing's
	// own rectangle as it stands now (so at any window shape), with
	// markerPadding around it; hides the outline when the thing is not there.
	void PlaceMarker(std::int32_t screenIndex);
	// Where the page's target is on the reference screen (with the camera at
	// `cameraAt`, when given); none when absent.
	std::optional<platform::Rect> TargetOf(const Screen &screen,
		std::optional<platform::Vector2> cameraAt = std::nullopt) const;
	// Keeps the page's target out from under its card: the player's castle
	// is framed in the middle of the map the card leaves free (the returned
	// camera position, for a flight), and where the map's edge or a fixed
	// control leaves the target under the card, the card moves to the other
	// end of the free map.
	std::optional<platform::Vector2> MakeRoom(std::int32_t screenIndex);

	// Between the press of next and the end of the page's fade-in.
	bool Transitioning() const { return transitioning; }
	// A screen is shown (the prompt or a page) and the tutorial not finished.
	bool Showing() const { return showing; }
	// In the game scene the day stands still while a screen is shown, even
	// when a finished load clears the switch under the prompt.
	bool HoldsClock() const override { return thisIsTheGameScene && showing; }

	bool promptAtStart = true;
	bool thisIsTheGameScene = true;
	std::vector<Screen> screens;
	float fadeDuration = 0.1f;
	std::int32_t currentScreen = 0;
	platform::Ref<SectionManager> sectionManager;
	// The wait after a section step's selection, for its slide.
	float sectionStepWait = 0.4f;
	float markerPadding = 10;

private:
	static inline bool hasShowedAtStart = false;

	void Select(std::int32_t section);
	platform::TweenHandle Fade(platform::CanvasGroup &group, float to);
	std::int32_t Count() const { return static_cast<std::int32_t>(screens.size()); }

	bool transitioning = false;
	bool showing = false;
};
