/*
 * Checks the event scheduler: firing kinds, their effect at a day end, their countdown and
 * removal, and the random draw. Tests build a kind, fire it into the active list, call
 * OnAfterDayEnd themselves and read the stocks, forecasts and recorded modifiers from the game. An
 * event with days left takes effect and loses a day; one already at zero is removed without
 * effect. Firing works on a copy, so the kinds in the catalogue stay as they were.
 */
#include "TestWorld.h"

#include "core/GameManager.h"
#include "events/KEventManager.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// A GameManager without a map (its forecast is whatever the test sets) and
// the event scheduler, both started.
class KEventWorld : public TestWorld {
protected:
	KEventWorld()
	{
		game = &Create("GameManager").AddComponent<GameManager>();
		events = &Create("KEventManager").AddComponent<KEventManager>();
		Frames(1);
	}

	// Fills in the kind while it can still be changed, then hands it out as const, as the
	// catalogue holds it. An empty function has to be skipped, since calling one throws.
	static std::shared_ptr<const KEvent> Kind(const std::string &name, const std::function<void(KEvent &)> &set = {})
	{
		auto kevt = std::make_shared<KEvent>();
		kevt->assetName = name;
		if(set)
			set(*kevt);
		return kevt;
	}

	GameManager *game = nullptr;
	KEventManager *events = nullptr;
};

// The kind's function sets just the fields its rule needs; the rest keep their defaults. The first
// figures are the state before the day end, the later ones the changes expected from it.
struct EffectCase {
	const char *rule;
	std::function<void(KEvent &)> kind;
	Intensity intensity;
	std::int32_t goldNext, foodNext, population;
	float happiness;
	// What one day end adds to the gold and food stocks (and their
	// forecasts), to the population, and the happiness total it records.
	std::int32_t gold, food, people;
	float happinessTotal;
};

void PrintTo(const EffectCase &c, std::ostream *out) { *out << c.rule; }

class EventEffect : public KEventWorld, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EventEffect, OneDayEnd)
{
	const auto &c = GetParam();
	game->GoldNext = c.goldNext, game->FoodNext = c.foodNext;
	game->Population = c.population, game->Happiness = c.happiness;
	// Stocks of 1000 differ from the forecasts, so a share taken of the wrong one would show.
	game->Gold = 1000, game->Food = 1000;
	// Firing succeeds even with an intensity outside the three; such an event is listed but
	// changes nothing.
	ASSERT_TRUE(events->FireEvent(Kind("Kind", c.kind), c.intensity));

	// Called directly, so no other day-end step runs and the happiness total stays recorded
	// without being added.
	events->OnAfterDayEnd();

	EXPECT_EQ(game->Gold, 1000 + c.gold);
	EXPECT_EQ(game->GoldNext, c.goldNext + c.gold);
	EXPECT_EQ(game->GoldNextEventModifier, c.gold);
	EXPECT_EQ(game->Food, 1000 + c.food);
	EXPECT_EQ(game->FoodNext, c.foodNext + c.food);
	EXPECT_EQ(game->Population, c.population + c.people);
	EXPECT_FLOAT_EQ(game->HappinessNextEventModifier, c.happinessTotal);
	EXPECT_FLOAT_EQ(game->Happiness, c.happiness) << "only the happiness step changes it";
}

// Gold shares are taken of the forecast: 10% of 150 is 15, and 10% of -150 deepens the loss by 15.
// Fractions are cut toward zero, so 7% gives 10 and not 10.5 or 11, on either side of zero.
// Population and happiness shares are of the current figures: -5% of 1000 is -50, and 25% of 80 is
// 20.
INSTANTIATE_TEST_SUITE_P(Events, EventEffect, ::testing::Values(
	EffectCase{"TenPercentOfAGain", [](KEvent &e) { e.PercentGoldLight = 10; }, Intensity::light,
		150, 0, 10, 100, 15, 0, 0, 0},
	EffectCase{"TenPercentOfALoss", [](KEvent &e) { e.PercentGoldLight = 10; }, Intensity::light,
		-150, 0, 10, 100, -15, 0, 0, 0},
	EffectCase{"SevenPercentTruncatesTowardZero", [](KEvent &e) { e.PercentGoldLight = 7; }, Intensity::light,
		150, 0, 10, 100, 10, 0, 0, 0},
	EffectCase{"SevenPercentOfALossTakesTenNotEleven", [](KEvent &e) { e.PercentGoldLight = 7; }, Intensity::light,
		-150, 0, 10, 100, -10, 0, 0, 0},
	EffectCase{"AbsoluteHeavyFoodIgnoresThePercentages",
		[](KEvent &e) {
			// Only the heavy absolute food value may count. The light one and the percentages are
			// set to show that neither another intensity nor the other mode leaks in.
			e.mode = Mode::UseAbsolute;
			e.AbsoluteFoodHeavy = -200;
			e.AbsoluteFoodLight = -1;
			e.PercentPeopleHeavy = 50;
			e.PercentHappinessHeavy = 50;
			e.PercentFoodHeavy = 50;
		},
		Intensity::heavy, 0, 40, 1000, 80, 0, -200, 0, 0},
	EffectCase{"PopulationFallsByFivePercent", [](KEvent &e) { e.PercentPeopleMedium = -5; e.PercentPeopleLight = 9; },
		Intensity::medium, 0, 0, 1000, 100, 0, 0, -50, 0},
	EffectCase{"HappinessQuarterOfEightyIsOnlyRecorded", [](KEvent &e) { e.PercentHappinessLight = 25; },
		Intensity::light, 0, 0, 10, 80, 0, 0, 0, 20},
	EffectCase{"AnIntensityOutsideTheThreeDoesNothing",
		[](KEvent &e) { e.PercentGoldLight = e.PercentGoldMedium = e.PercentGoldHeavy = 50; },
		static_cast<Intensity>(7), 100, 0, 10, 100, 0, 0, 0, 0}),
	[](const auto &info) { return std::string(info.param.rule); });

TEST_F(KEventWorld, DurationOneTakesEffectOnceThenStaysListedForOneDayEnd)
{
	events->FireEvent(Kind("Fair", [](KEvent &e) { e.mode = Mode::UseAbsolute; e.AbsoluteGoldLight = 30; }),
		Intensity::light);
	ASSERT_EQ(events->KEventsActives.size(), 1u);
	EXPECT_EQ(events->KEventsActives[0]->LeftDuration, 1);

	events->OnAfterDayEnd();
	EXPECT_EQ(game->Gold, 1030);
	ASSERT_EQ(events->KEventsActives.size(), 1u);
	// Used up but still listed; the next day end finds the zero and removes it.
	EXPECT_EQ(events->KEventsActives[0]->LeftDuration, 0);

	events->OnAfterDayEnd();
	EXPECT_EQ(game->Gold, 1030) << "removed without effect";
	EXPECT_TRUE(events->KEventsActives.empty());
	EXPECT_EQ(game->GoldNextEventModifier, 0);
}

TEST_F(KEventWorld, CopiesOfOneKindCountDownApartAndDoNotCompound)
{
	auto kind = Kind("Tithe", [](KEvent &e) { e.Duration = 2; e.PercentGoldMedium = 10; });
	// Each copy takes 10% of 150. If the second saw the forecast already raised to 165, it would
	// add 16.
	game->GoldNext = 150;
	events->FireEvent(kind, Intensity::medium);
	events->FireEvent(kind, Intensity::medium);
	events->OnAfterDayEnd();
	// Both shares are of the forecast as the day end found it: 15 + 15, not 15 + 16.
	EXPECT_EQ(game->GoldNextEventModifier, 30);
	EXPECT_EQ(game->GoldNext, 180);

	events->FireEvent(kind, Intensity::medium);
	// Three events are listed now and each gives 10% of 100, so the recorded total is 30 again.
	// The two older copies fall from 1 day to 0, the new one from 2 to 1.
	game->GoldNext = 100;
	events->OnAfterDayEnd();
	ASSERT_EQ(events->KEventsActives.size(), 3u);
	EXPECT_EQ(events->KEventsActives[0]->LeftDuration, 0);
	EXPECT_EQ(events->KEventsActives[1]->LeftDuration, 0);
	EXPECT_EQ(events->KEventsActives[2]->LeftDuration, 1);
	EXPECT_EQ(game->GoldNextEventModifier, 30);

	events->OnAfterDayEnd();
	ASSERT_EQ(events->KEventsActives.size(), 1u) << "the first two are gone, the last has 0 days left";
	EXPECT_EQ(events->KEventsActives[0]->LeftDuration, 0);
	EXPECT_EQ(kind->LeftDuration, 1) << "the catalogue entry is never changed";
}

TEST_F(KEventWorld, AnEventThatForbidsBattlesCountsOnlyWhileItTakesEffect)
{
	events->FireEvent(Kind("Truce", [](KEvent &e) { e.battle = Battle::NotAllowed; }), Intensity::light);
	// Allows battles and comes later in the list, so it also shows that one event does not undo
	// another's ban.
	events->FireEvent(Kind("Fair"), Intensity::light);
	events->OnAfterDayEnd();
	EXPECT_FALSE(game->CanBattle);
	events->OnAfterDayEnd();
	EXPECT_TRUE(game->CanBattle) << "the day end that removes it";
}

TEST_F(KEventWorld, FiringCopiesTheCatalogueEntryAndFindsKindsByExactName)
{
	// A leftover count of 9 in the catalogue must not matter: the running copy starts from
	// Duration, which is 4.
	auto fair = Kind("TradeFair", [](KEvent &e) { e.Duration = 4; e.LeftDuration = 9; });
	events->KEvents = {fair, Kind("tradefair")};
	EXPECT_EQ(events->FindEventByName("TradeFair"), fair);
	EXPECT_EQ(events->FindEventByName("Trade"), nullptr);
	EXPECT_FALSE(events->FireEvent("Nothing", Intensity::light));
	// The typed null picks the overload that takes a kind. Like an unknown name, it gives false
	// and adds nothing to the list.
	EXPECT_FALSE(events->FireEvent(std::shared_ptr<const KEvent>(), Intensity::light));
	EXPECT_TRUE(events->KEventsActives.empty());

	ASSERT_TRUE(events->FireEvent("TradeFair", Intensity::heavy));
	const auto &running = *events->KEventsActives.at(0);
	EXPECT_NE(&running, fair.get());
	EXPECT_EQ(running.LeftDuration, 4);
	EXPECT_EQ(running.ActiveIntensity, Intensity::heavy);
	// The copy keeps a link to the catalogue entry it was made from.
	EXPECT_EQ(running.Origin(), fair);
	EXPECT_EQ(fair->LeftDuration, 9);
	EXPECT_EQ(fair->ActiveIntensity, Intensity::light);

	// Loading's way in keeps the very object, and clearing starts a new list.
	auto loaded = std::make_shared<KEvent>();
	events->AddActiveEvent(loaded);
	EXPECT_EQ(events->KEventsActives.back(), loaded);
	// Taken before the clear and empty after it, so the reference follows the scheduler's current
	// list.
	auto &list = events->GetAllActiveEvents();
	events->ClearActiveEvents();
	EXPECT_TRUE(list.empty());
}

TEST_F(KEventWorld, TiersHoldTheCatalogueByChanceAndTheDrawStartsOneTimeInFour)
{
	// The fixture's scheduler has already started. This one gets its catalogue before its first
	// frame, which is when the tiers are built.
	auto *other = &Create("Second").AddComponent<KEventManager>();
	for(Chance chance : {Chance::Manual, Chance::MuitoRaro, Chance::Raro, Chance::Normal, Chance::Comum,
			Chance::MuitoComum, Chance::Normal})
		other->KEvents.push_back(Kind(std::string(ChanceNames.Name(chance)), [=](KEvent &e) { e.chance = chance; }));
	Frames(1);
	// Five tiers run from the most common to the rarest. Manual kinds are kept apart and belong to
	// none, and the two Normal kinds share the middle tier.
	ASSERT_EQ(other->EventsByRarity.size(), 5u);
	EXPECT_EQ(other->EventsByRarity[0]->front()->chance, Chance::MuitoComum);
	EXPECT_EQ(other->EventsByRarity[2]->size(), 2u);
	EXPECT_EQ(other->EventsByRarity[4]->front()->chance, Chance::MuitoRaro);
	EXPECT_EQ(other->ManualEvents.size(), 1u);

	int started = 0;
	for(int i = 0; i < 4000; ++i)
		started += other->GenerateNewKEvent();
	// One in four of 4000 is 1000 with a standard deviation of about 27, so a margin of 120 leaves
	// chance failures very unlikely.
	EXPECT_NEAR(started, 1000, 120);
	// About a thousand events were drawn, and a manual kind must not be among them.
	for(const auto &kevt : other->KEventsActives)
		EXPECT_NE(kevt->chance, Chance::Manual);
}

} // namespace
