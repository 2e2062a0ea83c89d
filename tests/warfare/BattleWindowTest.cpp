#include "audio/AudioTestWorld.h"
#include "scenes/BattleWindowBuilder.h"
#include "warfare/BattleWindow.h"

#include "core/GameSpeed.h"
#include "core/TimerPanel.h"
#include "platform/ui/Button.h"
#include "i18n/TranslationManager.h"
#include "map/PropertyManager.h"

#include "HookDriver.h"
#include "ShippedContent.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr float Frame = 0.05f;

// The shipped battle window on the headless engine, with the shipped sounds.
class BattleWindowTest : public AudioTestWorld {
protected:
	BattleWindowTest() : window(BattleWindowBuilder::Build(*engine, ShippedContent().battleWindow,
		ShippedContent().texts))
	{
		TranslationManager::ResetLanguage();
		Frames(1, Frame);
		Journal().Clear();
	}

	// Rounds to the nearest whole frame because the float quotient can fall just short of an
	// integer: 0.35 / 0.05 must give 7 frames, where truncation could give 6.
	void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / Frame)), Frame); }
	// Runs until the presentation ends; how long it took.
	float RunToEnd()
	{
		float elapsed = 0;
		// The cap of 20 s, four times the expected length, keeps a presentation that never ends
		// from hanging the test run.
		while(window.CurrentBattle().Running() && elapsed < 20) {
			Frames(1, Frame);
			elapsed += Frame;
		}
		return elapsed;
	}
	// Counts come in attacker, defender order whichever side the player is on. The starting counts
	// go both to the window and into the BattleInformation, so the two cannot disagree.
	void Show(std::int32_t attackers, std::int32_t defenders, std::int32_t remainingAttackers,
		std::int32_t remainingDefenders, bool playerIsAttacking, Kingdom attacker = Kingdom::Blue,
		Kingdom defender = Kingdom::Red)
	{
		window.Show(attackers, defenders, 30, 20, BattleInformation(attacker, defender, attackers, defenders),
			remainingAttackers, remainingDefenders, playerIsAttacking);
	}

	float Scale(const platform::GameObject *object) const { return object->transform.localScale->x; }
	float NumberScale(const platform::Ref<platform::Text> &number) const { return Scale(&number->gameObject()); }
	platform::CanvasGroup &Group() const { return *window.gameObject().GetComponent<platform::CanvasGroup>(); }
	int Starts(const std::string &event) { return Journal().Starts(event); }

	BattleWindow &window;
};

TEST_F(BattleWindowTest, HiddenUntilShownThenTheWholePresentationTakesFiveSeconds)
{
	EXPECT_EQ(Group().alpha, 0.0f);
	EXPECT_FALSE(Group().blocksRaycasts);

	Show(3, 2, 2, 0, true);
	EXPECT_EQ(Group().alpha, 1.0f);
	EXPECT_TRUE(Group().blocksRaycasts);
	EXPECT_TRUE(window.CurrentBattle().Running());

	// Time moves in whole frames and the sum of floats drifts a little, so the measured length may
	// miss 5 s by up to two frames, 0.1 s.
	EXPECT_NEAR(RunToEnd(), 5.0f, 2 * Frame);
	EXPECT_FLOAT_EQ(Group().alpha, 0.0f);
	EXPECT_FALSE(Group().blocksRaycasts);
	EXPECT_EQ(window.swordsCrossingAnimator->CurrentState(), "Default");
}

TEST_F(BattleWindowTest, StepsComeAtTheirTimes)
{
	Show(12, 9, 5, 0, true);
	EXPECT_EQ(window.sword1->color->a, 0.0f);
	EXPECT_EQ(window.swordsCrossingAnimator->CurrentState(), "SwordsCrossing_show");
	RunFor(0.25f);
	EXPECT_GT(window.sword1->color->a, 0.3f);
	EXPECT_LT(window.sword1->color->a, 0.7f);
	EXPECT_EQ(Starts("event:/sfx/swords crossing"), 0);
	RunFor(0.35f); // 0.6 s: the blades met, the soldiers are counted, the flags come up
	EXPECT_EQ(Starts("event:/sfx/swords crossing"), 1);
	EXPECT_FLOAT_EQ(window.sword2->color->a, 1.0f);
	EXPECT_EQ(window.playerBattlePointsText->text, "12");
	EXPECT_EQ(window.enemyBattlePointsText->text, "9");
	EXPECT_GT(window.scoreFlags[0]->color->a, 0.0f);
	EXPECT_EQ(NumberScale(window.playerBattlePointsText), 0.0f);
	RunFor(0.55f); // 1.15 s: the attacker's number is on its way, the defender's not yet
	EXPECT_GT(NumberScale(window.playerBattlePointsText), 0.0f);
	EXPECT_EQ(NumberScale(window.enemyBattlePointsText), 0.0f);
	RunFor(1.7f); // 2.85 s: both shown, the result not yet
	EXPECT_FLOAT_EQ(NumberScale(window.enemyBattlePointsText), 1.0f);
	EXPECT_FLOAT_EQ(window.scoreFlags[1]->color->a, 1.0f);
	EXPECT_EQ(Starts("event:/sfx/battle results"), 0);
	EXPECT_EQ(window.playerBattlePointsText->text, "12");
	RunFor(0.3f); // 3.15 s: the result, the numbers counting down to the soldiers left
	EXPECT_EQ(Starts("event:/sfx/battle results"), 1);
	int attackers = std::stoi(window.playerBattlePointsText->text.Get());
	int defenders = std::stoi(window.enemyBattlePointsText->text.Get());
	EXPECT_LT(attackers, 12);
	EXPECT_GT(attackers, 5);
	EXPECT_LT(defenders, 9);
	EXPECT_GT(defenders, 0);
	RunFor(0.3f); // 3.45 s: counted, before the step ends
	EXPECT_EQ(window.playerBattlePointsText->text, "5");
	EXPECT_EQ(window.enemyBattlePointsText->text, "0");
	EXPECT_EQ(window.resultText->color->a, 0.0f);
	RunFor(0.25f); // 3.7 s: the win plays from the player's side
	EXPECT_EQ(window.swordsCrossingAnimator->CurrentState(), "SwordsCrossing_win");
	EXPECT_EQ(Starts("event:/sfx/battle win"), 1);
	EXPECT_EQ(window.resultText->text, "Vitória!");
	EXPECT_FLOAT_EQ(window.resultText->color->a, 1.0f);
	EXPECT_EQ(Group().alpha, 1.0f);
	RunFor(1.05f); // 4.75 s: fading out, and no longer blocking
	EXPECT_LT(Group().alpha, 1.0f);
	EXPECT_GT(Group().alpha, 0.0f);
	EXPECT_FALSE(Group().blocksRaycasts);
}

struct Outcome {
	const char *name;
	std::int32_t remainingAttackers, remainingDefenders;
	bool playerIsAttacking;
	bool attackerGrows;
	const char *state;
	const char *sound;
	const char *words;
};

class BattleWindowOutcomeTest : public BattleWindowTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(BattleWindowOutcomeTest, WinnerGrowsAndTheResultIsThePlayers)
{
	const auto &outcome = GetParam();
	Show(6, 6, outcome.remainingAttackers, outcome.remainingDefenders, outcome.playerIsAttacking);
	RunToEnd();
	EXPECT_FLOAT_EQ(Scale(window.player.Get()), outcome.attackerGrows ? 1.1f : 0.9f);
	EXPECT_FLOAT_EQ(Scale(window.enemy.Get()), outcome.attackerGrows ? 0.9f : 1.1f);
	EXPECT_EQ(window.playerBattlePointsText->text, std::to_string(outcome.remainingAttackers));
	EXPECT_EQ(window.enemyBattlePointsText->text, std::to_string(outcome.remainingDefenders));
	bool won = std::string(outcome.state) == "SwordsCrossing_win";
	EXPECT_EQ(Starts("event:/sfx/battle win"), won ? 1 : 0);
	EXPECT_EQ(Starts("event:/sfx/battle lose"), won ? 0 : 1);
	EXPECT_EQ(Starts(outcome.sound), 1);
	EXPECT_EQ(window.resultText->text, outcome.words);
}

INSTANTIATE_TEST_SUITE_P(FromThePlayersSide, BattleWindowOutcomeTest,
	::testing::Values(Outcome{"AttackWon", 4, 0, true, true, "SwordsCrossing_win", "event:/sfx/battle win", "Vitória!"},
		Outcome{"AttackWipedOut", 0, 2, true, false, "SwordsCrossing_lose", "event:/sfx/battle lose", "Derrota"},
		Outcome{"DefenceHeld", 0, 3, false, false, "SwordsCrossing_win", "event:/sfx/battle win", "Defendido!"},
		Outcome{"DefenceFell", 2, 0, false, true, "SwordsCrossing_lose", "event:/sfx/battle lose", "Perdido"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(BattleWindowTest, TheAttackersFlagIsFirstWhoeverThePlayerIs)
{
	Show(3, 3, 1, 0, false, Kingdom::Orange, Kingdom::Purple);
	EXPECT_EQ(window.scoreFlags[0]->picture, window.orangeFlag);
	EXPECT_EQ(window.scoreFlags[1]->picture, window.purpleFlag);
	RunToEnd();
	Show(3, 3, 1, 0, true, Kingdom::Green, Kingdom::Blue);
	EXPECT_EQ(window.scoreFlags[0]->picture, window.greenFlag);
	EXPECT_EQ(window.scoreFlags[1]->picture, window.blueFlag);
	RunToEnd();
	// A kingdom outside the five leaves that flag as it was.
	Show(3, 3, 1, 0, true, static_cast<Kingdom>(9), Kingdom::Red);
	// Green is left over from the battle before, while the second flag still changes from blue to
	// red.
	EXPECT_EQ(window.scoreFlags[0]->picture, window.greenFlag);
	EXPECT_EQ(window.scoreFlags[1]->picture, window.redFlag);
}

TEST_F(BattleWindowTest, EveryPresentationStartsFromTransparentSwordsFlagsAndHiddenNumbers)
{
	Show(5, 2, 3, 0, true);
	RunToEnd();
	ASSERT_FLOAT_EQ(Scale(window.player.Get()), 1.1f);
	Show(2, 5, 0, 1, true);
	EXPECT_EQ(window.sword1->color, (platform::Color{1, 1, 1, 0}));
	EXPECT_EQ(window.sword2->color, (platform::Color{1, 1, 1, 0}));
	EXPECT_EQ(window.scoreFlags[0]->color->a, 0.0f);
	EXPECT_EQ(window.scoreFlags[1]->color->a, 0.0f);
	EXPECT_EQ(NumberScale(window.playerBattlePointsText), 0.0f);
	EXPECT_EQ(NumberScale(window.enemyBattlePointsText), 0.0f);
	// The figures keep the last battle's scale until the soldiers are counted.
	EXPECT_FLOAT_EQ(Scale(window.player.Get()), 1.1f);
	// One second is after the soldiers are counted, which the timed test sees by 0.6 s, and before
	// the result at about 3 s, so neither figure has grown or shrunk again yet.
	RunFor(1.0f);
	EXPECT_FLOAT_EQ(Scale(window.player.Get()), 1.0f);
	EXPECT_FLOAT_EQ(Scale(window.enemy.Get()), 1.0f);
}

// The knights tell the kingdoms apart by colour and by emblem, both from
// the map registry, and change with every battle.
TEST_F(BattleWindowTest, EachKnightWearsItsKingdomsColourAndEmblem)
{
	// The registry is added after the window was built and had its first frame, so the window has
	// to find it later than that. The checks follow Show with no frame between, so colours and
	// emblems must be applied within the call.
	auto &registry = Create("Registry").AddComponent<PropertyManager>();
	registry.BlueEmblem = "map/emblem-blue.svg";
	registry.OrangeEmblem = "map/emblem-orange.svg";
	registry.PurpleEmblem = "map/emblem-purple.svg";
	Show(3, 3, 1, 0, true, Kingdom::Blue, Kingdom::Orange);
	EXPECT_EQ(window.attackerSide.colours->color, registry.BlueOutline);
	EXPECT_EQ(window.defenderSide.colours->color, registry.OrangeOutline);
	EXPECT_EQ(window.attackerSide.emblem->picture, "map/emblem-blue.svg");
	EXPECT_EQ(window.defenderSide.emblem->picture, "map/emblem-orange.svg");
	RunToEnd();
	Show(3, 3, 1, 0, false, Kingdom::Purple, Kingdom::Blue);
	EXPECT_EQ(window.attackerSide.colours->color, registry.PurpleOutline);
	EXPECT_EQ(window.defenderSide.colours->color, registry.BlueOutline);
	EXPECT_EQ(window.defenderSide.emblem->picture, "map/emblem-blue.svg");
}

// When the result comes the winner's side is lit and every picture of the
// loser's is dimmed; the next battle starts with both sides plain again.
TEST_F(BattleWindowTest, TheWinnersSideIsLitAndTheLosersDimmed)
{
	auto brightness = [](const platform::Image &image) { return (image.color->r + image.color->g + image.color->b) / 3; };
	// The second pass starts from the lit and dimmed sides the first one left, so it also checks
	// their reset.
	for(bool attackerWins : {true, false}) {
		Show(6, 6, attackerWins ? 2 : 0, attackerWins ? 0 : 3, true);
		RunFor(2.9f);
		EXPECT_EQ(window.attackerSide.light->color->a, 0.0f);
		EXPECT_EQ(window.defenderSide.light->color->a, 0.0f);
		RunFor(0.6f); // 3.5 s: the result is in
		auto &winner = attackerWins ? window.attackerSide : window.defenderSide;
		auto &loser = attackerWins ? window.defenderSide : window.attackerSide;
		EXPECT_GT(winner.light->color->a, 0.5f);
		EXPECT_EQ(loser.light->color->a, 0.0f);
		// Keeps the loop below from passing on an empty list.
		ASSERT_GE(loser.art.size(), 3u);
		for(std::size_t i = 0; i < loser.art.size(); ++i) {
			EXPECT_LT(brightness(*loser.art[i]), 0.5f) << i;
			EXPECT_FLOAT_EQ(brightness(*winner.art[i]), 1.0f) << i;
		}
		RunToEnd();
	}
	// No frame runs after this Show, so the reset has to happen in the call itself. The defender
	// won the battle before, which left the attacker's pictures dimmed.
	Show(6, 6, 2, 0, true);
	for(const auto *side : {&window.attackerSide, &window.defenderSide}) {
		EXPECT_EQ(side->light->color->a, 0.0f);
		for(const auto &art : side->art)
			EXPECT_FLOAT_EQ(brightness(*art), 1.0f);
	}
}

// The place fought over heads the window, in the player's language.
TEST_F(BattleWindowTest, TheWindowNamesThePlaceAndTheResultInThePlayersLanguage)
{
	window.NamePlace("Vila do Rio", "River Town");
	Show(4, 4, 0, 2, false);
	EXPECT_EQ(window.placeText->text, "Vila do Rio");
	RunToEnd();
	TranslationManager::ChangeLanguage();
	window.NamePlace("Vila do Rio", "River Town");
	Show(4, 4, 0, 2, false);
	EXPECT_EQ(window.placeText->text, "River Town");
	RunToEnd();
	EXPECT_EQ(window.resultText->text, "Defended!");
	TranslationManager::ResetLanguage();
	// A battle whose place was not named shows none.
	Show(4, 4, 0, 2, false);
	EXPECT_EQ(window.placeText->text, "");
}

// How a presentation is paced: the game's speed, and a tap that hurries it
// after `hurryAt` seconds (negative: never).
struct Pace {
	const char *name;
	int speed;
	float hurryAt;
};

class BattleWindowPaceTest : public BattleWindowTest, public ::testing::WithParamInterface<Pace> {
protected:
	// The frame in which each step of the presentation is first seen, in the
	// order the steps must come, and how the window stands at the end.
	struct Watched {
		std::array<int, 9> firstSeen;
		int frames = 0;
		std::string attackerNumber, defenderNumber, result;
		float attackerScale = 0, defenderScale = 0, alpha = -1;
	};

	Watched Watch(const Pace &pace)
	{
		auto &clock = Create("Clock").AddComponent<TimerPanel>();
		clock.dayLength = 1000;
		auto &speed = Create("GameSpeed").AddComponent<GameSpeed>();
		speed.runSpeed = pace.speed;
		Frames(1, Frame);
		Show(9, 7, 3, 0, true);
		Watched seen;
		seen.firstSeen.fill(-1);
		while(window.CurrentBattle().Running() && seen.frames < 400) {
			if(pace.hurryAt >= 0 && static_cast<float>(seen.frames) * Frame >= pace.hurryAt && !window.Hurried())
				Raise(window.gameObject().GetComponentInChildren<platform::Button>()->onClick);
			Frames(1, Frame);
			++seen.frames;
			const std::string attackers = window.playerBattlePointsText->text;
			bool steps[9] = {
				window.sword1->color->a > 0,
				window.scoreFlags[0]->color->a > 0 && attackers == "9",
				NumberScale(window.playerBattlePointsText) > 0,
				NumberScale(window.enemyBattlePointsText) > 0,
				Scale(window.player.Get()) > 1,
				seen.firstSeen[1] >= 0 && attackers != "9",
				attackers == "3",
				window.resultText->color->a > 0,
				Group().alpha < 1,
			};
			for(std::size_t i = 0; i < seen.firstSeen.size(); ++i)
				if(steps[i] && seen.firstSeen[i] < 0)
					seen.firstSeen[i] = seen.frames;
		}
		seen.attackerNumber = window.playerBattlePointsText->text;
		seen.defenderNumber = window.enemyBattlePointsText->text;
		seen.result = window.resultText->text;
		seen.attackerScale = Scale(window.player.Get());
		seen.defenderScale = Scale(window.enemy.Get());
		seen.alpha = Group().alpha;
		EXPECT_FALSE(window.Hurried());
		EXPECT_FLOAT_EQ(speed.Scale(), static_cast<float>(pace.speed));
		return seen;
	}
};

// At every speed, hurried or not, the steps come in their order and the
// window ends on the same values; only the tempo changes.
TEST_P(BattleWindowPaceTest, TheStepsKeepTheirOrderAndEndOnTheSameValues)
{
	const auto &pace = GetParam();
	auto seen = Watch(pace);
	ASSERT_LT(seen.frames, 400);
	for(std::size_t i = 0; i < seen.firstSeen.size(); ++i) {
		EXPECT_GE(seen.firstSeen[i], 0) << "step " << i << " was never seen";
		if(i > 0) {
			EXPECT_GE(seen.firstSeen[i], seen.firstSeen[i - 1]) << "step " << i << " came before step " << i - 1;
		}
	}
	EXPECT_EQ(seen.attackerNumber, "3");
	EXPECT_EQ(seen.defenderNumber, "0");
	EXPECT_EQ(seen.result, "Vitória!");
	EXPECT_FLOAT_EQ(seen.attackerScale, 1.1f);
	EXPECT_FLOAT_EQ(seen.defenderScale, 0.9f);
	EXPECT_FLOAT_EQ(seen.alpha, 0.0f);
	// Five seconds of presentation at the chosen pace, less when hurried.
	float expected = 5.0f / static_cast<float>(pace.speed);
	float took = static_cast<float>(seen.frames) * Frame;
	if(pace.hurryAt < 0) {
		// Each of the ten waits ends on a whole frame.
		EXPECT_GE(took, expected - Frame);
		EXPECT_LE(took, expected + 10 * Frame);
	}
	else {
		EXPECT_LT(took, pace.hurryAt + (expected - pace.hurryAt) / 2);
	}
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, BattleWindowPaceTest,
	::testing::Values(Pace{"AtOne", 1, -1}, Pace{"AtTwo", 2, -1}, Pace{"AtThree", 3, -1},
		Pace{"HurriedAtOnce", 1, 0}, Pace{"HurriedMidway", 1, 2.1f}, Pace{"HurriedAtThree", 3, 0.4f}),
	[](const auto &info) { return std::string(info.param.name); });

// Without a layout (the validator reports its absence) the window still
// plays its battles, with nothing to show them on.
TEST_F(BattleWindowTest, ADesignWithoutALayoutStillPlaysItsBattles)
{
	auto &fallback = BattleWindowBuilder::Build(*engine, BattleWindowDesign{});
	EXPECT_TRUE(fallback.scoreFlags.empty() || !fallback.scoreFlags.front());
	fallback.Show(1, 0, 4, 0, BattleInformation(Kingdom::Red, Kingdom::Blue, 1, 0), 1, 0, false);
	EXPECT_TRUE(fallback.CurrentBattle().Running());
	float elapsed = 0;
	// RunToEnd watches the fixture's own window, so this second window needs its own loop.
	while(fallback.CurrentBattle().Running() && elapsed < 20) {
		Frames(1, Frame);
		elapsed += Frame;
	}
	// Tells a real end from merely reaching the 20 s cap.
	EXPECT_FALSE(fallback.CurrentBattle().Running());
}

} // namespace
