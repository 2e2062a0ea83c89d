/*
 * Checks how a property list's boxes show, upgrade and give up the player's holdings. The fixture
 * builds a small map, fills the farm with known outputs and prices, and lets the panel create its
 * rows from a template made in code. Each test then calls a box's methods directly, steps time
 * with Frames, and compares labels, row height, stocks and sound counts. Effects on the property
 * and the stocks are expected inside the call itself, while the unfolding, the punch, the
 * shrinking and the rebuilt list need frames to pass.
 */
#include "FadingButton.h"
#include "ShippedContent.h"
#include "scenes/AudioEntries.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "map/MapWorld.h"

#include "audio/AudioPlayer.h"
#include "i18n/TranslationManager.h"
#include "map/StartingKingdomController.h"
#include "ui/ListRows.h"
#include "ui/PropertyBox.h"
#include "ui/PropertyPanel.h"
#include "ui/UiStates.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both paths have to stay the ones the shipped audio files start. With a stale path the tests that
// expect zero starts would still pass and prove nothing.
constexpr const char *UpgradeSound = "event:/ui/upgrade";
constexpr const char *UnfoldSound = "event:/ui/open upgrade panel";

// A held castle, farm and village with the shipped sounds, and a property
// list whose boxes carry every label, closed as the shipped template makes them.
class PropertyBoxTest : public MapWorld {
protected:
	PropertyBoxTest()
	{
		// The language is reached through a static call, not through this fixture's objects, so it
		// is put back first: the expected "Quinta" and "nivel 2" hold only in Portuguese.
		TranslationManager::ResetLanguage();
		engine->Audio().SetProject(
			platform::AudioProject::Load(std::filesystem::path(FB_CONTENT_DIR) / "audio" / "project.json"));
		Create("Audio Player").AddComponent<AudioPlayer>().audios
			= AudioEntries::Load(std::filesystem::path(FB_CONTENT_DIR) / "audio" / "audio-player.json");
		registry->FarmLevel2 = "farm-2";
		registry->FarmLevel3 = "farm-3";
		// The last argument decides whether the property is held. Foreign passes false, so it is
		// on the map but must get no row.
		castle = &Add("Castle", Kingdom::Blue, PropertyType::Castle, true);
		farm = &Add("Farm", Kingdom::Blue, PropertyType::Farm, true);
		Add("Foreign", Kingdom::Red, PropertyType::Village, false);
		village = &Add("Village", Kingdom::Blue, PropertyType::Village, true);
		Link(*farm, *village);
		farm->portugueseTitle = "Quinta";
		farm->englishTitle = "Farm";
		// The values differ from one another within a level, so a label filled from the wrong
		// field shows up as a wrong number.
		farm->goldLevel2 = 12, farm->foodLevel2 = 30, farm->buildingLevel2 = 3, farm->soldierLevel2 = 2;
		farm->goldLevel3 = 20, farm->foodLevel3 = 55, farm->buildingLevel3 = 6, farm->soldierLevel3 = 4;
		farm->goldToLevel2 = 300, farm->foodToLevel2 = 100, farm->buildingToLevel2 = 250;
		farm->goldToLevel3 = 600, farm->foodToLevel3 = 200, farm->buildingToLevel3 = 500;
		farm->happiness = 47.5f;

		auto &page = Create("PropertyPanel");
		page.AddComponent<platform::RectTransform>();
		panel = &page.AddComponent<PropertyPanel>();
		container = &Create("rows", &page);
		panel->root = container;
		// The template is a name and a builder run for each row, so every box owns its labels and
		// buttons. The lambdas inside capture the row by reference and are used only while the
		// builder runs.
		panel->boxTemplate = {"PropertyBox", [](platform::GameObject &row) {
			row.AddComponent<platform::RectTransform>().sizeDelta = {640, PropertyBox::ClosedHeight};
			auto &box = row.AddComponent<PropertyBox>();
			auto label = [&row](const char *name) {
				return &row.engine().CreateObject(name, &row).AddComponent<platform::Text>();
			};
			box.icon = &row.engine().CreateObject("icon", &row).AddComponent<platform::Image>();
			box.title = label("title");
			box.gold = label("gold"), box.building = label("building"), box.food = label("food");
			box.happiness = label("happiness"), box.soldier = label("soldier");
			auto &upgradePanel = row.engine().CreateObject("upgradePanel", &row);
			// Starts switched off to agree with the closed height given to the row above.
			upgradePanel.SetActive(false);
			box.upgradePanel = &upgradePanel;
			box.upgradeBuilding = label("upgradeBuilding"), box.upgradeGold = label("upgradeGold");
			box.upgradeFood = label("upgradeFood"), box.upgradeSoldier = label("upgradeSoldier");
			box.upgradeHappiness = label("upgradeHappiness");
			box.buildingCost = label("buildingCost"), box.goldCost = label("goldCost"), box.foodCost = label("foodCost");
			box.nextLevelText = label("nextLevelText");
			box.silhouetteIcon = &row.engine().CreateObject("silhouetteIcon", &row).AddComponent<platform::Image>();
			auto button = [&row](const char *name) { return FadingButton(row, name); };
			box.upgradeButton = button("upgradeButton");
			box.giveUpButton = button("giveUpButton");
		}};
		Frames(1);
		// The rows come from here, so the levels, titles and prices above are set beforehand.
		panel->PrepareContent();
		Frames(1);
	}

	std::vector<PropertyBox *> Boxes() const
	{
		std::vector<PropertyBox *> boxes;
		// A rebuild can leave old rows among the children for a while. Skipping the destroyed and
		// inactive ones keeps counts and order to the rows on show.
		for(const auto &child : container->Children())
			if(!child->IsDestroyed() && child->ActiveSelf())
				boxes.push_back(child->GetComponent<PropertyBox>());
		return boxes;
	}
	// The reference lasts only as long as the row. After a give-up has rebuilt the list, look the
	// box up again. A property without a row throws, which fails the test at once.
	PropertyBox &BoxOf(const Property &property) const
	{
		for(auto *box : Boxes())
			if(box->GetProperty() == &property)
				return *box;
		throw std::runtime_error("no box for " + property.gameObject().Name());
	}
	static float Height(const PropertyBox &box)
	{
		return box.gameObject().GetComponent<platform::RectTransform>()->sizeDelta->y;
	}
	platform::NullAudioBackend &Journal() { return *engine->Audio().Journal(); }
	// The order is gold, food, building; expected vectors must follow it.
	std::vector<std::int32_t> Stocks() const { return {game->Gold, game->Food, game->Building}; }

	Property *castle = nullptr, *farm = nullptr, *village = nullptr;
	PropertyPanel *panel = nullptr;
	platform::GameObject *container = nullptr;
};

TEST_F(PropertyBoxTest, OneClosedBoxPerHeldPropertyInRegistryOrder)
{
	std::vector<Property *> shown;
	for(auto *box : Boxes()) {
		shown.push_back(box->GetProperty());
		EXPECT_FALSE(box->IsUpgradePanelOpen());
		EXPECT_FLOAT_EQ(Height(*box), PropertyBox::ClosedHeight);
	}
	// Foreign was added between farm and village, so this also shows that an unheld property
	// leaves no gap.
	EXPECT_EQ(shown, (std::vector<Property *>{castle, farm, village}));
	auto &box = BoxOf(*farm);
	EXPECT_EQ(box.title->text, "Quinta");
	EXPECT_EQ(box.happiness->text, "47.5");
	EXPECT_EQ(box.soldier->text, "14");
}

TEST_F(PropertyBoxTest, UnfoldingAndFoldingTakeHalfASecondWithThePanelSwitchedAtOnce)
{
	auto &box = BoxOf(*farm);
	// No frame passes before the checks below: the panel, its labels and the sound change within
	// the call, and only the height is left to animate.
	box.OpenOrCloseUpgradePanel();
	EXPECT_TRUE(box.upgradePanel->ActiveSelf());
	EXPECT_TRUE(box.IsUpgradePanelOpen());
	EXPECT_EQ(Journal().Starts(UnfoldSound), 1);
	EXPECT_EQ(box.nextLevelText->text, "nivel 2");
	EXPECT_EQ((std::vector<std::string>{box.upgradeGold->text, box.upgradeFood->text, box.upgradeBuilding->text,
				  box.upgradeSoldier->text, box.upgradeHappiness->text}),
		(std::vector<std::string>{"12", "30", "3", "2", "47.5"}));
	EXPECT_EQ((std::vector<std::string>{box.goldCost->text, box.foodCost->text, box.buildingCost->text}),
		(std::vector<std::string>{"300", "100", "250"}));
	EXPECT_EQ(box.silhouetteIcon->picture, "farm-2");
	// A quarter of a second lands midway, strictly between the two heights. The next step brings
	// the total to 0.51 s, just past the half second, where the height must be exactly the open
	// one.
	Frames(1, 0.25f);
	EXPECT_GT(Height(box), PropertyBox::ClosedHeight);
	EXPECT_LT(Height(box), PropertyBox::OpenHeight);
	Frames(1, 0.26f);
	EXPECT_FLOAT_EQ(Height(box), PropertyBox::OpenHeight);

	box.OpenOrCloseUpgradePanel();
	EXPECT_FALSE(box.upgradePanel->ActiveSelf());
	EXPECT_FALSE(box.IsUpgradePanelOpen());
	Frames(1, 0.25f);
	EXPECT_GT(Height(box), PropertyBox::ClosedHeight);
	Frames(1, 0.26f);
	EXPECT_FLOAT_EQ(Height(box), PropertyBox::ClosedHeight);
	// Still one after the folding: closing does not start the unfold sound again.
	EXPECT_EQ(Journal().Starts(UnfoldSound), 1);
}

TEST_F(PropertyBoxTest, AnUpgradeFromLevelOnePaysPunchesAndShowsTheNextLevelAfterTheWait)
{
	auto &box = BoxOf(*farm);
	box.OpenUpgradePanel();
	box.Upgrade();
	// The stocks begin at 1000 each, and level 2 costs 300 gold, 100 food and 250 building, which
	// leaves 700, 900 and 750.
	EXPECT_EQ(Stocks(), (std::vector<std::int32_t>{700, 900, 750}));
	EXPECT_EQ(farm->Level(), Level::Level2);
	EXPECT_EQ(Journal().Starts(UpgradeSound), 1);
	// The farm is already at level 2 here, yet the label still offers "nivel 2": the box refreshes
	// only after the punch. The five frames below bring the total to 0.18 s, by when the scale is
	// back to 1 and level 3 is offered.
	Frames(1, 0.03f);
	EXPECT_NE(box.gameObject().transform.localScale->x, 1.0f); // the punch
	EXPECT_EQ(box.nextLevelText->text, "nivel 2");
	Frames(5, 0.03f);
	EXPECT_FLOAT_EQ(box.gameObject().transform.localScale->x, 1.0f);
	EXPECT_EQ(box.nextLevelText->text, "nivel 3");
	EXPECT_EQ(box.goldCost->text, "600");
	EXPECT_EQ(box.upgradeFood->text, "55");
	EXPECT_EQ(box.silhouetteIcon->picture, "farm-3");
	EXPECT_TRUE(box.IsUpgradePanelOpen());
}

// Each kind of property shows its own next level's picture; a site of its
// own (Other) shows the pictures it carries itself.
TEST_F(PropertyBoxTest, TheSilhouetteIsTheNextLevelOfThePropertysOwnType)
{
	const std::vector<std::pair<PropertyType, std::string>> kinds{{PropertyType::Castle, "castle"},
		{PropertyType::Mine, "mine"}, {PropertyType::Village, "village"}, {PropertyType::Farm, "farm"},
		{PropertyType::Forest, "forest"}, {PropertyType::quarter, "quarter"}, {PropertyType::Other, "own"}};
	registry->CastleLevel2 = "castle-2", registry->CastleLevel3 = "castle-3";
	registry->MineLevel2 = "mine-2", registry->MineLevel3 = "mine-3";
	registry->VillageLevel2 = "village-2", registry->VillageLevel3 = "village-3";
	registry->FarmLevel2 = "farm-2", registry->FarmLevel3 = "farm-3";
	registry->ForestLevel2 = "forest-2", registry->ForestLevel3 = "forest-3";
	registry->quarterLevel2 = "quarter-2", registry->quarterLevel3 = "quarter-3";
	farm->CustomLevel2 = "own-2", farm->CustomLevel3 = "own-3";
	auto &box = BoxOf(*farm);
	// Level 1 expects the "-2" picture and level 2 the "-3" one, so a mine at level 2 shows
	// "mine-3". The type is written straight to the field, so the icon is refreshed by hand.
	for(const auto &[type, picture] : kinds)
		for(Level level : {Level::Level1, Level::Level2}) {
			SCOPED_TRACE(picture + " at level " + std::to_string(static_cast<int>(level)));
			farm->type = type;
			farm->SetLevel(level);
			box.UpdateSilhouetteIcon();
			EXPECT_EQ(box.silhouetteIcon->picture, picture + (level == Level::Level1 ? "-2" : "-3"));
		}
}

// Each tap pays the level it buys: the second tap, during the first one's
// punch, pays the level-3 price, and a third finds nothing left to buy.
TEST_F(PropertyBoxTest, QuickTapsPayEachTheLevelTheyBuy)
{
	auto &box = BoxOf(*farm);
	// Two upgrades take 900 gold and leave 1100, more than either price. The third tap is
	// therefore stopped by the level and not by a lack of stocks.
	game->Gold = game->Food = game->Building = 2000;
	box.Upgrade();
	box.Upgrade();
	box.Upgrade();
	EXPECT_EQ(farm->Level(), Level::Level3);
	EXPECT_EQ(Stocks(), (std::vector<std::int32_t>{2000 - 300 - 600, 2000 - 100 - 200, 2000 - 250 - 500}));
	EXPECT_EQ(Journal().Starts(UpgradeSound), 2);
}

TEST_F(PropertyBoxTest, ReachingLevelThreeFoldsThePanelAtOnceAfterThePunch)
{
	auto &box = BoxOf(*farm);
	farm->SetLevel(Level::Level2);
	box.OpenUpgradePanel();
	// Lets the unfolding finish, so the row is at its open height before the upgrade. The four
	// frames after it make only 0.12 s, too short for an animated fold, so the closed height below
	// means the row snapped shut.
	Frames(1, 0.6f);
	box.Upgrade();
	EXPECT_TRUE(box.IsUpgradePanelOpen());
	Frames(4, 0.03f);
	EXPECT_FALSE(box.IsUpgradePanelOpen());
	EXPECT_FALSE(box.upgradePanel->ActiveSelf());
	EXPECT_FLOAT_EQ(Height(box), PropertyBox::ClosedHeight);
}

TEST_F(PropertyBoxTest, ButtonsThatDoNothing)
{
	struct Case {
		const char *name;
		Level level;
		std::int32_t gold;
		// A pointer to the method lets one loop drive different buttons with the same checks.
		void (PropertyBox::*button)();
		bool onTheCastle;
	};
	const std::vector<Case> cases{
		{"upgrade at level 3", Level::Level3, 1000, &PropertyBox::Upgrade, false},
		{"unfold at level 3", Level::Level3, 1000, &PropertyBox::OpenOrCloseUpgradePanel, false},
		{"unpayable upgrade", Level::Level1, 299, &PropertyBox::Upgrade, false},
		{"a castle's give-up", Level::Level1, 1000, &PropertyBox::GiveUp, true},
	};
	// The cases share one fixture, so each sets its level and stocks afresh. 299 gold is one short
	// of the farm's level-2 price.
	for(const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Property &property = c.onTheCastle ? *castle : *farm;
		property.SetLevel(c.level);
		game->Gold = c.gold, game->Food = game->Building = 1000;
		auto &box = BoxOf(property);
		auto before = Stocks();
		(box.*c.button)();
		// Half a second in all, so a delayed punch, shrink or rebuild would have had time to show.
		Frames(10, 0.05f);
		EXPECT_EQ(Stocks(), before);
		EXPECT_EQ(property.Level(), c.level);
		EXPECT_TRUE(property.dominated);
		EXPECT_FALSE(box.IsUpgradePanelOpen());
		EXPECT_FLOAT_EQ(box.gameObject().transform.localScale->x, 1.0f);
		EXPECT_EQ(Boxes().size(), 3u);
	}
	// The journal counts over the whole test, so these zeros cover all the cases together.
	EXPECT_EQ(Journal().Starts(UpgradeSound), 0);
	EXPECT_EQ(Journal().Starts(UnfoldSound), 0);
}

// The buttons of ButtonsThatDoNothing look it: faded and taking no press,
// and the upgrade button comes back once the stocks can pay.
TEST_F(PropertyBoxTest, ButtonsThatWouldDoNothingAreShownDisabled)
{
	struct Case {
		const char *name;
		Property *property;
		Level level;
		std::int32_t gold;
		bool canBeGivenUp;
		bool upgrade, giveUp;
	};
	// The last three flags are canBeGivenUp, then the expected upgrade and give-up states. 300
	// gold is exactly the price and is enough, 299 is not. The castle keeps its give-up button
	// disabled even with the flag true, because of its type.
	for(const Case &c : {Case{"a farm that can pay", farm, Level::Level1, 300, true, true, true},
			Case{"a farm short of gold", farm, Level::Level1, 299, true, false, true},
			Case{"a farm at level 3", farm, Level::Level3, 10000, true, false, true},
			Case{"a farm that cannot be given up", farm, Level::Level2, 10000, false, true, false},
			Case{"a castle", castle, Level::Level1, 10000, true, true, false}}) {
		SCOPED_TRACE(c.name);
		c.property->SetLevel(c.level);
		c.property->canBeAbandonedOrLostInBattle = c.canBeGivenUp;
		game->Gold = c.gold, game->Food = game->Building = 1000;
		// The buttons follow the stocks and the level on a frame, not at the moment the fields are
		// written.
		Frames(1);
		auto &box = BoxOf(*c.property);
		for(auto [button, enabled] : {std::pair{box.upgradeButton.Get(), c.upgrade},
				std::pair{box.giveUpButton.Get(), c.giveUp}}) {
			EXPECT_EQ(button->IsInteractable(), enabled) << button->gameObject().Name();
			EXPECT_EQ(button->gameObject().GetComponent<platform::CanvasGroup>()->alpha, enabled ? 1.0f : 0.45f)
				<< button->gameObject().Name();
		}
		// The farm serves several cases and the checks after the loop, so the flag is put back.
		c.property->canBeAbandonedOrLostInBattle = true;
	}
	farm->SetLevel(Level::Level1);
	game->Gold = 0;
	Frames(1);
	EXPECT_FALSE(BoxOf(*farm).upgradeButton->IsInteractable());
	game->Gold = 300; // the day's production came in
	Frames(1);
	EXPECT_TRUE(BoxOf(*farm).upgradeButton->IsInteractable());
}

TEST_F(PropertyBoxTest, AGiveUpShrinksTheBoxAndRebuildsTheListWithTheForecastRecomputed)
{
	auto &box = BoxOf(*village);
	// Opened so that the check after the rebuild means something: the farm's new row must come
	// back closed.
	BoxOf(*farm).OpenUpgradePanel();
	village->goldLevel1 = 40;
	// Takes the forecast with the village's 40 gold included. GiveUp must then recompute it
	// unaided, leaving exactly 40 less.
	game->UpdateComsumption();
	const auto forecast = game->GoldNext;
	box.GiveUp();
	EXPECT_FALSE(village->dominated);
	EXPECT_EQ(game->GoldNext, forecast - 40);
	Frames(1, 0.05f);
	// Last use of this box, as the frames below let the shrink end and the list be rebuilt without
	// it.
	EXPECT_LT(box.gameObject().transform.localScale->x, 1.0f);
	Frames(2, 0.05f);
	Frames(1);
	std::vector<Property *> shown;
	for(auto *rebuilt : Boxes()) {
		shown.push_back(rebuilt->GetProperty());
		EXPECT_FALSE(rebuilt->IsUpgradePanelOpen());
	}
	EXPECT_EQ(shown, (std::vector<Property *>{castle, farm}));
}

// The list gives up no castle, but a main property of another type that the
// kingdom started with is given up only once the player confirms it.
TEST_F(PropertyBoxTest, AStartingMainPropertyIsGivenUpOnlyOnceConfirmed)
{
	auto &canvas = Create("Question canvas");
	canvas.AddComponent<platform::RectTransform>().Stretch();
	auto &question = ConfirmationWindowBuilder::Build(canvas,
		ShippedContent().Layout(ConfirmationWindowBuilder::File), ShippedContent().texts);
	// The player's kingdom has to be the farm's own, Blue, for the farm to count as a main
	// property it started with.
	Create("Starting kingdom").AddComponent<StartingKingdomController>().SetPlayerKingdom(Kingdom::Blue);
	farm->mainProperty = true;
	Frames(1);

	BoxOf(*farm).GiveUp();
	ASSERT_TRUE(question.Asking());
	Frames(4, 0.05f);
	// 0.2 s is as long as a give-up takes to rebuild the list in the other tests, so three boxes
	// here mean nothing was given up while the question stood open.
	EXPECT_TRUE(farm->dominated);
	EXPECT_EQ(Boxes().size(), 3u);
	question.Cancel();
	Frames(4, 0.05f);
	EXPECT_TRUE(farm->dominated);

	BoxOf(*farm).GiveUp();
	question.Confirm();
	// The farm is lost within Confirm, before any frame; only the list needs the following 0.2 s
	// to catch up.
	EXPECT_FALSE(farm->dominated);
	Frames(4, 0.05f);
	std::vector<Property *> shown;
	for(auto *rebuilt : Boxes())
		shown.push_back(rebuilt->GetProperty());
	EXPECT_EQ(shown, (std::vector<Property *>{castle, village}));
}

TEST_F(PropertyBoxTest, ARefusedGiveUpStillShrinksAndTheRebuiltListShowsThePropertyAgain)
{
	farm->canBeAbandonedOrLostInBattle = false;
	auto &box = BoxOf(*farm);
	// A Ref reads as null once its object is destroyed, while the plain reference would dangle.
	// The null below proves the row was replaced and not merely scaled back.
	platform::Ref<platform::GameObject> old = &box.gameObject();
	box.GiveUp();
	EXPECT_TRUE(farm->dominated);
	Frames(1, 0.05f);
	EXPECT_LT(box.gameObject().transform.localScale->x, 1.0f);
	Frames(3, 0.05f);
	EXPECT_EQ(old.Get(), nullptr);
	std::vector<Property *> shown;
	for(auto *rebuilt : Boxes())
		shown.push_back(rebuilt->GetProperty());
	EXPECT_EQ(shown, (std::vector<Property *>{castle, farm, village}));
}

} // namespace
