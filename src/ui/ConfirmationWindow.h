#pragma once

#include "core/ClockHolder.h"
#include "i18n/TextCatalog.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

// The small window that asks the player before a step that cannot be undone
// (giving up a castle the kingdom cannot lose, deleting the saved game): the
// question, a button that goes ahead and Cancel, the default. While it asks,
// its shade takes every touch, the day stands still and the back key
// cancels. Each scene that asks has one, built hidden from
// ui/confirmation.json; every caller puts its own question (ui/Questions.h).
//
//     window->Ask(Questions::NewGame, {{"day", {"12", "12"}}}, [] { ... });
//
// Unattended runs never wait on it: autoAnswer answers every question a
// second after it opens, as a tap would (--auto-confirm).
class ConfirmationWindow : public platform::Component, public ClockHolder {
public:
	enum class Answer { Confirm, Cancel };
	// Keys of content/texts: the question in the title band, what it means
	// below it, and the words of the button that goes ahead.
	struct Question {
		const char *title;
		const char *message;
		const char *confirm;
	};
	// What replaces "{name}" in the question, in both languages.
	struct Fill {
		std::string name;
		TextCatalog::Entry value;
	};

	// The scene's window; none when the scene has none.
	static ConfirmationWindow *InScene(platform::Engine &engine);
	// Whether a window of the scene asks now or was answered in this frame,
	// whose touch or key must then reach nothing else.
	static bool Blocking(platform::Engine &engine);

	void Start() override;
	void Update() override;

	// Puts the question, in the current language; `onConfirm` runs if the
	// player goes ahead. A question asked while another shows replaces it,
	// as a Cancel of the first.
	void Ask(Question question, std::vector<Fill> fills, std::function<void()> onConfirm);
	void Confirm();
	void Cancel();

	bool Asking() const { return asking; }
	bool HoldsClock() const override { return asking; }
	std::string ShownTitle() const;
	std::string ShownMessage() const;

	// For unattended runs; none waits for a finger.
	static inline std::optional<Answer> autoAnswer;

	TextCatalog texts;
	platform::Ref<platform::CanvasGroup> group;
	platform::Ref<platform::Text> title, message, confirmLabel;
	platform::Ref<platform::Button> confirmButton, cancelButton;
	float fadeTime = 0.2f;
	// Audio entries played as the window opens and at each answer.
	std::string openSound = "menu open";
	std::string confirmSound = "confirm";
	std::string cancelSound = "menu close";

private:
	void Show(bool shown);
	void Close(const std::string &sound);
	platform::Sequence AnswerUnattended();

	std::function<void()> onConfirm;
	bool asking = false;
	std::uint64_t answeredFrame = 0;
	platform::TweenHandle fade;
};
