/*
 * Drives a game from the frame loop with a planner in place of a person. Update passes through
 * gates in a fixed order: an ended game only counts down to quitting, open happenings are
 * answered, a paused clock stops there, and a day already played is skipped. What remains is the
 * daily pass that notes the realm, checks the limit, plans and perhaps saves. Start must have
 * created the hands before Update uses them.
 */
#include "autoplay/AutoPlayer.h"

#include "autoplay/GreedyPlanner.h"
#include "autoplay/IdlePlanner.h"
#include "autoplay/RealmView.h"
#include "autoplay/TurtlePlanner.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <string>

std::unique_ptr<Planner> AutoPlayer::MakePlanner(AutoPlayStrategy strategy)
{
	switch(strategy) {
	case AutoPlayStrategy::greedy: return std::make_unique<GreedyPlanner>();
	case AutoPlayStrategy::turtle: return std::make_unique<TurtlePlanner>();
	case AutoPlayStrategy::idle: break;
	}
	return std::make_unique<IdlePlanner>();
}

void AutoPlayer::Configure(const AutoPlaySettings &wanted)
{
	settings = wanted;
	planner = MakePlanner(settings.strategy);
}

void AutoPlayer::Start()
{
	if(!planner)
		planner = MakePlanner(settings.strategy);
	hands.emplace(engine());
}

void AutoPlayer::Update()
{
	auto *clock = engine().FindObjectOfType<TimerPanel>();
	if(!clock)
		return;
	const auto &game = GameManager::Instance();
	// This comes before the pause test, so the countdown to quitting also runs while the clock is
	// stopped.
	if(game.Ending() || record.Ended()) {
		if(!record.Ended())
			Finish(clock->GetCurrentDay());
		secondsSinceEnd += engine().DeltaTime();
		if(secondsSinceEnd >= settings.secondsAfterEnd)
			engine().Quit();
		return;
	}
	// An answer closes the window and lets the clock run again, so the
	// day's moves may follow at once.
	AnswerHappening();
	if(TimerPanel::paused)
		return;

	const std::int32_t day = clock->GetCurrentDay();
	// The flag is needed because lastPlayedDay starts at 0, which alone could not be told from a
	// real day 0.
	if(playedOnce && day == lastPlayedDay)
		return;
	if(!playedOnce)
		firstDay = day;
	playedOnce = true;
	lastPlayedDay = day;
	const RealmView realm(StartingKingdomController::Instance().PlayerKingdom());
	record.Note(day, realm);
	// The day is noted before this test, so the final day is recorded without moves: starting on
	// day 1 with maxDays 10, play stops on day 11.
	if(settings.maxDays > 0 && day - firstDay >= settings.maxDays) {
		Finish(day);
		return;
	}
	planner->PlayDay(*hands, realm, day);
	// With firstDay 1 and saveEveryDays 5 this saves after the moves of days 5, 10 and 15.
	if(settings.saveEveryDays > 0 && (day - firstDay) % settings.saveEveryDays == settings.saveEveryDays - 1)
		hands->Save();
}

void AutoPlayer::OnApplicationQuit()
{
	// A record already closed keeps its outcome and is not written a second time.
	if(record.Ended())
		return;
	if(auto *clock = engine().FindObjectOfType<TimerPanel>())
		Finish(clock->GetCurrentDay());
}

void AutoPlayer::AnswerHappening()
{
	for(auto *window : engine().FindObjectsOfType<HappeningWindow>())
		if(!window->Closing())
			hands->Answer(*window, planner->ChooseAnswer(window->gameObject().GetComponentsInChildren<HappeningWindowAnswer>()));
}

void AutoPlayer::Finish(std::int32_t day)
{
	const auto &ending = GameManager::Instance().Ending();
	record.End(day, ending);
	const Kingdom player = StartingKingdomController::Instance().PlayerKingdom();
	const std::string strategy(StrategyName(settings.strategy));
	platform::Log::Plain("Autoplay: " + strategy + " as " + std::string(KingdomName(player)) + " " + record.Outcome()
		+ (record.Cause().empty() ? "" : " (" + record.Cause() + ")") + " on day " + std::to_string(day) + ".");
	if(!settings.recordFile.empty() && !record.WriteTo(settings.recordFile, strategy, player, settings.seed))
		recordLost = true;
}
