#pragma once

#include "i18n/Language.h"
#include "platform/Component.h"
#include "platform/Hook.h"

// The current language of the run: Portuguese at start, switched by the main
// menu's language control, never stored. Everything here belongs to the
// class; the menu empties OnLanguageChanged before it hands over to the game
// scene, so the handlers of a finished menu are not called again.
class TranslationManager : public platform::Component {
public:
	static Language GameLanguage() { return gameLanguage; }

	// Raised after every switch, in subscription order.
	using LanguageChanged = void();
	static inline platform::Hook<TranslationManager, LanguageChanged> OnLanguageChanged;

	static void ChangeLanguage();
	static void UnsubscribeDelegates();

	void OnApplicationQuit() override { UnsubscribeDelegates(); }

	// For tests and a fresh run: back to Portuguese.
	static void ResetLanguage() { gameLanguage = Language::Portuguese; }

private:
	static inline Language gameLanguage = Language::Portuguese;
};
