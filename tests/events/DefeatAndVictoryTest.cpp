/*
 * Checks when a game is lost or won, how the cause is told, and how the end screens behave. The
 * EndWorld fixture sets up the player's kingdom, the defeat check and a screen for each outcome.
 * Tests add their properties before the first frame, then change figures or who holds a castle.
 * After that they either ask the defeat check directly or raise the day-end hooks and read the
 * ending from the game. Two parameterised suites cover the limits and the warnings ahead of them.
 */
#include "map/MapWorld.h"
#include "HookDriver.h"

#include "core/BattleStarter.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/GameFinishedMenu.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "map/StartingKingdomController.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fstream>

namespace {

// Counts the calls that stop the battles.
class FakeBattles : public platform::Component, public BattleStarter {
public:
	// Reports the battles as over at once, so a day can go on without any fighting.
	void BeginBattles() override { TimerPanel::OnBattleEnd(); }
	void StopBattles() override { ++stopped; }
	bool Fighting() const override { return false; }
	int stopped = 0;
};

// A small realm, its defeat check, the two end screens and the player's kingdom (Red).
class EndWorld : public MapWorld {
protected:
	EndWorld()
	{
		battles = &Create("Battles").AddComponent<FakeBattles>();
		starting = &Create("Starting kingdom").AddComponent<StartingKingdomController>();
		starting->SetPlayerKingdom(Kingdom::Red);
		defeat = &Create("Defeat").AddComponent<DefeatConditionManager>();
		won = &Screen("GameWonPanel");
		lost = &Screen("GameOverPanel");
		// Tells the game which screen belongs to which outcome; the tests then look at both, since
		// only the right one may appear.
		game->GameWonPanel = won;
		game->GameOverPanel = lost;
	}

	// Builds one end screen in code: the root carries the menu and its canvas group, and a child
	// button carries an image with a text label below it. The button tests look up that image and
	// label through the button.
	GameFinishedMenu &Screen(const std::string &name)
	{
		auto &root = Create(name);
		auto &menu = root.AddComponent<GameFinishedMenu>();
		menu.gameOverPanel = &root.AddComponent<platform::CanvasGroup>();
		auto &button = Create("backToMenuButton", &root);
		button.AddComponent<platform::Image>();
		Create("label", &button).AddComponent<platform::Text>();
		menu.backToMenuButton = &button.AddComponent<platform::Button>();
		// Deletes the save in the test's own data folder, which lets a test see whether the ending
		// reset it.
		menu.resetSaveData = [this] { std::filesystem::remove(dataFolder / "SaveData.orv"); };
		return menu;
	}

	FakeBattles *battles = nullptr;
	StartingKingdomController *starting = nullptr;
	DefeatConditionManager *defeat = nullptr;
	GameFinishedMenu *won = nullptr;
	GameFinishedMenu *lost = nullptr;
};

struct LimitCase {
	const char *rule;
	std::int32_t moneyLimit;
	std::int32_t gold;
	float happiness;
	std::int32_t population;
	// Without a value where the figures must not end the game.
	std::optional<GameEnd::Cause> cause;
};

// GoogleTest finds this by its name and prints the rule for a failed case instead of the raw bytes
// of the struct.
void PrintTo(const LimitCase &c, std::ostream *out) { *out << c.rule; }

class DefeatLimits : public EndWorld, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DefeatLimits, AtTheDayEnd)
{
	const auto &c = GetParam();
	// Red holds its castle, so the loss of a castle cannot be the cause and only the figures
	// decide.
	Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	Frames(1);
	// Set after the frame has run, so that nothing done on starting can change the figures before
	// they are tested.
	defeat->GameOverMoney = c.moneyLimit;
	game->Gold = c.gold, game->Happiness = c.happiness, game->Population = c.population;
	auto why = defeat->Defeat();
	// Also guards the comparison below: once both sides agree, a defeat found means that the case
	// has a cause to read.
	ASSERT_EQ(why.has_value(), c.cause.has_value());
	if(why) {
		EXPECT_EQ(why->cause, *c.cause);
	}
}

// Limits are inclusive: with a money limit of -500, a gold of -499 goes on and -500 loses.
// Happiness is not rounded, so 0.5 still holds. In the last case all three figures are at zero,
// and gold must be the one named.
INSTANTIATE_TEST_SUITE_P(Limits, DefeatLimits, ::testing::Values(
	LimitCase{"GoldOfZeroLoses", 0, 0, 50, 10, GameEnd::Cause::Gold},
	LimitCase{"GoldOfOneDoesNot", 0, 1, 50, 10, std::nullopt},
	LimitCase{"MinusFourNinetyNineAboveALimitOfMinusFiveHundred", -500, -499, 50, 10, std::nullopt},
	LimitCase{"MinusFiveHundredAtItLoses", -500, -500, 50, 10, GameEnd::Cause::Gold},
	LimitCase{"HappinessZeroLoses", 0, 100, 0.0f, 10, GameEnd::Cause::Happiness},
	LimitCase{"HappinessHalfDoesNot", 0, 100, 0.5f, 10, std::nullopt},
	LimitCase{"PopulationZeroLoses", 0, 100, 50, 0, GameEnd::Cause::Population},
	LimitCase{"MoneyIsTestedFirst", 0, 0, 0, 0, GameEnd::Cause::Gold}),
	[](const auto &info) { return std::string(info.param.rule); });

// A figure is near its limit when the next day end's change may bring it
// there: gold by its forecast, happiness by the events' share and the
// battles' lasting effects, population by its growth and the events' share.
struct NearCase {
	const char *rule;
	DayOutlook::Figure figure;
	std::int32_t gold, goldNext;
	float happiness, battleEffect;
	std::int32_t population;
	const char *event; // fired heavy; empty: none
	bool near;
};

void PrintTo(const NearCase &c, std::ostream *out) { *out << c.rule; }

class NearDefeat : public EndWorld, public ::testing::WithParamInterface<NearCase> {};

TEST_P(NearDefeat, WithinTheNextDayEndsChange)
{
	const auto &c = GetParam();
	Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	auto &events = Create("Events").AddComponent<KEventManager>();
	auto &happiness = Create("Happiness").AddComponent<HappinessManager>();
	Frames(1);
	// Looks at the first character only. Any text fires the same event, so the word in the table
	// serves just to make the case readable.
	if(*c.event) {
		auto plague = std::make_shared<KEvent>();
		plague->Duration = 2;
		// The event is fired as heavy, so only the heavy shares are filled in.
		plague->PercentPeopleHeavy = -50;
		plague->PercentHappinessHeavy = -100;
		ASSERT_TRUE(events.FireEvent(plague, Intensity::heavy));
	}
	if(c.battleEffect != 0)
		happiness.battleEffectsOverHappiness.emplace_back(c.battleEffect, 3);
	// A limit of 10 makes the event decide: 18 people halved are 9, below the limit, while 18
	// without the event stay clear of it.
	defeat->GameOverPopulation = 10;
	game->Gold = c.gold, game->GoldNext = c.goldNext, game->Happiness = c.happiness, game->Population = c.population;
	EXPECT_EQ(defeat->NearDefeat(c.figure), c.near);
}

using Figure = DayOutlook::Figure;
// Gold of 50 with a forecast of -50 comes to 0 and is near; with -49 one coin is left and it is
// not. Gold already at 0 counts as near even when it is growing. Happiness of 4 with a battle
// effect of -5 falls below zero, while 6 keeps 1.
INSTANTIATE_TEST_SUITE_P(Figures, NearDefeat, ::testing::Values(
	NearCase{"GoldThatTheForecastEmpties", Figure::Gold, 50, -50, 50, 0, 30, "", true},
	NearCase{"GoldThatOutlastsTheForecast", Figure::Gold, 50, -49, 50, 0, 30, "", false},
	NearCase{"GoldGrowingAtItsLimit", Figure::Gold, 0, 100, 50, 0, 30, "", true},
	NearCase{"HappinessThatLostBattlesEmpty", Figure::Happiness, 100, 0, 4, -5, 30, "", true},
	NearCase{"HappinessAboveTheBattlesLoss", Figure::Happiness, 100, 0, 6, -5, 30, "", false},
	NearCase{"HappinessThatAnEventEmpties", Figure::Happiness, 100, 0, 0.5f, 0, 30, "plague", true},
	NearCase{"PopulationThatAnEventHalves", Figure::Population, 100, 0, 50, 0, 18, "plague", true},
	NearCase{"PopulationWithoutAnEvent", Figure::Population, 100, 0, 50, 0, 18, "", false}),
	[](const auto &info) { return std::string(info.param.rule); });

TEST_F(EndWorld, OnlyAStartingCastleLostEndsTheGame)
{
	auto &own = Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	own.englishTitle = "Ruby Castle";
	auto &other = Add("Castelo Safira", Kingdom::Blue, PropertyType::Castle, false);
	Frames(1);
	// Another kingdom's castle, won and lost again, is no defeat.
	other.SetDominated(true, false);
	other.SetDominated(false, false);
	EXPECT_FALSE(defeat->CheckCastleDefeatCondition());
	EXPECT_FALSE(defeat->Defeat());

	// The same call as for the foreign castle above, but on one the player started with, and this
	// time it is a defeat.
	own.SetDominated(false, false);
	auto why = defeat->Defeat();
	ASSERT_TRUE(why);
	EXPECT_EQ(why->cause, GameEnd::Cause::Castle);
	EXPECT_EQ(why->englishCastle, "Ruby Castle");
	// Asking for the defeat did not end the game; the hook after the day's end does that, and it
	// is what sets the ending.
	Raise(TimerPanel::OnAfterDayEnd);
	ASSERT_TRUE(game->Ending());
	EXPECT_EQ(game->Ending()->outcome, GameEnd::Outcome::Defeat);
}

// A castle given up keeps the player's colours, one lost in battle takes its
// taker's: the end screen says which happened.
TEST_F(EndWorld, AStartingCastleGivenUpIsToldApartFromOneLostInBattle)
{
	auto &given = Add("Forte", Kingdom::Red, PropertyType::Castle, true);
	auto &taken = Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	auto &foreign = Add("Castelo Safira", Kingdom::Blue, PropertyType::Castle, false);
	Frames(1);
	// Answers for a single castle before anything is lost: a starting castle would end the game, a
	// foreign one would not.
	EXPECT_TRUE(DefeatConditionManager::LossEndsGame(given));
	EXPECT_FALSE(DefeatConditionManager::LossEndsGame(foreign));

	// The second argument being true marks the castle as given up by the player; the losses in
	// battle in these tests pass false.
	ASSERT_TRUE(given.SetDominated(false, true));
	auto why = defeat->Defeat();
	ASSERT_TRUE(why);
	EXPECT_TRUE(why->givenUp);

	// Takes the first castle back, so that the second is the only loss left for the check to
	// report.
	given.SetDominated(true, false);
	taken.SetDominated(false, false);
	// The change of colours belongs to a loss in battle, and here it goes with an answer that the
	// castle was not given up.
	taken.ChangeKingdom(Kingdom::Blue);
	why = defeat->Defeat();
	ASSERT_TRUE(why);
	EXPECT_EQ(why->cause, GameEnd::Cause::Castle);
	EXPECT_FALSE(why->givenUp);
}

// A castle taken in battle wears its conqueror's colour: the check must go by
// the kingdom the castle started with, not the one it wears now.
TEST_F(EndWorld, AStartingCastleTakenByAComputerKingdomEndsTheGame)
{
	auto &own = Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	Add("Castelo Safira", Kingdom::Blue, PropertyType::Castle, false);
	Frames(1);
	ASSERT_FALSE(defeat->Defeat());
	own.SetDominated(false, false);
	own.ChangeKingdom(Kingdom::Blue);
	ASSERT_EQ(own.kingdom, Kingdom::Blue);
	// Goes through the hook instead of asking the check directly, so the whole path from the day's
	// end to the ending is covered.
	Raise(TimerPanel::OnAfterDayEnd);
	ASSERT_TRUE(game->Ending());
	EXPECT_EQ(game->Ending()->outcome, GameEnd::Outcome::Defeat);
	EXPECT_EQ(game->Ending()->cause, GameEnd::Cause::Castle);
}

TEST_F(EndWorld, AGameEndsOnceAndVictoryIsTestedFirst)
{
	// Both hold at one day end: every main property is held, and the gold is at its limit.
	Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	auto &last = Add("Castelo Safira", Kingdom::Blue, PropertyType::Castle, false);
	Frames(1);
	ASSERT_FALSE(game->Ending());
	// A save has to exist first, or its absence at the end would prove nothing.
	std::ofstream(dataFolder / "SaveData.orv") << "saved";
	// This was the one main property not held, so the realm is now complete.
	last.SetDominated(true, false);
	game->Gold = 0;
	// Both hooks are raised, in the order in which a day ends. Once the victory is set, the later
	// hook must not replace it with the defeat that the empty treasury would bring.
	Raise(TimerPanel::OnDayEnd);
	Raise(TimerPanel::OnAfterDayEnd);
	ASSERT_TRUE(game->Ending());
	EXPECT_EQ(game->Ending()->outcome, GameEnd::Outcome::Victory);
	// A second screen running would have stopped the battles once more.
	EXPECT_EQ(battles->stopped, 1) << "only the victory screen ran";
	EXPECT_FALSE(std::filesystem::exists(dataFolder / "SaveData.orv"));
	EXPECT_TRUE(TimerPanel::paused);
	// Five seconds in all, enough for the screen to fade in almost fully while the other stays
	// invisible and its button dead.
	Frames(10, 0.5f);
	EXPECT_GT(won->gameOverPanel->alpha, 0.9f);
	EXPECT_FLOAT_EQ(lost->gameOverPanel->alpha, 0);
	EXPECT_FALSE(lost->backToMenuButton->interactable);
}

TEST_F(EndWorld, TheButtonComesAfterItsTimeAndThenPulses)
{
	Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	Add("Castelo Safira", Kingdom::Blue, PropertyType::Castle, false);
	Frames(1);
	auto &button = *lost->backToMenuButton;
	EXPECT_FLOAT_EQ(lost->gameOverPanel->alpha, 0);
	EXPECT_FALSE(lost->gameOverPanel->blocksRaycasts);
	EXPECT_FLOAT_EQ(button.gameObject().GetComponent<platform::Image>()->color->a, 0);

	// Ends the game directly, without a day's end, so the timing below counts from this call.
	game->GameLost();
	EXPECT_TRUE(lost->gameOverPanel->interactable);
	Frames(19, 0.1f); // 1.9 s
	EXPECT_FALSE(button.interactable);
	// The checks stand on both sides of two seconds, at 1.9 and 2.1, so a small error in adding up
	// the frame times cannot change the result.
	Frames(2, 0.1f);
	EXPECT_TRUE(button.interactable);
	// One more second for the image and the label to become fully opaque; the button can be used
	// before that.
	Frames(10, 0.1f);
	EXPECT_FLOAT_EQ(button.gameObject().GetComponent<platform::Image>()->color->a, 1);
	EXPECT_FLOAT_EQ(button.gameObject().GetComponentInChildren<platform::Text>()->color->a, 1);

	// Between pulses the scale rests at 1; a pulse swings it out.
	bool swung = false;
	// Samples two seconds in small steps, since the scale returns to 1 between pulses and a single
	// look could miss the swing.
	for(int frame = 0; frame < 40; ++frame) {
		Frames(1, 0.05f);
		swung = swung || button.gameObject().transform.localScale->x > 1.05f;
	}
	EXPECT_TRUE(swung);
}

TEST_F(EndWorld, TheScreenSaysWhyAndGivesTheGamesFigures)
{
	auto &castle = Add("Castelo Rubi", Kingdom::Red, PropertyType::Castle, true);
	castle.portugueseTitle = "Castelo Rubi";
	castle.englishTitle = "Ruby Castle";
	Add("Vila", Kingdom::Red, PropertyType::Village, true);
	auto &clock = Create("Clock").AddComponent<TimerPanel>();
	// A very long day, so that no day's end falls into the test and moves the count.
	clock.dayLength = 1000;
	Frames(1);
	// Reads the game's real texts, so the sentences below must match that file word for word.
	lost->texts.Read(std::filesystem::path(FB_CONTENT_DIR) / "texts" / "game-finished.json");
	clock.SetCurrentDay(12);

	// Filled by position: outcome, cause, figure, then the castle's Portuguese and English names.
	// The given-up mark is not listed and keeps its default, and the copy further down sets it.
	GameEnd fallen{GameEnd::Outcome::Defeat, GameEnd::Cause::Castle, 0, "Castelo Rubi", "Ruby Castle"};
	EXPECT_EQ(lost->ReasonText(fallen, Language::Portuguese), "O Castelo Rubi caiu.");
	EXPECT_EQ(lost->ReasonText(fallen, Language::English), "Ruby Castle has fallen.");
	GameEnd poor{GameEnd::Outcome::Defeat, GameEnd::Cause::Happiness, -2.5f, {}, {}};
	EXPECT_EQ(lost->ReasonText(poor, Language::English), "The people lost heart: happiness fell to -2.5.");
	GameEnd givenUp = fallen;
	givenUp.givenUp = true;
	EXPECT_EQ(lost->ReasonText(givenUp, Language::Portuguese),
		"Você abandonou o Castelo Rubi, e o reino caiu sem ele.");
	EXPECT_EQ(lost->ReasonText(givenUp, Language::English),
		"You gave up Ruby Castle, and the kingdom fell without it.");
	// No count of people below one: none left, or a single one.
	struct { float population; const char *english; } deserted[] = {
		{-1, "The realm stands deserted: no one is left."},
		{0, "The realm stands deserted: no one is left."},
		{1, "The realm stands deserted: a single person is left."},
		{7, "The realm stands deserted: 7 people are left."},
	};
	// The figure is a float that can fall below zero. Negative and zero counts share one sentence,
	// one person takes the singular, and from there the number itself is shown, as with 7.
	for(auto [population, english] : deserted) {
		GameEnd empty{GameEnd::Outcome::Defeat, GameEnd::Cause::Population, population, {}, {}};
		EXPECT_EQ(lost->ReasonText(empty, Language::English), english) << population;
	}
	GameEnd none{GameEnd::Outcome::Defeat, GameEnd::Cause::Population, -3, {}, {}};
	EXPECT_EQ(lost->ReasonText(none, Language::Portuguese), "O reino ficou deserto: não resta ninguém.");
	// On day 12, eleven days are complete. The two properties are the castle and the village, both
	// held by Red, and no battle was fought.
	EXPECT_EQ(lost->FiguresText(Language::English),
		"Days played: 11\nProperties held at the end: 2\nBattles won: 0 · lost: 0");
}

} // namespace
