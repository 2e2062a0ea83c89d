#include "events/HappeningWindowAnswer.h"

#include "audio/AudioPlayer.h"
#include "events/EventNotice.h"
#include "events/HappeningWindow.h"
#include "events/KEventManager.h"
#include "i18n/TranslationManager.h"

void HappeningWindowAnswer::SetAnswer(const KAnswer &ans)
{
	if(description)
		description->text = TranslationManager::GameLanguage() == Language::Portuguese ? ans.portugueseAnswer
																					  : ans.englishAnswer;
	eventIntensity = ans.intensity;
}

void HappeningWindowAnswer::ActivateEvent()
{
	// A second tap in the frame the window closes chooses nothing more.
	auto *window = happeningWindow.Get();
	if(window && window->Closing())
		return;
	auto &events = KEventManager::Instance();
	bool started = events.FireEvent(kevent, eventIntensity);
	AudioPlayer::Instance().Play("ui click");
	// What the answer set going, said as the window closes.
	if(auto *notice = EventNotice::Find(); notice && started && !events.GetAllActiveEvents().empty())
		notice->Started(*events.GetAllActiveEvents().back());
	if(window)
		window->DestroyWindow();
}
