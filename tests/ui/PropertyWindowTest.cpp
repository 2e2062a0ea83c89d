/*
 * Drives the property window in a small map world: opening and fading, upgrading, giving up,
 * closing on touches, and the tap on the map that leads to it. Tests set the farm and the stocks,
 * open a window through PropertyWindow::ShowFor, then call its methods or feed pointer events.
 * Frames advances time, so a check placed before it sees what a call did at once, and one placed
 * after it sees what the window picks up frame by frame. The log, the audio journal and the
 * fixture's own journal count effects that leave no other trace.
 */
#include "FadingButton.h"
#include "ShippedContent.h"
#include "scenes/AudioEntries.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "map/MapWorld.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "core/HudInfoManager.h"
#include "i18n/TranslationManager.h"
#include "map/StartingKingdomController.h"
#include "ui/PropertyWindow.h"
#include "ui/UiStates.h"

#include "platform/Log.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace {

// Writes into the test's journal when its object is destroyed.
class DestructionWitness : public platform::Component {
public:
	// Keeps a reference, not a copy, so the journal must outlive every object that carries a
	// witness.
	explicit DestructionWitness(std::vector<std::string> &journal) : journal(journal) {}
	void OnDestroy() override { journal.push_back("destroyed"); }
	std::vector<std::string> &journal;
};

// A realm with one held farm and a window template whose rectangle is
// (160, 490)-(560, 790) on the reference screen, with the shipped sounds.
class PropertyWindowTest : public MapWorld {
protected:
	PropertyWindowTest()
	{
		// Upgrades() counts starts of a named event in the audio journal, so the project that
		// defines the events is loaded before any window opens.
		engine->Audio().SetProject(platform::AudioProject::Load(std::filesystem::path(FB_CONTENT_DIR) / "audio" / "project.json"));
		auto &audioObject = Create("Audio Player");
		audioObject.AddComponent<AudioPlayer>().audios
			= AudioEntries::Load(std::filesystem::path(FB_CONTENT_DIR) / "audio" / "audio-player.json");

		auto &canvas = Create("Canvas");
		canvas.AddComponent<platform::Canvas>();
		registry->canvasParent = &canvas;
		// The template is a name and a function that builds the window on the root it is given.
		// Each window therefore gets its own labels, buttons and witness, and several can be open
		// at once.
		registry->propertyWindowTemplate = {"PropertyWindow", [this](platform::GameObject &root) {
			root.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
			// Fully transparent from the start, so that the window has something to fade in from.
			root.AddComponent<platform::CanvasGroup>().alpha = 0;
			root.AddComponent<platform::Image>();
			root.AddComponent<DestructionWitness>(journal);
			auto &window = root.AddComponent<PropertyWindow>();
			auto label = [&root](const char *name) {
				return &root.engine().CreateObject(name, &root).AddComponent<platform::Text>();
			};
			window.propertyName = label("Title");
			window.propertyLevel = label("Level");
			window.riqResource = label("Gold");
			window.aliResource = label("Food");
			window.conResource = label("Building");
			window.icon = &root.engine().CreateObject("Icon", &root).AddComponent<platform::Image>();
			window.priceRow = &root.engine().CreateObject("Price", &root);
			window.highestLevel = &root.engine().CreateObject("Highest level", &root);
			window.riqPrice = label("Gold price");
			window.aliPrice = label("Food price");
			window.conPrice = label("Building price");
			auto button = [&root](const char *name) { return FadingButton(root, name); };
			window.upgradeButton = button("Upgrade");
			window.giveUpButton = button("Give up");
			window.titleBand = &root.engine().CreateObject("Band", &root).AddComponent<platform::Image>();
			window.ownerEmblem = &root.engine().CreateObject("Owner emblem", &root).AddComponent<platform::Image>();
			window.ownerName = label("Owner");
			window.garrison = label("Garrison");
			// Portuguese first, then English. Only Blue gets names, so a test that reads the
			// owner's name needs a property of Blue's.
			window.kingdomNames.names[static_cast<std::size_t>(Kingdom::Blue)] = {"Reino Azul", "Blue Kingdom"};
		}};
		registry->BlueEmblem = "map/emblem-blue.svg";
		registry->RedEmblem = "map/emblem-red.svg";

		farm = &Add("Farm", Kingdom::Blue, PropertyType::Farm, true, {0, 0, 0});
		farm->portugueseTitle = "Fazenda do Vale";
		farm->englishTitle = "Valley Farm";
		// Every level has its own figures, so a label tells which level it was filled from: food
		// 20, 35 or 50 stands for level 1, 2 or 3. The negative and zero building values cover
		// production that costs or yields nothing.
		farm->goldLevel1 = 1, farm->foodLevel1 = 20, farm->buildingLevel1 = -2;
		farm->goldLevel2 = 3, farm->foodLevel2 = 35, farm->buildingLevel2 = 0;
		farm->goldLevel3 = 6, farm->foodLevel3 = 50, farm->buildingLevel3 = 4;
		farm->goldToLevel2 = 300, farm->foodToLevel2 = 120, farm->buildingToLevel2 = 200;
		// The property takes the taps of this box once it starts.
		farm->gameObject().AddComponent<platform::MapTapTarget>().size = {1, 1};
		// The language outlives a single test, so it is reset here and again in the destructor.
		// Without that, the test that switches to English could change the titles the others
		// expect.
		TranslationManager::ResetLanguage();
		Frames(1);
	}
	~PropertyWindowTest() override { TranslationManager::ResetLanguage(); }

	PropertyWindow &Open(Property &property)
	{
		auto *window = PropertyWindow::ShowFor(property);
		EXPECT_NE(window, nullptr);
		return *window;
	}
	// Counts from the start of the test and is never cleared, so in a loop a 0 covers all the
	// rounds so far.
	int Upgrades() { return engine->Audio().Journal()->Starts("event:/ui/upgrade"); }
	// Looks only for the witness's word, so other entries in the journal do not disturb the count.
	int Destructions() { return static_cast<int>(std::count(journal.begin(), journal.end(), "destroyed")); }

	Property *farm = nullptr;
};

TEST_F(PropertyWindowTest, OpensTransparentFadesInAndShowsTheProperty)
{
	auto &window = Open(*farm);
	auto *group = window.gameObject().GetComponent<platform::CanvasGroup>();
	EXPECT_EQ(window.gameObject().Parent(), registry->canvasParent.Get());
	// Read before any frame has run: the window must not flash up opaque on the frame it opens.
	EXPECT_EQ(group->alpha, 0);
	Frames(40);
	EXPECT_FLOAT_EQ(group->alpha, 1);

	EXPECT_EQ(window.propertyName->text, "Fazenda do Vale");
	EXPECT_EQ(window.propertyLevel->text, "1");
	EXPECT_EQ(window.riqResource->text, "1");
	EXPECT_EQ(window.aliResource->text, "20");
	EXPECT_EQ(window.conResource->text, "-2");
	EXPECT_EQ(window.icon->picture, Picture(*farm).sprite);

	TranslationManager::ChangeLanguage();
	// Called directly, so the title is read again in the new language without waiting for a frame.
	window.UpdatePropertyInfo();
	EXPECT_EQ(window.propertyName->text, "Valley Farm");
}

TEST_F(PropertyWindowTest, AnUpgradePaysTheExactPriceAndShowsTheNewLevel)
{
	// Exactly the price to level 2. A stock equal to the price is enough, and paying leaves 0 in
	// all three.
	game->Gold = 300, game->Food = 120, game->Building = 200;
	auto &window = Open(*farm);
	// Starts after the window is open, so only lines logged by the upgrade itself are counted.
	platform::LogCapture log;

	window.UpgradeProperty();

	EXPECT_EQ(game->Gold, 0);
	EXPECT_EQ(game->Food, 0);
	EXPECT_EQ(game->Building, 0);
	EXPECT_EQ(farm->Level(), Level::Level2);
	// No frame has run since the upgrade: the labels are refreshed within the call.
	EXPECT_EQ(window.propertyLevel->text, "2");
	EXPECT_EQ(window.aliResource->text, "35");
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Upgraded"), 1);
	EXPECT_EQ(Upgrades(), 1);
	Frames(2);
	EXPECT_FALSE(window.Closing());
}

TEST_F(PropertyWindowTest, AnUpgradeOneUnitShortOfAnyStockChangesNothing)
{
	struct Stocks {
		std::int32_t gold, food, building;
	};
	// Each round is one unit short in one stock and exact in the other two, so a check that
	// skipped one of the three would let its round through. A refusal must also take nothing from
	// the stocks that do suffice.
	for(Stocks stocks : {Stocks{299, 120, 200}, Stocks{300, 119, 200}, Stocks{300, 120, 199}}) {
		game->Gold = stocks.gold, game->Food = stocks.food, game->Building = stocks.building;
		auto &window = Open(*farm);
		platform::LogCapture log;

		window.UpgradeProperty();

		EXPECT_EQ(game->Gold, stocks.gold);
		EXPECT_EQ(game->Food, stocks.food);
		EXPECT_EQ(game->Building, stocks.building);
		EXPECT_EQ(farm->Level(), Level::Level1);
		EXPECT_EQ(window.propertyLevel->text, "1");
		EXPECT_TRUE(log.Lines().empty());
		EXPECT_EQ(Upgrades(), 0);
	}
}

TEST_F(PropertyWindowTest, TheLastLevelAndOddLevelsShowTheLastProductionAndCannotBeUpgraded)
{
	// 3 is the last level; 0 and 7 lie outside the three that have figures. The level label shows
	// the raw number, while production falls back to that of level 3: food 50, building 4.
	for(int level : {3, 0, 7}) {
		farm->SetLevel(static_cast<Level>(level));
		auto &window = Open(*farm);
		EXPECT_EQ(window.propertyLevel->text, std::to_string(level));
		EXPECT_EQ(window.aliResource->text, "50");
		EXPECT_EQ(window.conResource->text, "4");

		window.UpgradeProperty();
		// Nothing here sets the gold, so 1000 is what the world begins with. That is above the 300
		// to level 2, so lack of gold is not what stops the upgrade.
		EXPECT_EQ(game->Gold, 1000);
		EXPECT_EQ(static_cast<int>(farm->Level()), level);
		EXPECT_EQ(Upgrades(), 0);
	}
}

// The button shows that a press would do nothing, and changes as soon as
// the stocks do.
TEST_F(PropertyWindowTest, TheUpgradeButtonIsDisabledWhereAnUpgradeWouldDoNothing)
{
	struct Case {
		const char *name;
		bool held;
		Level level;
		std::int32_t gold;
		bool enabled;
	};
	// Each disabled case breaks one condition only. The last two have 10000 gold, so the level or
	// the ownership must be the reason, not the price.
	for(Case c : {Case{"held, paid", true, Level::Level1, 300, true}, Case{"short of gold", true, Level::Level1, 299, false},
			Case{"highest level", true, Level::Level3, 10000, false}, Case{"not held", false, Level::Level1, 10000, false}}) {
		// The farm and the stocks are set before the window opens, because the button is checked
		// with no frame in between: its state must be right from the moment it appears.
		farm->dominated = c.held;
		farm->SetLevel(c.level);
		game->Gold = c.gold, game->Food = 1000, game->Building = 1000;
		auto &window = Open(*farm);
		// This is the button's own group, not the window's: dimming one button must leave the rest
		// of the window alone.
		auto *group = window.upgradeButton->gameObject().GetComponent<platform::CanvasGroup>();
		EXPECT_EQ(window.upgradeButton->IsInteractable(), c.enabled) << c.name;
		EXPECT_EQ(group->alpha, c.enabled ? 1.0f : 0.45f) << c.name;
		EXPECT_EQ(window.CanUpgrade(), c.enabled) << c.name;
	}
	farm->dominated = true;
	farm->SetLevel(Level::Level1);
	game->Gold = 0;
	auto &window = Open(*farm);
	EXPECT_FALSE(window.upgradeButton->IsInteractable());
	game->Gold = 300; // the day's production came in
	Frames(1);
	EXPECT_TRUE(window.upgradeButton->IsInteractable());
}

TEST_F(PropertyWindowTest, TheGiveUpButtonIsDisabledWhereAGiveUpWouldDoNothing)
{
	struct Case {
		const char *name;
		bool held;
		bool canBeGivenUp;
		bool enabled;
	};
	// Both conditions are needed: the property is held, and it allows being given up. Each
	// disabled case lacks one of them.
	for(Case c : {Case{"held", true, true, true}, Case{"not held", false, true, false},
			Case{"cannot be given up", true, false, false}}) {
		farm->dominated = c.held;
		farm->canBeAbandonedOrLostInBattle = c.canBeGivenUp;
		auto &window = Open(*farm);
		auto *group = window.giveUpButton->gameObject().GetComponent<platform::CanvasGroup>();
		EXPECT_EQ(window.giveUpButton->IsInteractable(), c.enabled) << c.name;
		EXPECT_EQ(group->alpha, c.enabled ? 1.0f : 0.45f) << c.name;
		EXPECT_EQ(window.CanGiveUp(), c.enabled) << c.name;
	}
	// The last case left the farm impossible to give up, so both flags are restored before a
	// give-up that has to succeed.
	farm->dominated = true;
	farm->canBeAbandonedOrLostInBattle = true;
	auto &window = Open(*farm);
	window.GiveUpProperty();
	Frames(1);
	EXPECT_FALSE(window.giveUpButton->IsInteractable()) << "given up, it is no longer the player's";
}

TEST_F(PropertyWindowTest, ShowsThePriceOfTheNextLevelWithTheShortPartsMarked)
{
	// Only food is short, 100 against 120. The label still shows the whole price, 120 and not the
	// missing 20; the colour alone marks the shortage.
	game->Gold = 1000, game->Food = 100, game->Building = 1000;
	auto &window = Open(*farm);
	EXPECT_TRUE(window.priceRow->ActiveSelf());
	EXPECT_FALSE(window.highestLevel->ActiveSelf());
	EXPECT_EQ(window.riqPrice->text, "300");
	EXPECT_EQ(window.aliPrice->text, "120");
	EXPECT_EQ(window.conPrice->text, "200");
	EXPECT_EQ(window.riqPrice->color, window.priceColor);
	EXPECT_EQ(window.aliPrice->color, window.shortColor);

	// Now equal to the price, which counts as enough, so the mark goes on the next frame.
	game->Food = 120;
	Frames(1);
	EXPECT_EQ(window.aliPrice->color, window.priceColor);

	farm->SetLevel(Level::Level3);
	window.UpdatePropertyInfo();
	EXPECT_FALSE(window.priceRow->ActiveSelf());
	EXPECT_TRUE(window.highestLevel->ActiveSelf());
}

// Whoever plays, the window says whose the property is, in the owner's
// colour, and how many soldiers hold it, as they change.
TEST_F(PropertyWindowTest, AnEnemysPropertyShowsItsOwnerItsColourAndItsGarrison)
{
	auto &enemy = Add("Enemy farm", Kingdom::Blue, PropertyType::Farm, false);
	Frames(1);
	enemy.SetSoldiers(SoldierType::InProperty, 23);
	// The expected values are the same in both rounds: they follow the owner, Blue, whether the
	// player is Blue or not.
	for(Kingdom player : {Kingdom::Red, Kingdom::Blue}) {
		StartingKingdomController::Instance().SetPlayerKingdom(player);
		auto &window = Open(enemy);
		EXPECT_EQ(window.titleBand->color, *registry->OutlineOf(Kingdom::Blue));
		EXPECT_EQ(window.ownerEmblem->picture.Get(), "map/emblem-blue.svg");
		EXPECT_EQ(window.ownerName->text.Get(), "Reino Azul");
		EXPECT_EQ(window.garrison->text.Get(), "23");
		enemy.SetSoldiers(SoldierType::InProperty, 9);
		Frames(1);
		EXPECT_EQ(window.garrison->text.Get(), "9");
		// Puts the garrison back for the next round, which again expects 23 on opening.
		enemy.SetSoldiers(SoldierType::InProperty, 23);
	}
}

TEST_F(PropertyWindowTest, AFingerHeldOutsideClosesTheWindowOnceAtTheTimeOfTheFirstFrame)
{
	auto &window = Open(*farm);
	// Closing takes this long too. With frames of 0.125 s it lasts exactly four, and as both
	// numbers are exact in binary the sum reaches 0.5 with no rounding.
	window.timeToAppear = 0.5f;
	Frames(8, 0.125f);
	auto &input = platform::Input::Current();

	// Left of 160 and outside 490 to 790, so outside the window on both axes.
	input.PointerDown(1, {100, 100});
	Frames(1, 0.125f);
	EXPECT_TRUE(window.Closing());
	EXPECT_FALSE(window.gameObject().GetComponent<platform::CanvasGroup>()->interactable);
	// Still held, and dragged: every frame sees it outside again.
	for(int frame = 1; frame < 4; ++frame) {
		input.PointerMove(1, {100, 100 + 10.0f * static_cast<float>(frame)});
		Frames(1, 0.125f);
	}
	// The first frame began the closing and three more make 0.375 s, still short of 0.5. The next
	// frame completes it. If each frame with the finger outside began the closing anew, the window
	// would still be there after that one.
	EXPECT_EQ(Destructions(), 0);
	Frames(1, 0.125f);
	EXPECT_EQ(Destructions(), 1);
	Frames(8, 0.125f);
	EXPECT_EQ(Destructions(), 1);
	EXPECT_EQ(engine->FindObjectOfType<PropertyWindow>(), nullptr);
}

TEST_F(PropertyWindowTest, TouchesInsideOrTwoAtOnceLeaveTheWindowOpen)
{
	auto &window = Open(*farm);
	Frames(1);
	auto &input = platform::Input::Current();

	// The centre of the window. Neither resting there nor lifting the finger there may close it.
	input.PointerDown(0, {360, 640});
	Frames(3);
	input.PointerUp(0, {360, 640});
	Frames(2);
	EXPECT_FALSE(window.Closing());

	// The second finger lands outside while the first rests inside, then the
	// first leaves the window too: with two fingers down nothing counts.
	input.PointerDown(1, {360, 640});
	Frames(1);
	input.PointerDown(2, {700, 1260});
	Frames(2);
	input.PointerMove(1, {20, 20});
	Frames(2);
	EXPECT_FALSE(window.Closing());
}

TEST_F(PropertyWindowTest, AGiveUpRecomputesTheForecastButLeavesTheWindowAsItWas)
{
	auto &hudObject = Create("TopBar");
	auto &hud = hudObject.AddComponent<HudInfoManager>();
	hud.nextAli = &Create("Food forecast", &hudObject).AddComponent<platform::Text>();
	Frames(1);
	// The farm is the only property, so the forecast equals its level 1 food, 20, and falls to 0
	// once it is given up.
	EXPECT_EQ(hud.nextAli->text, "+20");
	auto &window = Open(*farm);
	platform::LogCapture log;

	window.GiveUpProperty();

	EXPECT_FALSE(farm->dominated);
	EXPECT_EQ(game->FoodNext, 0);
	EXPECT_EQ(hud.nextAli->text, "+0");
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Give Up"), 1);
	// The window keeps the name and production of the property it was opened for, even though the
	// farm no longer feeds the forecast.
	EXPECT_EQ(window.propertyName->text, "Fazenda do Vale");
	EXPECT_EQ(window.aliResource->text, "20");
	EXPECT_FALSE(window.Closing());

	log.Clear();
	// The farm is no longer held, so a second give-up does nothing and logs nothing.
	window.GiveUpProperty();
	EXPECT_TRUE(log.Lines().empty());
}

// Losing a castle the kingdom started with ends the game, so its give-up
// asks first, and the window waits under the question, whatever the touches;
// every other give-up stays one tap.
TEST_F(PropertyWindowTest, GivingUpAStartingCastleAsksFirstAndNoOtherGiveUpDoes)
{
	auto &canvas = Create("Question canvas");
	canvas.AddComponent<platform::Canvas>().sortingOrder = 10;
	canvas.AddComponent<platform::RectTransform>().Stretch();
	auto &question = ConfirmationWindowBuilder::Build(canvas,
		ShippedContent().Layout(ConfirmationWindowBuilder::File), ShippedContent().texts);
	Create("Starting kingdom").AddComponent<StartingKingdomController>().SetPlayerKingdom(Kingdom::Blue);
	auto &castle = Add("Castle", Kingdom::Blue, PropertyType::Castle, true, {3, 0, 0});
	castle.portugueseTitle = "Forte das Ondas";
	// Created as Red's, and a frame runs before its colour changes below. That order makes it a
	// castle Blue holds but did not start with.
	auto &won = Add("Won castle", Kingdom::Red, PropertyType::Castle, true, {-3, 0, 0});
	Frames(1);
	won.kingdom = Kingdom::Blue; // taken in battle: the player's colours, another kingdom's start
	platform::LogCapture log;

	auto &window = Open(castle);
	window.GiveUpProperty();
	ASSERT_TRUE(question.Asking());
	EXPECT_EQ(question.ShownMessage(),
		"Abandonar Forte das Ondas?\nSem este castelo o reino cai, e o jogo termina no fim do dia.");
	EXPECT_TRUE(castle.dominated);
	// Two full taps outside the window, which would close it if no question were open.
	for(int i = 0; i < 2; ++i) {
		engine->Input().PointerDown(0, {20, 20});
		Frames(1);
		engine->Input().PointerUp(0, {20, 20});
		Frames(1);
	}
	EXPECT_FALSE(window.Closing()) << "a touch on the question closed the window under it";
	question.Cancel();
	Frames(1);
	EXPECT_TRUE(castle.dominated);
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Give Up"), 0);

	// The cancelled question left nothing behind, so the same window can ask again. Confirming
	// gives the castle up within the call, with no frame needed.
	window.GiveUpProperty();
	question.Confirm();
	EXPECT_FALSE(castle.dominated);
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Give Up"), 1);

	// Each lacks one half of the rule: the farm was Blue's from the start but is no castle, and
	// the won castle was not Blue's at the start.
	for(Property *property : {farm, &won}) {
		auto &other = Open(*property);
		other.GiveUpProperty();
		EXPECT_FALSE(question.Asking()) << property->gameObject().Name();
		EXPECT_FALSE(property->dominated) << property->gameObject().Name();
	}
}

TEST_F(PropertyWindowTest, AGiveUpThePropertyRefusesChangesNothing)
{
	farm->canBeAbandonedOrLostInBattle = false;
	auto &window = Open(*farm);
	std::int32_t population = game->Population;
	platform::LogCapture log;

	window.GiveUpProperty();

	EXPECT_TRUE(farm->dominated);
	EXPECT_EQ(game->Population, population);
	EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PropertyWindowTest, WithoutATemplateATapOpensNothing)
{
	registry->propertyWindowTemplate = {};
	platform::LogCapture log;
	// ShowFor is called directly because null is the expected result here, which Open would report
	// as a failure.
	EXPECT_EQ(PropertyWindow::ShowFor(*farm), nullptr);
	EXPECT_TRUE(log.Contains("no property-window template"));
}

// The tap through the map: the release that opens a window must not be
// taken for a touch outside it, and a tap on another property closes the
// first window while it opens the second.
class PropertyTapTest : public PropertyWindowTest {
protected:
	PropertyTapTest()
	{
		auto &cameraObject = Create("Main Camera");
		cameraObject.AddComponent<platform::Camera>();
		cameraObject.AddComponent<CameraMovement>();
		// Joins the two ends of the path: a tap on the map raises the registry's event, and
		// ShowFor opens the window for the property it carries.
		registry->OnPropertyTapped.Subscribe<&PropertyWindow::ShowFor>();
		village = &Add("Village", Kingdom::Blue, PropertyType::Village, true, {2, 0, 0});
		village->gameObject().AddComponent<platform::MapTapTarget>().size = {1, 1};
		Frames(1);
	}

	void Tap(Property &property)
	{
		auto *camera = platform::Camera::Main();
		// Worked out anew for each tap, because an earlier tap may have moved the camera and with
		// it the property's place on the screen.
		auto point = camera->WorldToScreenPoint({property.gameObject().WorldPosition().x,
			property.gameObject().WorldPosition().y});
		platform::Input::Current().PointerDown(0, point);
		// Pressed and released before a frame runs, so the tap is complete when the map sees it.
		// The three frames after it open the window but leave the camera still in flight.
		platform::Input::Current().PointerUp(0, point);
		Frames(3);
	}

	Property *village = nullptr;
};

TEST_F(PropertyTapTest, TheTapThatOpensAWindowDoesNotCloseItAndFliesTheCameraThere)
{
	Tap(*village);
	auto windows = engine->FindObjectsOfType<PropertyWindow>();
	ASSERT_EQ(windows.size(), 1u);
	EXPECT_EQ(windows[0]->property.Get(), village);
	Frames(60);
	EXPECT_FALSE(windows[0]->Closing());
	// The village stands at x = 2, so the camera has arrived over it.
	EXPECT_NEAR(platform::Camera::Main()->Position().x, 2, 1e-4);
}

// The flight is the camera's: a property gone mid-flight neither cuts it
// short nor leaves the camera locked against the player's fingers.
TEST_F(PropertyTapTest, TheFlightOutlivesTheTappedProperty)
{
	Tap(*village);
	auto *camera = engine->FindObjectOfType<CameraMovement>();
	// Makes sure the flight is still under way; otherwise destroying the village would prove
	// nothing.
	ASSERT_FALSE(camera->CanControl());
	engine->Destroy(village->gameObject());
	Frames(60);
	EXPECT_TRUE(camera->CanControl());
	EXPECT_NEAR(platform::Camera::Main()->Position().x, 2, 1e-4);
}

TEST_F(PropertyTapTest, ATapOnAnotherPropertyClosesTheOpenWindowAndOpensItsOwn)
{
	Tap(*farm);
	// Taken while only one window exists, since afterwards a search could return either.
	auto *first = engine->FindObjectOfType<PropertyWindow>();
	Tap(*village);
	auto windows = engine->FindObjectsOfType<PropertyWindow>();
	// Both exist for a while: the first is still fading out when the second is already open.
	ASSERT_EQ(windows.size(), 2u);
	EXPECT_TRUE(first->Closing());
	// Long enough for the first window to be destroyed, so `first` must not be used from here on.
	Frames(60);
	windows = engine->FindObjectsOfType<PropertyWindow>();
	ASSERT_EQ(windows.size(), 1u);
	EXPECT_EQ(windows[0]->property.Get(), village);
}

} // namespace
