#include "SeededRun.h"

#include "core/GameEnd.h"
#include "core/GameManager.h"
#include "map/RealmInvariants.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Seeded games of the shipped scene, looked over after every day end by the
// soldiers' and the realm's watches. Every second seed keeps the end of the
// game, so that a finished game is seen to stay finished; the others play on
// whatever befalls them. FB_LONG_SOAK=1 makes it the long soak (scripts/soak).
struct SoakSize {
	int seeds;
	int days;
};

SoakSize Size()
{
	const char *longSoak = std::getenv("FB_LONG_SOAK");
	if(longSoak && std::string(longSoak) == "1")
		return {120, 200};
	return {4, 300};
}

// The day clock runs on this many days' time after the end, to see that
// nothing moves.
constexpr int daysAfterTheEnd = 3;

std::string Outcome(const GameEnd &ending)
{
	static const char *causes[] = {"all main properties", "gold", "castle", "happiness", "population", "unknown"};
	return std::string(ending.outcome == GameEnd::Outcome::Victory ? "won" : "lost") + " ("
		+ causes[static_cast<int>(ending.cause)] + ")";
}

class Soak : public ::testing::WithParamInterface<int>, public SeededRun {
protected:
	Soak()
		: SeededRun(static_cast<std::uint32_t>(1000 + GetParam()), KeepsEndOfGame())
	{
		realm = &Create("RealmInvariants").AddComponent<RealmInvariants>();
		Frames(1);
	}

	static bool KeepsEndOfGame() { return GetParam() % 2 == 1; }
	std::string Where() const { return "seed " + std::to_string(1000 + GetParam()) + ", "; }

	// The first broken rule, with its day, or none.
	std::optional<std::string> FirstViolation() const
	{
		if(!checker->Violations().empty())
			return checker->Violations().front();
		if(!realm->Violations().empty())
			return realm->Violations().front();
		return std::nullopt;
	}

	RealmInvariants *realm = nullptr;
};

TEST_P(Soak, EveryDayEndKeepsTheRulesOfTheGame)
{
	platform::LogCapture quiet;
	const int firstDay = clock->GetCurrentDay();
	const auto &game = GameManager::Instance();
	int played = 0;
	for(; played < Size().days && !game.Ending(); ++played) {
		PlayOneDay();
		Frames(1, clock->GetDayLenght());
		if(auto broken = FirstViolation())
			FAIL() << Where() << *broken;
	}
	ASSERT_EQ(clock->GetCurrentDay(), firstDay + played) << Where() << "the day counter";
	EXPECT_EQ(checker->DaysChecked(), played) << Where() << "days the soldiers were counted";

	std::string outcome = "still playing";
	if(const auto &ending = game.Ending()) {
		outcome = Outcome(*ending);
		const GameEnd finished = *ending;
		Frames(daysAfterTheEnd, clock->GetDayLenght());
		EXPECT_TRUE(TimerPanel::paused) << Where() << "the finished game's clock runs";
		EXPECT_EQ(clock->GetCurrentDay(), firstDay + played) << Where() << "days pass in the finished game";
		ASSERT_TRUE(game.Ending()) << Where() << "the finished game is no longer finished";
		EXPECT_EQ(Outcome(*game.Ending()), Outcome(finished)) << Where() << "the finished game's outcome changed";
		if(auto broken = FirstViolation())
			FAIL() << Where() << *broken;
	} else {
		EXPECT_EQ(realm->DaysChecked(), played) << Where() << "days the realm was looked over";
	}
	// One line a seed, for the long soak's figures.
	std::cout << "soak: " << Where() << played << " days, " << outcome << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(0, Size().seeds));

// The realm's watch names each kind of broken rule, with its day.
class RealmWatch : public SeededRun {
protected:
	RealmWatch()
	{
		realm = &Create("RealmInvariants").AddComponent<RealmInvariants>();
		Frames(1);
	}

public:
	Property &First() { return *PropertyManager::Instance().Propriedades.front(); }
	Property &Foreign()
	{
		for(const auto &property : PropertyManager::Instance().Propriedades)
			if(!property->dominated)
				return *property;
		throw std::logic_error("no foreign property");
	}

protected:
	RealmInvariants *realm = nullptr;
};

TEST_F(RealmWatch, NamesEveryBrokenRuleWithItsDay)
{
	platform::LogCapture quiet;
	struct Case {
		const char *rule;
		std::function<void(RealmWatch &)> breakIt;
		const char *said;
	};
	const Case cases[] = {
		{"a negative garrison", [](RealmWatch &w) { w.First().SetSoldiers(SoldierType::InProperty, -1000); }, "soldiers of kind 0"},
		{"the player holding a foreign kingdom's property", [](RealmWatch &w) { w.Foreign().dominated = true; },
			"is held by the player but is of kingdom"},
		{"a property missing from the registry",
			[](RealmWatch &) { PropertyManager::Instance().Propriedades.pop_back(); }, "properties but"},
		{"a property at another's index", [](RealmWatch &w) { w.First().index = 7; }, "but has the index 7"},
	};
	for(const auto &broken : cases) {
		SCOPED_TRACE(broken.rule);
		const std::size_t before = realm->Violations().size();
		broken.breakIt(*this);
		Frames(1, clock->GetDayLenght());
		// Earlier cases stay broken: look for this one among the day's words.
		const std::string day = "day " + std::to_string(clock->GetCurrentDay()) + ": ";
		const auto &said = realm->Violations();
		EXPECT_TRUE(std::any_of(said.begin() + static_cast<std::ptrdiff_t>(before), said.end(),
			[&](const std::string &words) { return words.rfind(day, 0) == 0 && words.find(broken.said) != std::string::npos; }))
			<< said.size() - before << " new violations, none of them \"" << day << "..." << broken.said << "\"";
	}
}

} // namespace
