#include "core/TimerPanel.h"

#include "platform/Saturating.h"

#include "core/BattleStarter.h"
#include "core/ClockHolder.h"

#include "platform/Engine.h"

// The day's start is within the day: a later start would end the first day at once.
const platform::SettingsTable<TimerPanel> TimerPanel::DesignSettings = {
	{
		{"time", &TimerPanel::time, 0, 3600},
		{"dayLength", &TimerPanel::dayLength, 0.1, 3600},
		{"currentDay", &TimerPanel::currentDay, 1, 100000},
	},
	{{"time", "dayLength", "is longer than the day; 0 is used"}},
};

void TimerPanel::SetPause(bool isPaused)
{
	paused = isPaused;
}

void TimerPanel::OnIndividualBattleEnd()
{
	OnIndividualBattleEnded.Raise();
}

void TimerPanel::OnBattleEnd()
{
	OnBattleEnded.Raise();
}

void TimerPanel::UnsubscribeDelegates()
{
	for(auto *hook : {&OnBeforeDayEnd, &OnDayEnd, &OnAfterDayEnd, &OnBattleTime, &OnBattleEnded,
			&OnIndividualBattleEnded})
		hook->Clear();
}

void TimerPanel::Start()
{
	battles = dynamic_cast<platform::Component *>(engine().FindObjectOfType<BattleStarter>());
	for(auto *holder : engine().FindObjectsOfType<ClockHolder>())
		if(auto *component = dynamic_cast<platform::Component *>(holder))
			holders.emplace_back(component);
	StartSequence(DayRoutine());
}

bool TimerPanel::BattlesPlaying() const
{
	auto *starter = dynamic_cast<const BattleStarter *>(battles.Get());
	return starter && starter->Fighting();
}

bool TimerPanel::Held() const
{
	for(const auto &holder : holders)
		if(auto *shown = dynamic_cast<const ClockHolder *>(holder.Get()); shown && shown->HoldsClock())
			return true;
	return false;
}

platform::Sequence TimerPanel::DayRoutine()
{
	co_await platform::WaitForEndOfFrame();
	while(true) {
		// A day end inside the battle sequence would fight its list a second
		// time, and one under the tutorial or the pause menu would play a day
		// the player cannot see: the day stands still while they run,
		// whatever the switch says.
		if(!paused && !BattlesPlaying() && !Held()) {
			time += engine().DeltaTime();
			UpdateUI();
			// At most one day ends per frame; what a long frame carries past
			// the day's length is dropped, not carried into the next day.
			if(time >= dayLength) {
				RiseNewDay();
				time = 0;
			}
		}
		co_await platform::WaitForEndOfFrame();
	}
}

void TimerPanel::UpdateUI()
{
	if(passedTime)
		passedTime->SetFillAmount(dayLength > 0 ? time / dayLength : 1.0f);
}

void TimerPanel::RiseNewDay()
{
	OnBeforeDayEnd.Raise();
	// A day count from a hostile save stops at its end instead of wrapping.
	currentDay = platform::SaturatingAdd(currentDay, 1);
	OnDayEnd.Raise();
	OnAfterDayEnd.Raise();
	OnBattleTime.Raise();
}
