#pragma once

#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/design/SettingsTable.h"
#include "platform/ui/Image.h"

#include <vector>

// The day clock: turns real time into game days. While the game is not paused
// it adds each frame's duration to the day, shows the elapsed part on the day
// bar, and when a whole day has passed raises the day-end hooks in order
// (see docs/day-pipeline.md for who handles each, and in which order).
//
// The pause flag and the six hooks belong to the class: they outlive the game
// scene, and going back to the main menu clears them (UnsubscribeDelegates).
// The flag is one switch that many write, so the clock does not trust it
// alone while the day's battles play, nor while a screen that holds the day
// (ClockHolder: the tutorial, the pause menu) is shown: it stands still until
// they are over, whoever cleared the switch meanwhile.
class TimerPanel : public platform::Component {
public:
	static inline bool paused = false;

	// The handler kinds of the hooks: one shape, no argument and no result,
	// named after what they answer.
	using DayEnd = void();
	using BattleTime = void();
	using BattleEnd = void();
	using IndividualBattleEnd = void();

	static inline platform::Hook<TimerPanel, DayEnd> OnBeforeDayEnd;
	static inline platform::Hook<TimerPanel, DayEnd> OnDayEnd;
	static inline platform::Hook<TimerPanel, DayEnd> OnAfterDayEnd;
	static inline platform::Hook<TimerPanel, BattleTime> OnBattleTime;
	static inline platform::Hook<TimerPanel, BattleEnd> OnBattleEnded;
	static inline platform::Hook<TimerPanel, IndividualBattleEnd> OnIndividualBattleEnded;

	static void SetPause(bool isPaused);
	static void OnIndividualBattleEnd();
	static void OnBattleEnd();
	static void UnsubscribeDelegates();

	float GetTime() const { return time; }
	float GetDayLenght() const { return dayLength; }
	int GetCurrentDay() const { return currentDay; }
	void SetCurrentDay(int day) { currentDay = day; }

	platform::Sequence DayRoutine();
	void UpdateUI();
	void RiseNewDay();

	void Start() override;
	bool BattlesPlaying() const;
	bool Held() const;

	// Design-time settings of the scene object: a new game starts on day 1
	// at the day's start, and a day lasts half a minute.
	float time = 0;
	float dayLength = 30;
	int currentDay = 1;
	static const platform::SettingsTable<TimerPanel> DesignSettings;
	platform::Ref<platform::Image> passedTime;

private:
	platform::Ref<platform::Component> battles; // the scene's BattleStarter, found at start
	std::vector<platform::Ref<platform::Component>> holders; // its ClockHolders, found at start
};
