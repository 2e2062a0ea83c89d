/*
 * Sets both pictures of the language switch once, from the language current at Start; an unset
 * image is skipped.
 */
#include "i18n/ToggleLanguage.h"

#include "i18n/TranslationManager.h"

void ToggleLanguage::Start()
{
	bool portugueseNow = TranslationManager::GameLanguage() == Language::Portuguese;
	if(background)
		background->picture = portugueseNow ? english : portuguese;
	if(checkmark)
		checkmark->picture = portugueseNow ? portuguese : english;
}
