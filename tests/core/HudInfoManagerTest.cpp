/*
 * Checks what the top bar's labels read after the start, a refresh, a day end and a payment. Tests
 * write figures straight into the game manager, then call UpdateHUD themselves or let RiseNewDay
 * and ConsumeItens bring the refresh about through their events. Labels are compared as text, so
 * signs, dropped fractions and the date word all count.
 */
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "i18n/TranslationManager.h"

#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace {

// A top bar with every label, a day clock on day 7 and the kingdom's manager.
class HudTest : public TestWorld {
protected:
	HudTest()
	{
		// The language outlives one world, so it is reset here and again in the destructor;
		// otherwise the test that switches it could change the date word the others expect.
		TranslationManager::ResetLanguage();
		game = &Create("GameManager").AddComponent<GameManager>();
		clock = &Create("TimerPanel").AddComponent<TimerPanel>();
		clock->dayLength = 1000;
		clock->currentDay = 7;
		auto &bar = Create("TopBar");
		hud = &bar.AddComponent<HudInfoManager>();
		for(auto *label : {&hud->currentDate, &hud->currentHappiness, &hud->currentPopulation, &hud->currentRiq,
				&hud->nextRiq, &hud->currentCon, &hud->nextCon, &hud->currentAli, &hud->nextAli})
			*label = &Create("Label", &bar).AddComponent<platform::Text>();
		// The labels must be assigned before this frame, which starts the manager and fills them.
		Frames(1);
	}
	~HudTest() override { TranslationManager::ResetLanguage(); }

	static std::string Of(const platform::Ref<platform::Text> &label) { return label->text; }

	GameManager *game = nullptr;
	TimerPanel *clock = nullptr;
	HudInfoManager *hud = nullptr;
};

TEST_F(HudTest, ShowsTheStateWhenItStarts)
{
	EXPECT_EQ(Of(hud->currentDate), "Dia 7");
	EXPECT_EQ(Of(hud->currentHappiness), "100");
	EXPECT_EQ(Of(hud->currentPopulation), "10");
	EXPECT_EQ(Of(hud->currentRiq), "1000");
	EXPECT_EQ(Of(hud->nextRiq), "+0");
}

TEST_F(HudTest, HappinessDropsItsFractionTowardZero)
{
	// Rounding down would turn -0.5 into -1 and -3.7 into -4. 1e12 does not fit 32 bits and stops
	// at 2147483520, the largest float below 2^31.
	for(auto [happiness, shown] : {std::pair{59.9f, "59"}, std::pair{-0.5f, "0"}, std::pair{-3.7f, "-3"},
			std::pair{100.0f, "100"}, std::pair{1e12f, "2147483520"}}) {
		game->Happiness = happiness;
		hud->UpdateHUD();
		EXPECT_EQ(Of(hud->currentHappiness), shown) << happiness;
	}
}

TEST_F(HudTest, ForecastsCarryTheirSignAndStocksOnlyTheMinus)
{
	game->GoldNext = 0, game->BuildingNext = 12, game->FoodNext = -3;
	game->Gold = -40, game->Building = 7, game->Food = 0;
	hud->UpdateHUD();
	EXPECT_EQ(Of(hud->nextRiq), "+0");
	EXPECT_EQ(Of(hud->nextCon), "+12");
	EXPECT_EQ(Of(hud->nextAli), "-3");
	EXPECT_EQ(Of(hud->currentRiq), "-40");
	EXPECT_EQ(Of(hud->currentCon), "7");
	EXPECT_EQ(Of(hud->currentAli), "0");
	EXPECT_EQ(hud->nextCon->color, hud->gainColor);
	EXPECT_EQ(hud->nextAli->color, hud->lossColor);
}

TEST_F(HudTest, TheDateWordFollowsTheLanguageAtTheNextRefreshOnly)
{
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(Of(hud->currentDate), "Dia 7");
	hud->UpdateHUD();
	EXPECT_EQ(Of(hud->currentDate), "Day 7");
}

TEST_F(HudTest, RefreshesAfterTheDayEndAndAfterAPayment)
{
	clock->RiseNewDay();
	EXPECT_EQ(Of(hud->currentDate), "Dia 8");

	// Spends exactly the 1000 gold in stock, which must still succeed; the other two amounts are
	// food, then building.
	ASSERT_TRUE(game->ConsumeItens(UpgradeInformations{1000, 1, 2}));
	EXPECT_EQ(Of(hud->currentRiq), "0");
	EXPECT_EQ(Of(hud->currentAli), "999");
	EXPECT_EQ(Of(hud->currentCon), "998");
}

// A day end's new figures count up to their values; a payment shows at once,
// even while a count still runs.
TEST_F(HudTest, TheDayEndsFiguresCountUpAndAPaymentShowsAtOnce)
{
	game->Gold = 1600;
	game->Population = 40;
	clock->RiseNewDay();
	EXPECT_EQ(Of(hud->currentRiq), "1000");
	EXPECT_EQ(Of(hud->currentPopulation), "10");
	EXPECT_TRUE(hud->Counting());
	// The same stretch of frames runs twice: the first must stop strictly between 1000 and 1600,
	// the second, with two frames to spare, at the end.
	Frames(static_cast<int>(hud->countSeconds * 30));
	int gold = std::stoi(Of(hud->currentRiq));
	EXPECT_GT(gold, 1000);
	EXPECT_LT(gold, 1600);
	Frames(static_cast<int>(hud->countSeconds * 30) + 2);
	EXPECT_EQ(Of(hud->currentRiq), "1600");
	EXPECT_EQ(Of(hud->currentPopulation), "40");
	EXPECT_FALSE(hud->Counting());

	game->Gold = 2000;
	clock->RiseNewDay();
	ASSERT_TRUE(hud->Counting());
	ASSERT_TRUE(game->ConsumeItens(UpgradeInformations{500, 0, 0}));
	EXPECT_EQ(Of(hud->currentRiq), "1500");
	// Gives the interrupted count time to finish: it must not write 2000 over the 1500 left after
	// paying.
	Frames(60);
	EXPECT_EQ(Of(hud->currentRiq), "1500");
}

TEST_F(HudTest, AGoneBarIsNoLongerCalled)
{
	// The object is gone only after the next frame, so the counts are read after it.
	engine->Destroy(hud->gameObject());
	Frames(1);
	EXPECT_EQ(TimerPanel::OnAfterDayEnd.Count(), 0u);
	EXPECT_EQ(game->OnStocksChanged.Count(), 0u);
	clock->RiseNewDay();
}

} // namespace
