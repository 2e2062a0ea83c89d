#include "TestWorld.h"

#include "core/GameSpeed.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/KHappeningManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "scenes/StateDump.h"
#include "warfare/BattleArrowController.h"
#include "warfare/BattleManager.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Log.h"

#include <string>

namespace {

// The shipped game scene with the same seed at a given speed: every day
// the player sends soldiers along the first battle arrow, so each day end
// plays its battles with the camera's flights and the battle window.
class GameSpeedRun : public TestWorld {
protected:
	struct Outcome {
		int frames = 0;
		int dayFrames = 0;    // with the clock running
		int battleFrames = 0; // while the day's battles play
		int battles = 0;
		std::string state;
	};

	Outcome PlayTwoDays(int speed)
	{
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, 99});
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		platform::LogCapture quiet;
		GameSceneOptions options;
		options.speed = speed;
		RegisterScenes(*engine, FB_CONTENT_DIR, options);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		engine->FindObjectOfType<KHappeningManager>()->HappenningChance = 0;
		engine->Destroy(engine->FindObjectOfType<DefeatConditionManager>()->gameObject());
		auto *clock = engine->FindObjectOfType<TimerPanel>();
		int lastDay = clock->GetCurrentDay() + 2;
		Outcome outcome;
		int orderedOn = -1;
		while(outcome.frames < 20000) {
			bool fighting = clock->BattlesPlaying();
			if(!fighting && clock->GetCurrentDay() == lastDay && !TimerPanel::paused)
				break;
			if(!fighting && orderedOn != clock->GetCurrentDay()) {
				orderedOn = clock->GetCurrentDay();
				Order();
			}
			Frames(1);
			++outcome.frames;
			bool nowFighting = clock->BattlesPlaying();
			outcome.battles += nowFighting && !fighting;
			++(nowFighting || fighting ? outcome.battleFrames : outcome.dayFrames);
		}
		outcome.state = StateDump(*engine).ToJson();
		return outcome;
	}

	void Order()
	{
		for(auto *arrow : engine->FindObjectsOfType<BattleArrowController>())
			if(arrow->GetTipo() == ArrowType::Battle) {
				auto &dialog = SendTroopsBox::Instance();
				dialog.Activate(arrow, arrow->OpositeArrow());
				dialog.AddSoldiers(6);
				dialog.ConfirmSoldiers();
				return;
			}
	}
};

TEST_F(GameSpeedRun, TwoDaysAtTwiceTheSpeedTakeHalfTheFramesAndEndTheSame)
{
	auto normal = PlayTwoDays(1);
	auto twice = PlayTwoDays(2);
	auto thrice = PlayTwoDays(3);
	ASSERT_LT(normal.frames, 20000);
	ASSERT_EQ(normal.battles, 2);
	EXPECT_NEAR(twice.dayFrames, normal.dayFrames / 2.0, 2);
	EXPECT_NEAR(thrice.dayFrames, normal.dayFrames / 3.0, 2);
	// Each awaited step of a battle goes on in the frame after the one that
	// ended it, at any pace: about a dozen frames a day that do not shrink.
	EXPECT_NEAR(twice.battleFrames, normal.battleFrames / 2.0, 6.0 * normal.battles);
	EXPECT_NEAR(thrice.battleFrames, normal.battleFrames / 3.0, 8.0 * normal.battles);
	EXPECT_EQ(twice.state, normal.state);
	EXPECT_EQ(thrice.state, normal.state);
}

TEST_F(GameSpeedRun, WindowsThatWaitForThePlayerKeepTheRealPace)
{
	platform::LogCapture quiet;
	GameSceneOptions options;
	options.speed = 3;
	RegisterScenes(*engine, FB_CONTENT_DIR, options);
	engine->LoadScene(GameScene::Name);
	Frames(2);
	auto *speed = GameSpeed::Find();
	ASSERT_NE(speed, nullptr);
	EXPECT_EQ(speed->Speed(), 3);
	EXPECT_FLOAT_EQ(engine->TimeScale(), 3);
	TimerPanel::SetPause(true);
	Frames(1);
	EXPECT_FLOAT_EQ(engine->TimeScale(), 1);
	TimerPanel::SetPause(false);
	speed->SetHurried(true);
	Frames(1);
	EXPECT_FLOAT_EQ(engine->TimeScale(), 12);
}

TEST_F(GameSpeedRun, TheChosenSpeedIsKeptAndCyclesBackToOne)
{
	platform::LogCapture quiet;
	RegisterScenes(*engine, FB_CONTENT_DIR);
	engine->LoadScene(GameScene::Name);
	Frames(1);
	auto *speed = GameSpeed::Find();
	ASSERT_NE(speed, nullptr);
	EXPECT_EQ(speed->Speed(), 1);
	speed->Cycle();
	speed->Cycle();
	EXPECT_EQ(speed->Speed(), 3);
	EXPECT_FLOAT_EQ(engine->Settings().GetFloat(GameSpeed::SettingKey, 0), 3);
	speed->Cycle();
	EXPECT_EQ(speed->Speed(), 1);
	speed->SetSpeed(2);
	engine->LoadScene(GameScene::Name);
	Frames(1);
	EXPECT_EQ(GameSpeed::Find()->Speed(), 2);
}

} // namespace
