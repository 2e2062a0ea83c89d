#pragma once

#include "i18n/Language.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <string>

// Shows the Portuguese or the English version of a text label on its own object,
// chosen when the scene starts. Elements of the main menu (mainMenu) also
// follow a language switch at once; the others wait for their scene to start
// again.
class TranslatedTextBehaviour : public platform::Component {
public:
	void Start() override;
	// Shows the version of that language; any other value changes nothing.
	void ChangeText(Language language);
	void OnLanguageChanged();

	// Design-time texts (several lines allowed).
	std::string portugueseText;
	std::string englishText;
	bool mainMenu = false;

	platform::Ref<platform::Text> text;
};
