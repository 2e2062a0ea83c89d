/*
 * Runs small clips through the animation player and watches what comes out: tracks write floats
 * through setters, and actions call functions bound by name. A test adds a state, binds its
 * actions, plays it and moves time on, either by whole frames or by one direct step.
 */
#include "EngineWorld.h"

#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"

#include <string>
#include <vector>

using namespace platform;

class AnimationPlayerTest : public EngineWorld {
protected:
	AnimationPlayerTest() : player(Create("Window").AddComponent<AnimationPlayer>())
	{
		AnimationClip open;
		// The arguments are start, duration, first and last value: alpha runs during the first
		// second and scale during the next, so at 1.5 seconds alpha rests at 1 and scale is at
		// 1.5.
		open.Float(0, 1, 0, 1, Ease::Linear, [this](float a) { alpha = a; });
		open.Float(1, 1, 1, 2, Ease::Linear, [this](float s) { scale = s; });
		open.Action(0, "Begin");
		open.Action(1.5f, "Middle");
		player.AddState("Open", std::move(open));
		player.BindAction("Begin", [this] { calls.push_back("Begin"); });
		player.BindAction("Middle", [this] { calls.push_back("Middle"); });
	}

	AnimationPlayer &player;
	// No track here writes -1, so it marks a setter that has not been called yet.
	float alpha = -1, scale = -1;
	std::vector<std::string> calls;
};

TEST_F(AnimationPlayerTest, PlayShowsTheStartAndFramesRunTheTimeline)
{
	ASSERT_TRUE(player.Play("Open"));
	EXPECT_FLOAT_EQ(alpha, 0);
	EXPECT_FLOAT_EQ(scale, -1) << "a track that has not begun is left alone";
	EXPECT_EQ(calls, std::vector<std::string>{"Begin"});
	Frames(3, 0.5f);
	EXPECT_FLOAT_EQ(alpha, 1);
	EXPECT_FLOAT_EQ(scale, 1.5f);
	EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "Middle"}));
	Frames(4, 0.5f);
	EXPECT_FALSE(player.IsPlaying());
	EXPECT_FLOAT_EQ(scale, 2) << "the clip holds its end";
	EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationPlayerTest, LoopingClipCallsItsActionsEveryRound)
{
	AnimationClip blink;
	blink.loop = true;
	blink.length = 1;
	blink.Action(0.5f, "Blink");
	player.AddState("Blink", std::move(blink));
	int blinks = 0;
	player.BindAction("Blink", [&blinks] { ++blinks; });
	player.Play("Blink");
	// One long step passes the action at 0.5, 1.5 and 2.5 seconds and ends 0.2 into the fourth
	// round.
	player.Advance(3.2f);
	EXPECT_EQ(blinks, 3);
	EXPECT_TRUE(player.IsPlaying());
	EXPECT_NEAR(player.StateTime(), 0.2f, 1e-4);
}

TEST_F(AnimationPlayerTest, ActionCanPlayAnotherState)
{
	AnimationClip idle;
	idle.Float(0, 1, 5, 6, Ease::Linear, [this](float s) { scale = s; });
	player.AddState("Idle", std::move(idle));
	player.BindAction("Middle", [this] { player.Play("Idle"); });
	player.Play("Open");
	// The switch comes at 1.5 seconds, inside the step. The remaining 0.1 is not passed on to the
	// new state, or scale would be 5.1.
	player.Advance(1.6f);
	EXPECT_EQ(player.CurrentState(), "Idle");
	EXPECT_FLOAT_EQ(scale, 5);
}

TEST_F(AnimationPlayerTest, MissingStatesAndActionsAreLoggedNotFatal)
{
	LogCapture log;
	EXPECT_FALSE(player.Play("Close"));
	AnimationClip clip;
	clip.Action(0.1f, "Nobody");
	clip.Action(0.2f, "Nobody");
	player.AddState("Lonely", std::move(clip));
	player.Play("Lonely");
	player.Advance(1);
	EXPECT_EQ(log.Lines().size(), 2u) << "one line for the state, one for the action";
}

TEST_F(AnimationPlayerTest, DefaultStatePlaysAtStart)
{
	// The first frame both starts the default state and moves it on by its own 0.25 seconds.
	player.defaultState = "Open";
	Frames(1, 0.25f);
	EXPECT_EQ(player.CurrentState(), "Open");
	EXPECT_FLOAT_EQ(alpha, 0.25f);
}
