/*
 * Check goes through a save in a fixed order: the realm's totals, happiness and camera, the
 * garrisons, then the running events. It stops at the first figure out of range and returns a
 * sentence about it, so an empty string means that nothing was found. Whole numbers are held
 * against a Range, floats against a limit through Within, and the two Outside overloads word the
 * result.
 */
#include "save/SaveRanges.h"

#include "events/KEvent.h"

#include <cmath>
#include <utility>

namespace {

// The float version names no range, and NaN gets words of its own in place of a printed value.
std::string Outside(const std::string &what, double value)
{
	return what + " is " + (std::isnan(value) ? std::string("not a number") : std::to_string(value))
		+ ", outside what a game reaches";
}

// A day of -1 reads "day is -1, outside the 0 to 10000000 a game reaches".
std::string Outside(const std::string &what, std::int64_t value, SaveRanges::Range range)
{
	return what + " is " + std::to_string(value) + ", outside the " + std::to_string(range.min) + " to "
		+ std::to_string(range.max) + " a game reaches";
}

// The first of `figures` outside `range`, if any.
std::string FirstOutside(const std::string &where, std::initializer_list<std::pair<const char *, std::int32_t>> figures,
	SaveRanges::Range range)
{
	// The order of the list decides which figure is named when several are wrong.
	for(const auto &[name, value] : figures)
		if(!range.Holds(value))
			return Outside(where + name, value, range);
	return {};
}

// The limit itself still counts as inside; NaN and both infinities fail at isfinite, before the
// comparison.
bool Within(float value, float limit)
{
	return std::isfinite(value) && std::fabs(value) <= limit;
}

std::string CheckEvent(const EventSaveData &event, const std::string &where)
{
	constexpr SaveRanges::Range duration{1, KEvent::MaxDuration};
	// A running event is removed once its count passes 0, so a saved one has 0 or more days left.
	constexpr SaveRanges::Range left{0, KEvent::MaxDuration};
	constexpr SaveRanges::Range percent{-KEvent::MaxPercent, KEvent::MaxPercent};
	constexpr SaveRanges::Range absolute{-KEvent::MaxAbsolute, KEvent::MaxAbsolute};
	if(!duration.Holds(event.Duration))
		return Outside(where + "Duration", event.Duration, duration);
	if(!left.Holds(event.LeftDuration))
		return Outside(where + "LeftDuration", event.LeftDuration, left);
	// The prefix in where is joined to the member's name, so a bad figure in the third event is
	// reported as activeEvents[2].PercentGoldLight.
	std::string problem = FirstOutside(where,
		{{"PercentGoldLight", event.PercentGoldLight}, {"PercentFoodLight", event.PercentFoodLight},
			{"PercentBuildingLight", event.PercentBuildingLight}, {"PercentPeopleLight", event.PercentPeopleLight},
			{"PercentHappinessLight", event.PercentHappinessLight}, {"PercentGoldMedium", event.PercentGoldMedium},
			{"PercentFoodMedium", event.PercentFoodMedium}, {"PercentBuildingMedium", event.PercentBuildingMedium},
			{"PercentPeopleMedium", event.PercentPeopleMedium},
			{"PercentHappinessMedium", event.PercentHappinessMedium}, {"PercentGoldHeavy", event.PercentGoldHeavy},
			{"PercentFoodHeavy", event.PercentFoodHeavy}, {"PercentBuildingHeavy", event.PercentBuildingHeavy},
			{"PercentPeopleHeavy", event.PercentPeopleHeavy}, {"PercentHappinessHeavy", event.PercentHappinessHeavy}},
		percent);
	if(!problem.empty())
		return problem;
	return FirstOutside(where,
		{{"AbsoluteGoldLight", event.AbsoluteGoldLight}, {"AbsoluteFoodLight", event.AbsoluteFoodLight},
			{"AbsoluteBuildingLight", event.AbsoluteBuildingLight}, {"AbsoluteGoldMedium", event.AbsoluteGoldMedium},
			{"AbsoluteFoodMedium", event.AbsoluteFoodMedium}, {"AbsoluteBuildingMedium", event.AbsoluteBuildingMedium},
			{"AbsoluteGoldHeavy", event.AbsoluteGoldHeavy}, {"AbsoluteFoodHeavy", event.AbsoluteFoodHeavy},
			{"AbsoluteBuildingHeavy", event.AbsoluteBuildingHeavy}},
		absolute);
}

} // namespace

std::string SaveRanges::Check(const SaveData &data)
{
	std::string problem = FirstOutside("", {{"gold", data.gold}, {"food", data.food}, {"building", data.building}}, Stock);
	if(problem.empty())
		problem = FirstOutside("", {{"population", data.population}}, Population);
	if(problem.empty())
		problem = FirstOutside("", {{"day", data.day}}, Day);
	if(!problem.empty())
		return problem;
	if(!Within(data.happiness, MaxHappiness))
		return Outside("happiness", data.happiness);
	if(!Within(data.cameraX, MaxCameraOffset))
		return Outside("cameraX", data.cameraX);
	if(!Within(data.cameraY, MaxCameraOffset))
		return Outside("cameraY", data.cameraY);

	// The number in the message is the place in the saved list, counted from 0, not the property's
	// own index member.
	for(std::size_t i = 0; i < data.properties.size(); ++i)
		if(!Soldiers.Holds(data.properties[i].soldiers))
			return Outside("properties[" + std::to_string(i) + "].soldiers", data.properties[i].soldiers, Soldiers);

	// A save with no event list at all passes, as one with an empty list does.
	if(!data.activeEvents)
		return {};
	// Counted before the loop, so that an oversized list is refused without going through its
	// events.
	if(data.activeEvents->size() > MaxRunningEvents)
		return std::to_string(data.activeEvents->size()) + " running events, more than the "
			+ std::to_string(MaxRunningEvents) + " a game reaches";
	for(std::size_t i = 0; i < data.activeEvents->size(); ++i)
		if(problem = CheckEvent((*data.activeEvents)[i], "activeEvents[" + std::to_string(i) + "]."); !problem.empty())
			return problem;
	return {};
}
