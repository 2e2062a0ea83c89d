#include "ui/SwipeInput.h"

#include <gtest/gtest.h>

namespace {

TEST(SwipeInputTest, AQuickHorizontalFlickStepsAgainstTheFinger)
{
	EXPECT_EQ(SwipeInput::Step({-2, 0.5f}, 0.1f, 1, 0.25f), 1);
	EXPECT_EQ(SwipeInput::Step({2, -0.5f}, 0.1f, 1, 0.25f), -1);
}

TEST(SwipeInputTest, EveryRuleMustHold)
{
	EXPECT_EQ(SwipeInput::Step({-2, 2}, 0.1f, 1, 0.25f), 0);    // |dy| = |dx|
	EXPECT_EQ(SwipeInput::Step({-2, -3}, 0.1f, 1, 0.25f), 0);   // more vertical
	EXPECT_EQ(SwipeInput::Step({-2, 0}, 0.25f, 1, 0.25f), 0);   // not sooner than timeMin
	EXPECT_EQ(SwipeInput::Step({-0.99f, 0}, 0.1f, 1, 0.25f), 0); // too short
	EXPECT_EQ(SwipeInput::Step({-1, 0}, 0.1f, 1, 0.25f), 1);    // exactly the shortest
	// With no shortest travel, a press that did not move is still no swipe.
	EXPECT_EQ(SwipeInput::Step({0, 0}, 0.1f, 0, 0.25f), 0);
}

} // namespace
