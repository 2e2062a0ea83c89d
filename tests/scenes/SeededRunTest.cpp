/*
 * Plays a hundred seeded days and requires the soldier watch to report no violation.
 */
#include "SeededRun.h"

#include "platform/Log.h"

namespace {

TEST_F(SeededRun, AHundredDaysOfOrdersGiveUpsAndBattlesKeepEverySoldier)
{
	platform::LogCapture quiet;
	int firstDay = clock->GetCurrentDay();
	for(int day = 0; day < 100; ++day) {
		PlayOneDay();
		Frames(1, clock->GetDayLenght());
	}

	EXPECT_EQ(clock->GetCurrentDay(), firstDay + 100);
	EXPECT_EQ(checker->DaysChecked(), 100);
	EXPECT_GT(giveUpsWithOrders, 0);
	const auto &violations = checker->Violations();
	// The message, and so front(), is evaluated only on failure, when the list has entries.
	EXPECT_TRUE(violations.empty()) << violations.size() << " violations, the first: " << violations.front();
}

} // namespace
