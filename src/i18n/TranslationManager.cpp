/*
 * Switches the shared language before raising the hook, so handlers read the new one.
 */
#include "i18n/TranslationManager.h"

void TranslationManager::ChangeLanguage()
{
	gameLanguage = gameLanguage == Language::Portuguese ? Language::English : Language::Portuguese;
	OnLanguageChanged.Raise();
}

void TranslationManager::UnsubscribeDelegates()
{
	OnLanguageChanged.Clear();
}
