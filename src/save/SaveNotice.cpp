/*
 * A message is logged first, then goes straight to the scene's notice or waits in one static slot
 * that the next notice to start empties. Display picks the text, raises the panel and starts the
 * sequence that lowers it.
 */
#include "save/SaveNotice.h"

#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

void SaveNotice::Show(Message message)
{
	platform::Log::Plain(std::string("Notice: ") + message.logLine);
	if(auto *notice = platform::Engine::Current().FindObjectOfType<SaveNotice>())
		notice->Display(message);
}

void SaveNotice::ShowInNextScene(Message message)
{
	platform::Log::Plain(std::string("Notice: ") + message.logLine);
	nextScene = message;
}

void SaveNotice::Start()
{
	if(nextScene) {
		Display(*nextScene);
		nextScene.reset();
	}
}

void SaveNotice::Display(Message message)
{
	if(!label || !panel)
		return;
	bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	auto found = texts.find(message.key);
	if(found == texts.end())
		label->text = message.logLine;
	else
		label->text = portuguese ? found->second.portuguese : found->second.english;
	panel->SetActive(true);
	// The countdown of an earlier message would otherwise hide this one too soon.
	StopAllSequences();
	// Saved brings its own 1.2 seconds; the other messages carry 0 and so take the notice's time.
	StartSequence(HideLater(message.seconds > 0 ? message.seconds : seconds));
}

platform::Sequence SaveNotice::HideLater(float after)
{
	co_await platform::WaitSeconds(after);
	if(panel)
		panel->SetActive(false);
}

bool SaveNotice::Showing() const
{
	return panel && panel->ActiveSelf();
}

std::string SaveNotice::ShownText() const
{
	return Showing() && label ? label->text.Get() : std::string();
}
