/*
 * Turns timed events into one line of text and shows it on a panel for a few seconds. Started and
 * Ended build the words and hand them to Display, which sets the countdown that Update runs down
 * to hide the panel. Ended is reached through KEventManager's OnEventEnded, subscribed in Start;
 * Started is called directly.
 */
#include "events/EventNotice.h"

#include "audio/AudioPlayer.h"
#include "events/KEventManager.h"
#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

bool Portuguese()
{
	return TranslationManager::GameLanguage() == Language::Portuguese;
}

std::string Name(const KEvent &kevt, bool portuguese)
{
	return portuguese ? kevt.PortugueseExhibitionName : kevt.EnglishExhibitionName;
}

} // namespace

EventNotice *EventNotice::Find()
{
	return platform::Engine::Current().FindObjectOfType<EventNotice>();
}

void EventNotice::Start()
{
	if(auto *events = engine().FindObjectOfType<KEventManager>()) {
		events->OnEventEnded.Subscribe<&EventNotice::Ended>(this);
		subscribed = true;
	}
}

void EventNotice::OnDestroy()
{
	// The manager is looked up again rather than kept from Start, since it may be gone by the time
	// this component is destroyed.
	if(subscribed)
		if(auto *events = engine().FindObjectOfType<KEventManager>())
			events->OnEventEnded.Unsubscribe<&EventNotice::Ended>(this);
}

void EventNotice::Update()
{
	if(left <= 0)
		return;
	// Unscaled time keeps the countdown independent of the game's speed.
	left -= engine().UnscaledDeltaTime();
	if(left <= 0 && panel)
		panel->SetActive(false);
}

std::string EventNotice::Describe(const KEvent &kevt, bool portuguese)
{
	auto effects = kevt.EffectsAtIntensity();
	const char *unit = effects.percent ? "%" : "";
	std::string figures;
	auto add = [&](std::int32_t amount, const char *pt, const char *en) {
		// A figure of zero is left out, so an event with only zeros falls through to the "began"
		// wording below.
		if(amount == 0)
			return;
		if(!figures.empty())
			figures += ", ";
		// A true minus sign reads better than a hyphen beside a number.
		figures += (amount > 0 ? "+" : "\u2212") + std::to_string(amount > 0 ? amount : -static_cast<std::int64_t>(amount))
			+ unit + " " + (portuguese ? pt : en);
	};
	add(effects.gold, "ouro", "gold");
	add(effects.food, "comida", "food");
	add(effects.building, "materiais", "building material");
	add(effects.people, "população", "population");
	add(effects.happiness, "felicidade", "happiness");
	std::int32_t days = kevt.Duration;
	std::string span = portuguese ? (days == 1 ? "por 1 dia" : "por " + std::to_string(days) + " dias")
								  : (days == 1 ? "for 1 day" : "for " + std::to_string(days) + " days");
	if(figures.empty())
		return Name(kevt, portuguese) + (portuguese ? " começou, " : " began, ") + span;
	return Name(kevt, portuguese) + ": " + figures + " " + span;
}

std::string EventNotice::DescribeEnd(const KEvent &kevt, bool portuguese)
{
	return Name(kevt, portuguese) + (portuguese ? " terminou" : " is over");
}

void EventNotice::Started(const KEvent &kevt)
{
	Display(Describe(kevt, Portuguese()));
}

void EventNotice::Ended(const KEvent &kevt)
{
	// The frame number tells one day end from the next: events ending in the same frame add to the
	// list, and a later frame starts it afresh. Each call shows the whole list again, so two
	// endings finish as "A is over · B is over."
	if(endedFrame != engine().FrameCount()) {
		endedToday.clear();
		endedFrame = engine().FrameCount();
	}
	endedToday.push_back(DescribeEnd(kevt, Portuguese()));
	std::string line;
	for(const auto &ended : endedToday)
		line += (line.empty() ? "" : " \u00b7 ") + ended;
	Display(line + ".");
}

void EventNotice::Display(const std::string &text)
{
	// Logged before the widgets are checked, so the text reaches the log even without a label or
	// panel.
	platform::Log::Plain("Event notice: " + text);
	if(!label || !panel)
		return;
	label->text = text;
	panel->SetActive(true);
	left = seconds;
	AudioPlayer::Instance().Play("notice");
}

bool EventNotice::Showing() const
{
	return panel && panel->ActiveSelf();
}

std::string EventNotice::ShownText() const
{
	return Showing() && label ? label->text.Get() : std::string();
}
