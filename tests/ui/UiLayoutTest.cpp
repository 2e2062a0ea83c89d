#include "map/MapWorld.h"

#include "ShippedContent.h"

#include "core/HudInfoManager.h"
#include "i18n/TranslationManager.h"
#include "ui/PropertyWindow.h"
#include "ui/PropertyWindowTemplate.h"
#include "ui/TopBar.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace {

const std::filesystem::path content = FB_CONTENT_DIR;

class UiLayoutTest : public MapWorld {
protected:
	UiLayoutTest() { TranslationManager::ResetLanguage(); }
	~UiLayoutTest() override { TranslationManager::ResetLanguage(); }
};

TEST_F(UiLayoutTest, BadDataIsReportedWithItsPlaceAndSkipped)
{
	platform::LogCapture log;
	auto layout = UiLayout::Parse(R"({"root": {"name": "Root", "size": [10, 20], "colour": 3,
		"children": [{"name": "Label", "text": {"color": "red", "fontSize": "big"}}, 7]}})", "test.json");

	EXPECT_TRUE(log.Contains("test.json: root.colour: unknown key"));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].text.color: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not \"red\""));
	EXPECT_TRUE(log.Contains("test.json: root.children[0].text.fontSize: must be a number, not \"big\""));
	EXPECT_TRUE(log.Contains("test.json: root.children[1]: must be an object, not 7"));
	ASSERT_EQ(layout.root.children.size(), 2u);
	EXPECT_EQ(layout.root.children[0].text->fontSize, 32);

	auto &root = Create("Root");
	TextCatalog none;
	layout.Build(root, none);
	EXPECT_EQ(root.GetComponent<platform::RectTransform>()->sizeDelta, (platform::Vector2{10, 20}));
	EXPECT_NE(UiLayout::Find(root, "Label")->GetComponent<platform::Text>(), nullptr);
}

TEST_F(UiLayoutTest, AMissingOrBrokenFileGivesAnEmptyScreen)
{
	platform::LogCapture log;
	EXPECT_TRUE(UiLayout::Load(dataFolder / "none.json").root.children.empty());
	EXPECT_TRUE(UiLayout::Parse("{ not json", "broken.json").root.children.empty());
	EXPECT_EQ(log.Lines().size(), 2u);
}

void CollectPictures(const UiLayout::Node &node, std::vector<std::string> &pictures)
{
	if(node.image && !node.image->picture.empty())
		pictures.push_back(node.image->picture);
	for(const auto &child : node.children)
		CollectPictures(child, pictures);
}

TEST_F(UiLayoutTest, TheShippedLayoutsNameOnlyPicturesThatExist)
{
	for(const char *file : {"top-bar.json", "property-window.json"}) {
		platform::LogCapture log;
		std::vector<std::string> pictures;
		CollectPictures(UiLayout::Load(content / "ui" / file).root, pictures);
		EXPECT_TRUE(log.Lines().empty()) << file << ": " << log.Lines().front().text;
		EXPECT_GE(pictures.size(), 4u) << file;
		for(const auto &picture : pictures)
			EXPECT_TRUE(std::filesystem::exists(content.parent_path() / "assets" / picture)) << file << ": " << picture;
	}
}

TEST_F(UiLayoutTest, TheShippedTopBarBindsEveryLabelAndTheDayBar)
{
	platform::LogCapture log;
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	auto parts = TopBar::Build(canvas, ShippedContent().topBar, ShippedContent().texts);
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
	ASSERT_NE(parts.hud, nullptr);
	ASSERT_NE(parts.dayBar, nullptr);
	for(auto *label : {&parts.hud->currentDate, &parts.hud->currentHappiness, &parts.hud->currentPopulation,
			&parts.hud->currentRiq, &parts.hud->nextRiq, &parts.hud->currentCon, &parts.hud->nextCon,
			&parts.hud->currentAli, &parts.hud->nextAli})
		EXPECT_TRUE(*label);
}

// The shipped window through its real buttons: a press and release on the
// upgrade button pays the exact price, on the give-up button gives the
// property up, and in English the fixed texts read English.
TEST_F(UiLayoutTest, TheShippedWindowsButtonsUpgradeAndGiveUp)
{
	platform::LogCapture log;
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	registry->canvasParent = &canvas;
	registry->propertyWindowTemplate = PropertyWindowTemplate::Make(ShippedContent().propertyWindow, ShippedContent().texts);
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

	auto &village = Add("Village", Kingdom::Blue, PropertyType::Village, true);
	village.portugueseTitle = "Vila", village.englishTitle = "Village";
	village.goldToLevel2 = 150, village.foodToLevel2 = 50, village.buildingToLevel2 = 100;
	village.goldToLevel3 = 300, village.foodToLevel3 = 100, village.buildingToLevel3 = 200;
	game->Gold = 150, game->Food = 50, game->Building = 100;
	Frames(1);
	TranslationManager::ChangeLanguage();
	auto *window = PropertyWindow::ShowFor(village);
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 0);
	Frames(40);

	auto press = [&](const char *name) {
		auto centre = UiLayout::Find(window->gameObject(), name)->GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		engine->Input().PointerUp(0, centre);
		Frames(3);
	};
	EXPECT_EQ(UiLayout::Find(window->gameObject(), "upgradeLabel")->GetComponent<platform::Text>()->text, "Upgrade");
	EXPECT_EQ(window->propertyName->text, "Village");

	EXPECT_TRUE(window->upgradeButton->IsInteractable());
	press("upgradeButton");
	EXPECT_EQ(village.Level(), Level::Level2);
	EXPECT_EQ(game->Gold, 0);
	EXPECT_EQ(game->Food, 0);
	EXPECT_EQ(game->Building, 0);
	// The stocks are empty now: the button says so and a press does nothing.
	EXPECT_FALSE(window->upgradeButton->IsInteractable());
	EXPECT_LT(window->upgradeButton->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 1);
	press("upgradeButton");
	EXPECT_EQ(village.Level(), Level::Level2);

	press("giveUpButton");
	EXPECT_FALSE(village.dominated);
	EXPECT_FALSE(window->Closing());
	EXPECT_EQ(log.Count(platform::Log::Level::Plain, "Give Up"), 1);
}

// "Nível 2", not "2 Nível": the word stands left of the number on one line.
TEST_F(UiLayoutTest, TheShippedWindowReadsTheLevelWordFirst)
{
	auto &canvas = Create("Canvas");
	canvas.AddComponent<platform::Canvas>();
	registry->canvasParent = &canvas;
	registry->propertyWindowTemplate = PropertyWindowTemplate::Make(ShippedContent().propertyWindow, ShippedContent().texts);
	auto &village = Add("Village", Kingdom::Blue, PropertyType::Village, true);
	village.SetLevel(Level::Level2);
	Frames(1);
	for(const char *word : {"Nível", "Level"}) {
		auto *window = PropertyWindow::ShowFor(village);
		ASSERT_NE(window, nullptr);
		auto rect = [&](const char *name) {
			return UiLayout::Find(window->gameObject(), name)->GetComponent<platform::RectTransform>()->ScreenRect();
		};
		EXPECT_EQ(UiLayout::Find(window->gameObject(), "levelCaption")->GetComponent<platform::Text>()->text, word);
		EXPECT_EQ(window->propertyLevel->text, "2");
		auto caption = rect("levelCaption"), number = rect("propertyLevel");
		EXPECT_LE(caption.x + caption.width, number.x) << word;
		EXPECT_LT(std::abs(caption.Center().y - number.Center().y), number.height / 2) << word;
		TranslationManager::ChangeLanguage();
	}
}

// The top bar and the window (its production and its price) show the three
// resources left to right in one order, each with the same picture.
TEST_F(UiLayoutTest, TheShippedScreensShowTheResourcesInOneOrderWithTheSameIcons)
{
	struct Row {
		const char *file, *prefix;
	};
	auto find = [](const UiLayout::Node &node, const std::string &name, auto &self) -> const UiLayout::Node * {
		if(node.name == name)
			return &node;
		for(const auto &child : node.children)
			if(const auto *found = self(child, name, self))
				return found;
		return nullptr;
	};
	std::vector<std::string> expected;
	for(Row row : {Row{"top-bar.json", ""}, Row{"property-window.json", ""}, Row{"property-window.json", "price"}}) {
		auto layout = UiLayout::Load(content / "ui" / row.file);
		std::vector<std::pair<float, std::string>> icons;
		for(const char *resource : {"gold", "building", "food"}) {
			std::string name = row.prefix[0] ? std::string(row.prefix) + char(std::toupper(resource[0])) + (resource + 1) + "Icon"
											 : std::string(resource) + "Icon";
			const auto *node = find(layout.root, name, find);
			ASSERT_NE(node, nullptr) << row.file << ": " << name;
			ASSERT_TRUE(node->image) << name;
			icons.emplace_back(node->position.x, node->image->picture);
		}
		std::sort(icons.begin(), icons.end());
		std::vector<std::string> pictures;
		for(const auto &icon : icons)
			pictures.push_back(icon.second);
		if(expected.empty())
			expected = pictures;
		EXPECT_EQ(pictures, expected) << row.file << " " << row.prefix;
	}
}

} // namespace
