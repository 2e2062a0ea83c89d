#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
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

class BannerNamesTheKingdom : public NewGameFacts, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerNamesTheKingdom, InItsColourWithItsFlag)
{
	GameSceneOptions options;
	options.playerKingdom = GetParam().kingdom;
	Start(options);

	auto *banner = engine->FindObjectOfType<KingdomBanner>();
	ASSERT_NE(banner, nullptr);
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
		Hud().UpdateHUD();
		const std::string forecast = Hud().nextPopulation->text.Get();
		const std::int32_t before = game.Population;
		engine->FindObjectOfType<TimerPanel>()->RiseNewDay();
		EXPECT_EQ(forecast, HudInfoManager::Signed(game.Population - before)) << "day " << day;
	}
}

INSTANTIATE_TEST_SUITE_P(Events, PopulationForecast,
	testing::Values(std::vector<std::string>{}, std::vector<std::string>{"Plague"},
		std::vector<std::string>{"Plague", "Pilgrims", "BountifulHarvest"}));

} // namespace
