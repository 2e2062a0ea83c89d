/*
 * Starts the shipped game scene as a new game and holds what the screen tells the player against
 * the state behind it. The options are filled in first, since Start registers the scenes with
 * them, loads the game scene and runs two frames. The banner test then only lets time pass, while
 * the forecast and event tests read their figures from the widgets, raise a day directly on the
 * clock and compare the game's numbers. Those figures have to be read before the day is raised,
 * because the day end changes the values they speak of.
 */
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/EventBox.h"
#include "ui/EventPanel.h"
#include "ui/KingdomBanner.h"
#include "ui/KingdomFlag.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

// The shipped game scene as a new game with the options given.
class NewGameFacts : public TestWorld {
protected:
	void Start(GameSceneOptions options)
	{
		// The capture ends when Start returns, so it covers the loading and the first two frames
		// but not what a test does afterwards.
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR, std::move(options));
		engine->LoadScene(GameScene::Name);
		Frames(2);
	}

	HudInfoManager &Hud() { return *engine->FindObjectOfType<HudInfoManager>(); }
};

struct BannerCase {
	Kingdom kingdom;
	const char *name;
};

// GoogleTest finds this overload through the argument's namespace and shows the kingdom's name for
// a parameter instead of its raw bytes.
void PrintTo(const BannerCase &c, std::ostream *out) { *out << c.name; }

class BannerNamesTheKingdom : public NewGameFacts, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerNamesTheKingdom, InItsColourWithItsFlag)
{
	GameSceneOptions options;
	options.playerKingdom = GetParam().kingdom;
	Start(options);

	auto *banner = engine->FindObjectOfType<KingdomBanner>();
	ASSERT_NE(banner, nullptr);
	Frames(2);
	EXPECT_TRUE(banner->Showing());
	EXPECT_EQ(banner->nameLabel->text.Get(), GetParam().name);
	const auto &registry = PropertyManager::Instance();
	EXPECT_EQ(banner->band->color, *registry.OutlineOf(GetParam().kingdom));
	// The banner's flag and the top bar's, which stays for the game.
	auto flags = engine->FindObjectsOfType<KingdomFlag>();
	ASSERT_EQ(flags.size(), 2u);
	for(auto *flag : flags) {
		EXPECT_EQ(flag->emblem->picture.Get(), *registry.EmblemOf(GetParam().kingdom));
		EXPECT_EQ(flag->cloth->color, *registry.OutlineOf(GetParam().kingdom));
	}

	// It goes by itself after a few seconds, asking for nothing.
	for(int frame = 0; frame < 400 && banner->Showing(); ++frame)
		Frames(1, 0.02f);
	// The loop gives the banner at most 400 frames of 0.02 seconds, 8 seconds in all, and stops as
	// soon as it is gone. A banner that stays runs the loop out and fails here.
	EXPECT_FALSE(banner->Showing());
	EXPECT_EQ(flags.front()->emblem->picture.Get(), *registry.EmblemOf(GetParam().kingdom));
}

INSTANTIATE_TEST_SUITE_P(Kingdoms, BannerNamesTheKingdom,
	testing::Values(BannerCase{Kingdom::Purple, "Reino Roxo"}, BannerCase{Kingdom::Red, "Reino Vermelho"},
		BannerCase{Kingdom::Orange, "Reino Laranja"}));

// The top bar's population forecast is the change the next day end makes:
// the food's growth, then the running events' share of the grown population.
class PopulationForecast : public NewGameFacts, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(PopulationForecast, MatchesTheNextDayEnd)
{
	GameSceneOptions options;
	options.playerKingdom = Kingdom::Blue;
	for(const auto &name : GetParam())
		options.firedEvents.push_back({name, Intensity::heavy});
	Start(options);
	auto &game = GameManager::Instance();
	// A population large enough for the events' percentages to show.
	game.Population = 400;
	for(int day = 0; day < 3; ++day) {
		// Each round refreshes the label first, so the forecast comes from the population the
		// previous day end left and not from an older text.
		Hud().UpdateHUD();
		const std::string forecast = Hud().nextPopulation->text.Get();
		const std::int32_t before = game.Population;
		engine->FindObjectOfType<TimerPanel>()->RiseNewDay();
		// The change is put through Signed so that both sides are compared as text: a rise from
		// 400 to 412 is compared as the signed form of 12.
		EXPECT_EQ(forecast, HudInfoManager::Signed(game.Population - before)) << "day " << day;
	}
}

INSTANTIATE_TEST_SUITE_P(Events, PopulationForecast,
	testing::Values(std::vector<std::string>{}, std::vector<std::string>{"Plague"},
		std::vector<std::string>{"Plague", "Pilgrims", "BountifulHarvest"}));

// What a row's figure says: "+60" or "−10%".
struct Figure {
	std::int32_t amount = 0;
	bool percent = false;
};

// The text must begin with a sign, since one is always cut off. The minus is U+2212, several bytes
// long in UTF-8, hence the erase by its size. "−10%" becomes "10%", sets percent, and stoi stops
// at the percent sign, giving -10; "+60" gives 60.
Figure Read(std::string text)
{
	Figure figure;
	const std::string minus = "\u2212";
	bool negative = text.rfind(minus, 0) == 0;
	text.erase(0, negative ? minus.size() : 1);
	figure.percent = !text.empty() && text.back() == '%';
	figure.amount = std::stoi(text) * (negative ? -1 : 1);
	return figure;
}

struct EventCase {
	const char *name;
	Intensity intensity;
};

// Each figure of the event's row is what the event does at the next day
// end: a fixed amount is the stock's change, a percentage that share of the
// figure as the day end finds it.
class EventFigures : public NewGameFacts, public testing::WithParamInterface<EventCase> {};

TEST_P(EventFigures, MatchTheEffectOnTheNextDayEnd)
{
	GameSceneOptions options;
	options.playerKingdom = Kingdom::Green;
	options.firedEvents.push_back({GetParam().name, GetParam().intensity});
	Start(options);
	auto &game = GameManager::Instance();
	game.Population = 500;
	auto *panel = engine->FindObjectOfType<EventPanel>();
	ASSERT_NE(panel, nullptr);
	panel->PrepareContent();
	auto rows = engine->FindObjectsOfType<EventBox>();
	ASSERT_EQ(rows.size(), 1u);
	// A slot's index is taken as its Effect::Figure, so the slots have to stand in the order of
	// that enum. Hidden slots are left out, and the numbers are copied now, ahead of the day end.
	std::vector<std::pair<KEvent::Effect::Figure, Figure>> shown;
	for(std::size_t i = 0; i < rows[0]->slots.size(); ++i)
		if(const auto &slot = rows[0]->slots[i]; slot.object && slot.object->ActiveSelf())
			shown.emplace_back(static_cast<KEvent::Effect::Figure>(i), Read(slot.figure->text.Get()));
	// With nothing shown the loop below would check nothing and the test would pass empty.
	ASSERT_FALSE(shown.empty());

	engine->FindObjectOfType<TimerPanel>()->RiseNewDay();
	// The cast drops the fraction toward zero: 10 percent of 37 is 3, and -10 percent of it is -3.
	auto share = [](double base, std::int32_t percent) { return static_cast<std::int32_t>(base * percent / 100); };
	for(const auto &[which, figure] : shown) {
		using F = KEvent::Effect::Figure;
		// The totals already contain the event's part, so it is subtracted to get the base of a
		// percentage. A total of 110 with a modifier of 10 has a base of 100, and a figure of 10%
		// must then give 10.
		switch(which) {
		case F::Gold:
			EXPECT_EQ(game.GoldNextEventModifier, figure.percent
				? share(game.GoldNext - game.GoldNextEventModifier, figure.amount) : figure.amount);
			break;
		case F::Building:
			EXPECT_EQ(game.BuildingNextEventModifier, figure.percent
				? share(game.BuildingNext - game.BuildingNextEventModifier, figure.amount) : figure.amount);
			break;
		case F::Food:
			EXPECT_EQ(game.FoodNextEventModifier, figure.percent
				? share(game.FoodNext - game.FoodNextEventModifier, figure.amount) : figure.amount);
			break;
		case F::Population:
			// Population and happiness are only ever compared as shares, so a fixed amount in
			// their slots fails at once.
			ASSERT_TRUE(figure.percent);
			EXPECT_EQ(game.PopulationNextEventModifier,
				share(game.Population - game.PopulationNextEventModifier, figure.amount));
			break;
		case F::Happiness:
			ASSERT_TRUE(figure.percent);
			// Happiness is not cut to a whole number like the others, so it is compared as a
			// fraction within a small tolerance.
			EXPECT_NEAR(game.HappinessNextEventModifier,
				(game.Happiness - game.HappinessNextEventModifier) * static_cast<float>(figure.amount) / 100, 1e-3);
			break;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EventFigures,
	testing::Values(EventCase{"BountifulHarvest", Intensity::heavy}, EventCase{"DragonSighting", Intensity::heavy},
		EventCase{"Plague", Intensity::medium}, EventCase{"Tournament", Intensity::light}));

} // namespace
