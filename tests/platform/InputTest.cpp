/*
 * Checks how pointer and key events become state that is read frame by frame, and how a text
 * script becomes such events. The Input tests send events, run a frame and then read, in that
 * order, because an event shows only after the frame that takes it in. The InputScript tests need
 * no engine: they parse a text, ask Due with a frame and a time, and compare the events handed out
 * or the problems listed.
 */
#include "EngineWorld.h"

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/Log.h"

using namespace platform;

class InputTest : public EngineWorld {
protected:
	Input &input() { return engine->Input(); }
	void Frame() { Frames(1); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsGoneAfterEnding)
{
	input().PointerDown(0, {100, 100});
	Frame();
	ASSERT_EQ(input().TouchCount(), 1);
	EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
	Frame();
	EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
	input().PointerMove(0, {110, 95});
	input().PointerMove(0, {130, 90});
	Frame();
	EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
	// Moves within one frame add up: from (100, 100) to (130, 90), not just the last step of (20,
	// -5).
	EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{30, -10}));
	input().PointerUp(0, {130, 90});
	Frame();
	// An ended touch stays readable for one frame, so code that polls can still see it lift.
	EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
	Frame();
	EXPECT_EQ(input().TouchCount(), 0);
}

TEST_F(InputTest, TapBetweenTwoFramesIsSeenAsPressThenRelease)
{
	// All three events arrive before a frame runs. They are spread over three frames as press,
	// release and press; taken in together, the short tap would be lost.
	input().PointerDown(0, {5, 5});
	input().PointerUp(0, {5, 5});
	input().PointerDown(0, {50, 50});
	Frame();
	EXPECT_TRUE(input().GetMouseButtonDown(0));
	EXPECT_FALSE(input().GetMouseButtonUp(0));
	Frame();
	EXPECT_TRUE(input().GetMouseButtonUp(0));
	EXPECT_FALSE(input().GetMouseButton(0));
	Frame();
	// The second press was kept for its own frame.
	EXPECT_TRUE(input().GetMouseButtonDown(0));
	EXPECT_EQ(input().MousePosition(), (Vector2{50, 50}));
}

TEST_F(InputTest, FirstFingerIsThePrimaryButtonUntilItLifts)
{
	// The ids are 3 and 4, so the primary finger has to be found by who came first and not by an
	// id of 0.
	input().PointerDown(3, {10, 10});
	Frame();
	input().PointerDown(4, {200, 200});
	Frame();
	EXPECT_EQ(input().TouchCount(), 2);
	EXPECT_EQ(input().PrimaryFingerId(), 3);
	EXPECT_FALSE(input().GetMouseButtonDown(0)) << "a second finger is not a new primary press";
	EXPECT_TRUE(input().GetMouseButton(0));
	EXPECT_EQ(input().MousePosition(), (Vector2{10, 10}));
	input().PointerUp(3, {12, 10});
	Frame();
	EXPECT_TRUE(input().GetMouseButtonUp(0));
	Frame();
	EXPECT_FALSE(input().GetMouseButton(0)) << "the other finger still held does not become the primary";
	EXPECT_EQ(input().TouchCount(), 1);
}

TEST_F(InputTest, HoverMovesTheMouseOnlyWhileNothingIsHeld)
{
	input().Hover({300, 400});
	Frame();
	EXPECT_EQ(input().MousePosition(), (Vector2{300, 400}));
	EXPECT_FALSE(input().GetMouseButton(0));
	EXPECT_EQ(input().TouchCount(), 0);
}

TEST_F(InputTest, CancelEndsTheTouchWithoutMovingIt)
{
	input().PointerDown(0, {1, 1});
	Frame();
	// Carries no position, so the touch must keep its last one, (1, 1).
	input().CancelAll();
	Frame();
	EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled);
	EXPECT_EQ(input().GetTouch(0).position, (Vector2{1, 1}));
}

TEST(InputScriptTest, ReadsFramesTimesTapsAndFingers)
{
	auto script = InputScript::Parse("# a comment\n"
		"3 tap 10 20\n"
		"0.5s down 1 2 finger 2   # trailing comment\n"
		"\n"
		"4 move 30 40\n",
		"test");
	// Three lines give four events, since a tap counts as a down and an up.
	ASSERT_EQ(script.Size(), 4u);
	EXPECT_TRUE(script.Due(2, 0.0).empty());
	auto atThree = script.Due(3, 0.05);
	ASSERT_EQ(atThree.size(), 1u);
	EXPECT_EQ(atThree[0], (ScriptedPointer{ScriptedPointer::Action::Down, ScriptedPointer::Device::Mouse, 0, {10, 20}}));
	// The tap of frame 3 lifts one frame later, so its up comes due along with the move written
	// for frame 4, and ahead of it.
	auto atFour = script.Due(4, 0.07);
	ASSERT_EQ(atFour.size(), 2u);
	EXPECT_EQ(atFour[0].action, ScriptedPointer::Action::Up);
	EXPECT_EQ(atFour[1].action, ScriptedPointer::Action::Move);
	// This entry goes by time, so it is the 0.5 s that makes it due, whatever the frame number.
	auto atHalf = script.Due(30, 0.5);
	ASSERT_EQ(atHalf.size(), 1u);
	EXPECT_EQ(atHalf[0].device, ScriptedPointer::Device::Finger);
	EXPECT_EQ(atHalf[0].id, 2);
	// Events are handed out once; with all four taken, nothing is left.
	EXPECT_TRUE(script.Finished());
}

TEST(InputScriptTest, BadLinesAreLeftOutAndListedWithTheirLine)
{
	auto script = InputScript::Parse("0 tap 1 1\nx tap 1 1\n2 jump 1 1\n3 down 1\n4 down 1 1 thumb 2\n5 up 7 8\n"
		"6 tap nan nan\n7 tap inf 1\nnans tap 1 1\n1e30 tap 1 1\n8 down 1 1 finger 1e10\n9 down 1 1 finger -1\n",
		"s.txt");
	// Of the twelve lines only "5 up 7 8" is good. The others have a bad frame or time, an unknown
	// action, a missing or non-finite coordinate, or a device or finger id that is not accepted.
	EXPECT_EQ(script.Size(), 1u);
	ASSERT_EQ(script.Problems().size(), 11u);
	EXPECT_EQ(script.Problems()[2], "s.txt:3: unknown action 'jump' (down, move, up or tap)");
	EXPECT_EQ(script.Problems()[5], "s.txt:7: the position 'nan nan' is not two finite numbers");
	// A file that cannot be read is also listed as a problem, and Load still returns a script.
	EXPECT_EQ(InputScript::Load("/no/such/script.txt").Problems().size(), 1u);
}

TEST_F(InputTest, BackKeyIsDownForOneFrameAndLeavesThePointerAlone)
{
	input().KeyDown(Key::Back);
	// A repeat before the frame must not queue a second press, or the key would be down again in
	// the frame after.
	input().KeyDown(Key::Back);
	EXPECT_FALSE(input().GetKeyDown(Key::Back));
	Frame();
	EXPECT_TRUE(input().GetKeyDown(Key::Back));
	EXPECT_EQ(input().TouchCount(), 0);
	EXPECT_FALSE(input().GetMouseButtonDown());
	Frame();
	EXPECT_FALSE(input().GetKeyDown(Key::Back));
}

TEST(InputScriptTest, ReadsBothBackKeysAndRefusesOthers)
{
	auto script = InputScript::Parse("2 key escape\n0.5s key back\n3 key enter\n", "k.txt");
	ASSERT_EQ(script.Size(), 2u);
	ASSERT_EQ(script.Problems().size(), 1u);
	EXPECT_EQ(script.Problems()[0], "k.txt:3: unknown key 'enter' (escape or back)");
	// Frame 2 and 0.5 s are both reached in this one call, so both keys come at once, in the order
	// of the script.
	auto due = script.Due(2, 0.5);
	ASSERT_EQ(due.size(), 2u);
	EXPECT_EQ(due[0].action, ScriptedPointer::Action::Key);
	EXPECT_EQ(due[0].key, ScriptedPointer::Key::Escape);
	// The script keeps apart which of the two keys was written.
	EXPECT_EQ(due[1].key, ScriptedPointer::Key::PhoneBack);
}
