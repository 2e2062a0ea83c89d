/*
 * Puts the current language's picture on the object's image at Start and, with mainMenu set, after
 * each language switch.
 */
#include "i18n/TranslatedImageBehaviour.h"

#include "i18n/TranslationManager.h"
#include "platform/GameObject.h"

void TranslatedImageBehaviour::Start()
{
	imageComponent = gameObject().GetComponent<platform::Image>();
	ChangeText(TranslationManager::GameLanguage());
	if(mainMenu)
		TranslationManager::OnLanguageChanged.Subscribe<&TranslatedImageBehaviour::OnLanguageChanged>(this);
}

void TranslatedImageBehaviour::ChangeText(Language language)
{
	// An object without an image component is left alone, both at Start and on later switches.
	if(!imageComponent)
		return;
	if(language == Language::English)
		imageComponent->picture = englishSprite;
	else if(language == Language::Portuguese)
		imageComponent->picture = portugueseSprite;
}

void TranslatedImageBehaviour::OnLanguageChanged()
{
	ChangeText(TranslationManager::GameLanguage());
}
