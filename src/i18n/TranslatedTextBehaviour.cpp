/*
 * Puts the current language's words into the object's text component at Start and, with mainMenu
 * set, after each language switch.
 */
#include "i18n/TranslatedTextBehaviour.h"

#include "i18n/TranslationManager.h"
#include "platform/GameObject.h"

void TranslatedTextBehaviour::Start()
{
	text = gameObject().GetComponent<platform::Text>();
	ChangeText(TranslationManager::GameLanguage());
	if(mainMenu)
		TranslationManager::OnLanguageChanged.Subscribe<&TranslatedTextBehaviour::OnLanguageChanged>(this);
}

void TranslatedTextBehaviour::ChangeText(Language language)
{
	if(!text)
		return;
	if(language == Language::English)
		text->text = englishText;
	else if(language == Language::Portuguese)
		text->text = portugueseText;
}

void TranslatedTextBehaviour::OnLanguageChanged()
{
	// The hook passes no language, so the new one is read back here.
	ChangeText(TranslationManager::GameLanguage());
}
