#pragma once

#include "i18n/Language.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"

#include <string>

// Shows the Portuguese or the English version of a UI image on its own object,
// chosen when the scene starts. Elements of the main menu (mainMenu) also
// follow a language switch at once; the others wait for their scene to start
// again.
class TranslatedImageBehaviour : public platform::Component {
public:
	void Start() override;
	// Shows the version of that language; any other value changes nothing.
	void ChangeText(Language language);
	void OnLanguageChanged();

	// Design-time pictures of assets/.
	std::string portugueseSprite;
	std::string englishSprite;
	bool mainMenu = false;

	platform::Ref<platform::Image> imageComponent;
};
