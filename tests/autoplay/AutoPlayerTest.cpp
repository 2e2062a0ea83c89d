/*
 * Plays the real game scene with an AutoPlayer giving the orders and judges it by what it leaves
 * behind: the events its answers start, the record of its days and the findings of two rule
 * checkers. Start has to come first in every test, as it builds the engine and sets the clock that
 * PlayDays measures its frames by. The strategies are then told apart by their answers, by the
 * land they hold and by whether a seed repeats its game.
 */
#include "TestWorld.h"

#include "autoplay/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappeningWindow.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "map/RealmInvariants.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "warfare/SoldierConservation.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The shipped game scene with the computer player in the player's seat, as
// `fivebanners --autoplay` runs it: battles without their flights and
// windows, each day two frames of half its length.
class AutoPlayerTest : public TestWorld {
protected:
	// Can be called more than once in a test. Each call replaces the engine, so the player
	// returned earlier, and anything else taken from the old engine, must not be used afterwards.
	AutoPlayer &Start(AutoPlayStrategy strategy, Kingdom kingdom = Kingdom::Blue, std::uint64_t seed = 1234)
	{
		platform::LogCapture quiet;
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, seed});
		// The hooks and the pause flag are static and outlive the engine. Without this, handlers
		// and a pause from the previous game would carry over into the next one.
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		GameSceneOptions options;
		options.playerKingdom = kingdom;
		options.quickBattles = true;
		AutoPlaySettings settings;
		settings.strategy = strategy;
		// The same number seeds the engine and the player, so one seed fixes both the world's
		// chances and the player's choices.
		settings.seed = seed;
		options.autoplay = settings;
		RegisterScenes(*engine, FB_CONTENT_DIR, options);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		clock = engine->FindObjectOfType<TimerPanel>();
		return *engine->FindObjectOfType<AutoPlayer>();
	}
	// Plays days until the game ends or `days` have passed.
	void PlayDays(const AutoPlayer &player, int days)
	{
		platform::LogCapture quiet;
		for(int day = 0; day < days && !player.Record().Ended(); ++day)
			Frames(2, clock->GetDayLenght() / 2);
	}
	// A happening of two answers: the first costs gold for three days, the
	// second brings it.
	static std::shared_ptr<const KHappening> GoodOrBad()
	{
		auto happening = std::make_shared<KHappening>();
		happening->assetName = "Crossroads";
		// The loss is put first on purpose: a player who takes the first answer gets "Loss", and
		// one who compares the answers gets "Gain".
		for(int gold : {-100, 100}) {
			auto event = std::make_shared<KEvent>();
			event->assetName = event->InternalName = gold < 0 ? "Loss" : "Gain";
			event->Duration = 3;
			event->mode = Mode::UseAbsolute;
			event->AbsoluteGoldLight = gold;
			auto answer = std::make_shared<KAnswer>();
			answer->answerEvent = event;
			happening->Answers.push_back(answer);
		}
		return happening;
	}
	std::string AnsweredWith()
	{
		platform::LogCapture quiet;
		KHappeningManager::Instance().FireHappening(GoodOrBad());
		Frames(2);
		EXPECT_FALSE(engine->FindObjectOfType<HappeningWindow>()) << "the window is still open";
		// Names are joined, not just found, so the result is empty if no answer was given and
		// "LossGain" or the like if both events started. Either fails the comparison with a single
		// name.
		std::string started;
		for(const auto &event : KEventManager::Instance().GetAllActiveEvents())
			if(event->InternalName == "Loss" || event->InternalName == "Gain")
				started += event->InternalName;
		return started;
	}

	TimerPanel *clock = nullptr;
};

TEST_F(AutoPlayerTest, IdleAnswersWithTheFirstAnswerAndTheOthersWithTheBest)
{
	const struct {
		AutoPlayStrategy strategy;
		const char *started;
	} cases[] = {{AutoPlayStrategy::idle, "Loss"}, {AutoPlayStrategy::greedy, "Gain"}, {AutoPlayStrategy::turtle, "Gain"}};
	for(const auto &which : cases) {
		SCOPED_TRACE(std::string(StrategyName(which.strategy)));
		Start(which.strategy);
		EXPECT_EQ(AnsweredWith(), which.started);
		EXPECT_FALSE(TimerPanel::paused) << "the answer lets the clock run";
	}
}

TEST_F(AutoPlayerTest, IdleDoesNothingAndLoses)
{
	auto &player = Start(AutoPlayStrategy::idle);
	// 150 days is a ceiling, not the expected length. PlayDays stops as soon as the record has
	// ended, and the ASSERT below fails if the ceiling came first.
	PlayDays(player, 150);
	ASSERT_TRUE(player.Record().Ended());
	EXPECT_EQ(player.Record().Outcome(), "lost");
	for(const auto &day : player.Record().Days())
		EXPECT_LE(day.held, 10) << "day " << day.day << ": an idle player conquered something";
}

// Greedy plays from every kingdom within the rules: the soldiers its orders
// move are the soldiers that leave, and the realm stays whole, every day.
TEST_F(AutoPlayerTest, GreedyKeepsTheRulesAndConquers)
{
	auto &player = Start(AutoPlayStrategy::greedy, Kingdom::Purple, 99);
	// The checkers are added after Start, because Start replaces the engine and everything in it.
	auto &soldiers = engine->CreateObject("SoldierConservation").AddComponent<SoldierConservation>();
	auto &realm = engine->CreateObject("RealmInvariants").AddComponent<RealmInvariants>();
	PlayDays(player, 60);
	// The message is evaluated only when the expectation fails, so front() is not reached on an
	// empty list.
	EXPECT_TRUE(soldiers.Violations().empty()) << soldiers.Violations().front();
	EXPECT_TRUE(realm.Violations().empty()) << realm.Violations().front();
	// An empty list of violations would prove nothing if the checker had hardly run.
	EXPECT_GT(soldiers.DaysChecked(), 5);
	ASSERT_FALSE(player.Record().Days().empty());
	EXPECT_GT(player.Record().Days().back().held, player.Record().Days().front().held);
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame)
{
	auto play = [this](std::uint64_t seed) {
		auto &player = Start(AutoPlayStrategy::greedy, Kingdom::Green, seed);
		PlayDays(player, 25);
		// dump() gives a string of its own, which outlives the engine that the next call of play
		// replaces.
		return player.Record().ToJson("greedy", Kingdom::Green, 0)["territory"].dump();
	};
	const std::string first = play(7);
	EXPECT_EQ(play(7), first);
	EXPECT_NE(play(8), first) << "another seed deals the same game";
}

} // namespace
