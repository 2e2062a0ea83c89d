/*
 * Fills one answer's row and carries out the choice. SetAnswer must come before SetEvent, because
 * the outcome line is written in SetEvent and reads the intensity that SetAnswer stores.
 * ActivateEvent later fires the same event at that intensity.
 */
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

namespace {

// Replaces the first occurrence only, and leaves the text alone when the mark is absent, as "{n}"
// is in dayWord.
void Fill(std::string &text, const std::string &mark, const std::string &value)
{
	if(auto at = text.find(mark); at != std::string::npos)
		text.replace(at, mark.size(), value);
}

} // namespace

void HappeningWindowAnswer::SetEvent(std::shared_ptr<const KEvent> eve)
{
	kevent = std::move(eve);
	if(auto *label = outcome.Get())
		label->text = OutcomeText(TranslationManager::GameLanguage());
}

std::string HappeningWindowAnswer::OutcomeText(Language language) const
{
	if(!kevent)
		return {};
	const bool portuguese = language == Language::Portuguese;
	auto in = [portuguese](const TextCatalog::Entry &entry) { return portuguese ? entry.portuguese : entry.english; };
	std::string days = in(kevent->Duration == 1 ? dayWord : daysWord);
	Fill(days, "{n}", std::to_string(kevent->Duration));
	std::string text = in(outcomeWords);
	Fill(text, "{event}", portuguese ? kevent->PortugueseExhibitionName : kevent->EnglishExhibitionName);
	Fill(text, "{days}", days);
	// The cast turns a negative value into a huge index, so a single comparison rejects both ends
	// and the mark becomes empty.
	auto level = static_cast<std::size_t>(eventIntensity);
	Fill(text, "{intensity}", level < intensityWords.size() ? in(intensityWords[level]) : "");
	return text;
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
