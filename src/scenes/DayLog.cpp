/*
 * Subscribes to the day-end event on start and logs the current day when a TimerPanel is found.
 */
#include "scenes/DayLog.h"

#include "core/TimerPanel.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void DayLog::Start()
{
	TimerPanel::OnDayEnd.Subscribe<&DayLog::OnDayEnd>(this);
}

void DayLog::OnDayEnd()
{
	if(auto *clock = engine().FindObjectOfType<TimerPanel>())
		platform::Log::Plain("Day " + std::to_string(clock->GetCurrentDay()) + " begins.");
}
