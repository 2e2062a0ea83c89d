/*
 * Keeps a day-by-day account of a game and turns it into JSON. Note adds a snapshot of the realm
 * and the resources, End keeps the result and the last day, and ToJson reads both. It can be
 * called before End too: the outcome is then "undecided" and the cause empty. WriteTo saves the
 * JSON as a single line.
 */
#include "autoplay/AutoPlayRecord.h"

#include "autoplay/RealmView.h"
#include "core/GameManager.h"
#include "map/Property.h"

#include "platform/Files.h"
#include "platform/Log.h"

void AutoPlayRecord::Note(std::int32_t day, const RealmView &realm)
{
	Day noted;
	noted.day = day;
	for(const auto *property : realm.Properties()) {
		if(property->dominated)
			++noted.held;
		auto kingdom = static_cast<std::size_t>(property->kingdom);
		// A kingdom outside the array is left out of these counts, though its property may still
		// count as held. A negative value turns huge as an unsigned number, so one comparison
		// covers both ends.
		if(kingdom < noted.byKingdom.size())
			++noted.byKingdom[kingdom];
	}
	const auto &game = GameManager::Instance();
	noted.gold = game.Gold;
	noted.food = game.Food;
	noted.building = game.Building;
	noted.population = game.Population;
	noted.happiness = game.Happiness;
	days.push_back(noted);
	lastDay = day;
}

void AutoPlayRecord::End(std::int32_t day, const std::optional<GameEnd> &why)
{
	ending = why;
	lastDay = day;
	ended = true;
}

std::string AutoPlayRecord::Outcome() const
{
	// Also the answer after End was called without a reason.
	if(!ending)
		return "undecided";
	return ending->outcome == GameEnd::Outcome::Victory ? "won" : "lost";
}

std::string AutoPlayRecord::Cause() const
{
	if(!ending)
		return "";
	switch(ending->cause) {
	case GameEnd::Cause::AllMainProperties: return "all main properties";
	case GameEnd::Cause::Gold: return "gold";
	case GameEnd::Cause::Castle: return "castle";
	case GameEnd::Cause::Happiness: return "happiness";
	case GameEnd::Cause::Population: return "population";
	case GameEnd::Cause::Unknown: break;
	}
	return "unknown";
}

nlohmann::json AutoPlayRecord::ToJson(const std::string &strategy, Kingdom player, std::uint64_t seed) const
{
	nlohmann::json territory = nlohmann::json::array();
	for(const auto &day : days) {
		nlohmann::json kingdoms;
		for(Kingdom kingdom : AllKingdoms)
			kingdoms[std::string(KingdomName(kingdom))] = day.byKingdom[static_cast<std::size_t>(kingdom)];
		territory.push_back({{"day", day.day}, {"held", day.held}, {"kingdoms", kingdoms}, {"gold", day.gold},
			{"food", day.food}, {"building", day.building}, {"population", day.population},
			{"happiness", day.happiness}});
	}
	// "days" is a difference, not a count: first noted on day 3 and last on day 10 gives 7. With
	// nothing noted it is 0, even if End has set a last day.
	return {
		{"strategy", strategy},
		{"kingdom", std::string(KingdomName(player))},
		{"seed", seed},
		{"outcome", Outcome()},
		{"cause", Cause()},
		{"days", days.empty() ? 0 : lastDay - days.front().day},
		{"lastDay", lastDay},
		{"territory", territory},
	};
}

bool AutoPlayRecord::WriteTo(const std::filesystem::path &file, const std::string &strategy, Kingdom player,
	std::uint64_t seed) const
{
	if(platform::Files::WriteAtomically(file, ToJson(strategy, player, seed).dump() + "\n"))
		return true;
	platform::Log::Error("The autoplay record could not be written to " + file.string() + ".");
	return false;
}
