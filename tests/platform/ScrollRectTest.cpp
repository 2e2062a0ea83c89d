/*
 * Drives a scroll list with one simulated finger and checks its offset, the place of its content,
 * and what is clipped or can be pressed. Drag feeds the input and runs a frame after each event,
 * so the list sees the gesture as a series of small moves. The offset grows as the content goes
 * up, and the content's y is its negative. Offsets carry over between the gestures of one test.
 */
#include "UiTestScene.h"

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTree.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

// A viewport from (60, 440) to (660, 840) over content 1000 high, so the
// content scrolls from 0 to 600; one finger moved frame by frame.
class ScrollRectTest : public UiTestScene {
protected:
	ScrollRectTest()
	{
		auto &viewport = Widget("Viewport", {360, 640}, {600, 400});
		viewport.AddComponent<RectMask>();
		scroll = &viewport.AddComponent<ScrollRect>();
		auto &content = Create("Content", &viewport);
		auto &rect = content.AddComponent<RectTransform>();
		// The content hangs from the viewport's top edge and takes its full width, so sizeDelta
		// gives only the height. With 1000 over a viewport of 400, the largest offset is 600.
		rect.anchorMin = {0, 0};
		rect.anchorMax = {1, 0};
		rect.pivot = {0.5f, 0};
		rect.sizeDelta = {0, 1000};
		scroll->content = &rect;
		auto &row = Create("First row", &content);
		// The row's centre is 50 below the content's top, so it covers y 440 to 540 on the screen
		// while the offset is 0.
		row.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 50}, {600, 100});
		row.AddComponent<Image>();
		Frames(1);
	}

	// Presses at `from`, moves by `step` each frame `steps` times, and lifts.
	void Drag(Vector2 from, Vector2 step, int steps, bool lift = true)
	{
		auto &input = engine->Input();
		input.PointerDown(0, from);
		Frames(1);
		for(int i = 1; i <= steps; ++i) {
			// Positions are counted from the start point, not from the previous one. The frame
			// after each move lets the list take it in before the next.
			input.PointerMove(0, from + step * static_cast<float>(i));
			Frames(1);
		}
		if(lift) {
			input.PointerUp(0, from + step * static_cast<float>(steps));
			Frames(1);
		}
	}

	ScrollRect *scroll = nullptr;
};

TEST_F(ScrollRectTest, AMostlyVerticalDragMovesTheContentWithTheFinger)
{
	// Ten steps of 20 upward give 200. The finger stays down, so no glide can add to it before the
	// offset is read.
	Drag({360, 800}, {3, -20}, 10, false);
	EXPECT_TRUE(scroll->Scrolling());
	EXPECT_FLOAT_EQ(scroll->Offset(), 200);
	EXPECT_FLOAT_EQ(scroll->content->anchoredPosition->y, -200);
	Drag({360, 500}, {0, 20}, 0, true);
}

TEST_F(ScrollRectTest, DragsThatDoNotScroll)
{
	struct Case {
		const char *what;
		Vector2 from, step;
	};
	for(const auto &c : {
			Case{"mostly horizontal: left to the swipe", {360, 700}, {-25, -10}},
			Case{"diagonal", {360, 700}, {-20, -20}},
			Case{"started outside the viewport", {360, 900}, {0, -30}},
			Case{"down from the top", {360, 500}, {0, 30}},
		}) {
		Drag(c.from, c.step, 8);
		// Leaves time for a glide or a return to the top, so the offset is checked once the list
		// has settled.
		Frames(30);
		EXPECT_FLOAT_EQ(scroll->Offset(), 0) << c.what;
	}
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd)
{
	Drag({360, 800}, {0, -30}, 4);
	const float released = scroll->Offset();
	Frames(3);
	const float gliding = scroll->Offset();
	EXPECT_GT(gliding, released);
	Frames(3);
	// Compares the way covered in two spans of three frames each; the second must be the shorter.
	EXPECT_LT(scroll->Offset() - gliding, gliding - released); // slower
	Frames(600);
	const float stopped = scroll->Offset();
	Frames(10);
	EXPECT_FLOAT_EQ(scroll->Offset(), stopped);

	// The finger alone adds up to 360 to what the first flick left. The glide brings the list to
	// its end at 600, which it must not pass.
	Drag({360, 820}, {0, -60}, 6);
	Frames(600);
	EXPECT_FLOAT_EQ(scroll->Offset(), 600);
	EXPECT_FLOAT_EQ(scroll->MaxOffset(), 600);
}

TEST_F(ScrollRectTest, ShortContentDoesNotScroll)
{
	// Content of 300 in a viewport of 400 would give a range of -100, which must count as 0.
	scroll->content->sizeDelta.Set(&Vector2::y, 300);
	Drag({360, 800}, {0, -30}, 6);
	Frames(60);
	EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

// A still list does not place its content again every frame, yet whatever
// its place depends on still moves it: scrolled to the end, the end follows.
TEST_F(ScrollRectTest, AStillListFollowsItsContentAndViewport)
{
	struct Case {
		std::string what;
		std::function<void()> change;
		float offset;
	};
	auto *viewport = scroll->gameObject().GetComponent<RectTransform>();
	// The changes build on each other, so the order matters: 700 - 400 = 300, then 700 - 500 =
	// 200, then 700 - 500 * 1.25 = 75.
	const std::vector<Case> cases{
		{"content shrinks", [&] { scroll->content->sizeDelta = {0, 700}; }, 300},
		{"viewport grows", [&] { viewport->sizeDelta = {600, 500}; }, 200},
		{"viewport scaled", [&] { scroll->gameObject().transform.localScale = {1, 1.25f, 1}; }, 75},
	};
	for(const auto &c : cases) {
		// 800 pixels of travel are more than the range of 600 at its largest, so each case starts
		// at the end of the list.
		Drag({360, 800}, {0, -100}, 8);
		Frames(60);
		c.change();
		Frames(2);
		EXPECT_FLOAT_EQ(scroll->Offset(), c.offset) << c.what;
		EXPECT_FLOAT_EQ(scroll->content->anchoredPosition->y, -c.offset) << c.what;
	}
}

TEST_F(ScrollRectTest, WhatIsScrolledOutOfTheViewportIsClippedAndTakesNoPress)
{
	auto *row = UiTree::Raycast(*engine, {360, 480}).graphic;
	ASSERT_NE(row, nullptr);
	EXPECT_EQ(row->gameObject().Name(), "First row");
	scroll->SetOffset(100); // the row now spans 340..440, above the viewport
	// The point lies inside the row's new place but above the viewport's top at 440. No frame has
	// run since SetOffset, so the new place must count at once.
	EXPECT_EQ(UiTree::Raycast(*engine, {360, 400}).graphic, nullptr);
	// Starts as false so that the test also fails when the row's command is absent from the draw
	// list. The clip must be the viewport's own rectangle.
	bool clipped = false;
	for(const auto &command : DrawList::Build(*engine).commands)
		if(command.rect == Rect{60, 340, 600, 100})
			clipped = command.clip == Rect{60, 440, 600, 400};
	EXPECT_TRUE(clipped);
}
