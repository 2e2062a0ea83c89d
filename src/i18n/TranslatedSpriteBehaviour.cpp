/*
 * Puts the current language's sprite on the object's sprite renderer at Start and, with mainMenu
 * set, after each language switch.
 */
#include "i18n/TranslatedSpriteBehaviour.h"

#include "i18n/TranslationManager.h"
#include "platform/GameObject.h"

void TranslatedSpriteBehaviour::Start()
{
	// Must be looked up before ChangeText, which does nothing while the reference is empty.
	spriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
	ChangeText(TranslationManager::GameLanguage());
	if(mainMenu)
		TranslationManager::OnLanguageChanged.Subscribe<&TranslatedSpriteBehaviour::OnLanguageChanged>(this);
}

void TranslatedSpriteBehaviour::ChangeText(Language language)
{
	if(!spriteRenderer)
		return;
	if(language == Language::English)
		spriteRenderer->sprite = englishSprite;
	else if(language == Language::Portuguese)
		spriteRenderer->sprite = portugueseSprite;
}

void TranslatedSpriteBehaviour::OnLanguageChanged()
{
	ChangeText(TranslationManager::GameLanguage());
}
