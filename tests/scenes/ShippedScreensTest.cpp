/*
 * Loads the shipped menu and game scenes, opens their screens in turn and holds each against the
 * widget tables of its builder. A test loads a scene, finds the component that owns a screen and
 * passes it with its table to ExpectBoundOnScreen, mostly from a check run by OnEveryShape. Where
 * a table fills a separate parts struct, Bound fills a new one from the built screen first. The
 * current viewport is state shared between tests: it is set before a screen is measured, and the
 * fixture's destructor puts it back. The last test compares two notices with each other instead of
 * with the screen.
 */
#include "ScreenShapes.h"
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "events/EventNotice.h"
#include "events/GameFinishedMenu.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"
#include "scenes/BattleWindowBuilder.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "scenes/EventNoticeBuilder.h"
#include "scenes/GameFinishedScreens.h"
#include "scenes/GameScene.h"
#include "scenes/HappeningWindowTemplates.h"
#include "scenes/KingdomBannerBuilder.h"
#include "scenes/ListSectionsBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/OptionsScreenBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/PropertyWindowTemplate.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneList.h"
#include "scenes/SectionsBuilder.h"
#include "scenes/SendTroopsDialogBuilder.h"
#include "scenes/TopBar.h"
#include "scenes/TutorialBuilder.h"
#include "ui/ConfirmationWindow.h"
#include "ui/CreditsMenu.h"
#include "ui/GameSpeedButton.h"
#include "ui/KingdomBanner.h"
#include "ui/KingdomFlag.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenu.h"
#include "ui/OptionsMenu.h"
#include "ui/PauseMenu.h"
#include "ui/PropertyWindow.h"
#include "ui/Questions.h"
#include "ui/SectionManager.h"
#include "ui/SoldierPanel.h"
#include "ui/Tutorial.h"
#include "ui/URLOpener.h"
#include "ui/WidgetTable.h"
#include "warfare/BattleWindow.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Log.h"
#include "platform/render/Viewport.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <string>

namespace {

// Every shipped screen built by its builder from the shipped content, on
// each shape a player holds: each widget the builder's table requires is
// bound, and each widget it binds and shows lies on the screen. A renamed
// widget in a layout (riqPrice to riqPriceX) leaves its member empty here.
class ShippedScreens : public TestWorld {
protected:
	ShippedScreens()
	{
		// The flag is static, so it holds for the scenes loaded later in the test. Both steps have
		// to come before the first Load, which asks the engine for a scene by name.
		SaveSystem::newGame = true;
		RegisterScenes(*engine, FB_CONTENT_DIR);
	}
	// The viewport is static and outlives the fixture; without this the next test would start on
	// the last shape checked here.
	~ShippedScreens() override { platform::Viewport::SetCurrent(platform::Viewport{}); }

	// `scrolled` names a widget that scrolls within a smaller one, which
	// keeps what lies outside it out of sight.
	template <class Screen>
	static void ExpectBoundOnScreen(const WidgetTable<Screen> &table, const Screen &screen, platform::GameObject &root,
		const std::string &where, const std::string &scrolled = {})
	{
		// The bounds are those of the viewport at the time of the call, so the shape must be set,
		// and the frames that lay the screen out must have run, before this is called.
		const platform::Rect bounds = platform::Viewport::Current().Screen();
		// Half a unit either way absorbs rounding in the layout. On a screen from 0 to 400, a
		// widget from -0.4 to 400.5 passes, and one that starts at -0.6 fails.
		constexpr float slack = 0.5f;
		for(const auto &row : table.Rows()) {
			// Each row looks its widget up through the screen's own member, so a null here means
			// the member was left empty, whatever the layout holds under root.
			auto *object = row.bound(screen, root);
			// This comes before the tests that skip a row, so a required widget has to be bound
			// even while it is hidden. An optional one may be null and is then passed over.
			if(row.need == WidgetNeed::Required) {
				EXPECT_NE(object, nullptr) << where << ": " << row.name << " is not bound";
			}
			// A hidden widget has no place on the screen to judge, and the scrolled one may reach
			// past the edges by design; both have had their binding checked by now. With the
			// default empty name no named row is exempt.
			if(!object || !object->ActiveInHierarchy() || row.name == scrolled)
				continue;
			auto *rect = object->template GetComponent<platform::RectTransform>();
			if(!rect)
				continue;
			platform::Rect at = rect->ScreenRect();
			EXPECT_TRUE(at.x >= bounds.x - slack && at.y >= bounds.y - slack
				&& at.x + at.width <= bounds.x + bounds.width + slack
				&& at.y + at.height <= bounds.y + bounds.height + slack)
				<< where << ": " << row.name << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height
				<< " is outside the screen";
		}
	}

	void Load(const char *scene)
	{
		// The two frames let the new scene start up before a test looks for objects in it.
		engine->LoadScene(scene);
		Frames(2);
	}

	// Checks a screen at each shape; `show` brings it back after each change.
	void OnEveryShape(const std::function<void()> &show, const std::function<void(const std::string &at)> &check)
	{
		// The shape changes before `show` runs, so what it opens is opened on the new shape. The
		// 30 frames then give fades and layout time to settle before the check reads any
		// rectangle.
		for(const ScreenShape &shape : ScreenShapes) {
			platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
			// Calling an empty std::function throws, and tests pass {} for a screen that stays up
			// by itself from shape to shape.
			if(show)
				show();
			Frames(30);
			// The text starts with a space, so a check can append it straight to its own words, as
			// in "the menu" + at.
			check(std::string(" at ") + shape.name);
		}
	}

	// The parts a builder binds from `table` and keeps to itself, bound
	// again from the built screen.
	template <class Parts>
	static Parts Bound(const WidgetTable<Parts> &table, platform::GameObject &root)
	{
		// The table serves twice: Bind fills the struct here, then the caller gives the same table
		// and struct to ExpectBoundOnScreen. Callers do this inside the check, so the parts are
		// looked up afresh on each shape.
		Parts parts;
		table.Bind(parts, root);
		return parts;
	}

	// Being a member, it stands from before the constructor's body until after the destructor's,
	// and so covers the scene loads of each test.
	platform::LogCapture quiet;
};

TEST_F(ShippedScreens, ThePropertyWindowOfAHeldAndOfAForeignProperty)
{
	Load(GameScene::Name);
	// Each pointer ends on the last property of its kind. If the map has none of one kind its
	// pointer stays null, and the assertion in the loop below stops the test.
	Property *held = nullptr, *foreign = nullptr;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		(property->dominated ? held : foreign) = property.Get();
	for(Property *property : {held, foreign}) {
		ASSERT_NE(property, nullptr);
		for(const ScreenShape &shape : ScreenShapes) {
			platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
			// The window is opened anew for each shape, and it is the returned pointer that gets
			// checked. OnEveryShape would not hand that pointer on from `show` to `check`.
			auto *window = PropertyWindow::ShowFor(*property);
			ASSERT_NE(window, nullptr);
			Frames(30);
			ExpectBoundOnScreen(PropertyWindowTemplate::Widgets, *window, window->gameObject(),
				"the window of " + property->gameObject().Name() + " at " + shape.name);
			// The window gets 30 frames to go away, so that the next shape or property starts
			// without the old one on the screen.
			window->Close();
			Frames(30);
		}
	}
}

TEST_F(ShippedScreens, TheTopBar)
{
	Load(GameScene::Name);
	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	ASSERT_NE(hud, nullptr);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		// The top bar is part of the loaded scene and needs no opening; one frame lets it take the
		// new shape.
		Frames(1);
		ExpectBoundOnScreen(TopBar::Labels, *hud, hud->gameObject(), std::string("the top bar at ") + shape.name);
	}
}

TEST_F(ShippedScreens, TheSaveNotice)
{
	Load(GameScene::Name);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		// Shown again for each shape, so a notice that has run out since the last one is back
		// before its widgets are measured.
		SaveNotice::Show(SaveNotice::Messages[0]);
		Frames(30);
		auto *notice = engine->FindObjectOfType<SaveNotice>();
		ASSERT_NE(notice, nullptr);
		ExpectBoundOnScreen(SaveNoticeBuilder::Widgets, *notice, notice->gameObject(), std::string("the save notice at ") + shape.name);
	}
}

TEST_F(ShippedScreens, TheMainMenuWithItsOptionsCreditsLoadingScreenAndQuestion)
{
	Load(MainMenuScene::Name);
	auto *menu = engine->FindObjectOfType<MainMenu>();
	ASSERT_NE(menu, nullptr);
	auto &root = menu->gameObject();
	// The menu stands behind the title until this touch. The order of the steps below matters as
	// well: each screen is opened from the one before it.
	menu->TouchToStart();
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(MainMenuScene::MenuWidgets, *menu, root, "the menu" + at);
		auto parts = Bound(MainMenuScene::MenuPartWidgets, root);
		ExpectBoundOnScreen(MainMenuScene::MenuPartWidgets, parts, root, "the menu" + at);
		// The opener sits on the menu's root object, though its table belongs to the options
		// builder. An ASSERT inside a check leaves only that lambda: the remaining shapes and the
		// rest of the test still run.
		auto *opener = root.GetComponent<URLOpener>();
		ASSERT_NE(opener, nullptr);
		ExpectBoundOnScreen(OptionsScreenBuilder::PrivacyWidgets, *opener, root, "the menu" + at);
	});

	menu->Options();
	auto *options = engine->FindObjectOfType<OptionsMenu>();
	ASSERT_NE(options, nullptr);
	auto &sheet = options->gameObject();
	OnEveryShape({}, [&](const std::string &at) {
		auto parts = Bound(OptionsScreenBuilder::Widgets, sheet);
		ExpectBoundOnScreen(OptionsScreenBuilder::Widgets, parts, sheet, "the options" + at);
		for(const auto &[prefix, control] : OptionsScreenBuilder::Volumes) {
			// The table is made from the prefix, one for each volume control, and kept in a local
			// because both the binding and the check read it.
			auto table = OptionsScreenBuilder::VolumeWidgets(prefix);
			auto volume = Bound(table, sheet);
			ExpectBoundOnScreen(table, volume, sheet, "the options" + at);
		}
	});
	// The options are left, and given time to close, before the credits open from the same menu.
	menu->GoBackToMenuFromOptions();
	Frames(30);

	menu->Credits();
	auto *credits = engine->FindObjectOfType<CreditsMenu>();
	ASSERT_NE(credits, nullptr);
	auto &scroll = credits->gameObject();
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(MainMenuScene::CreditsWidgets, *menu, scroll, "the credits" + at);
		auto parts = Bound(MainMenuScene::CreditsPartWidgets, scroll);
		// The content scrolls inside a smaller view and is named as the scrolled widget: it must
		// be bound but may lie past the screen's edges. The other parts get both checks.
		ExpectBoundOnScreen(MainMenuScene::CreditsPartWidgets, parts, scroll, "the credits" + at, "creditsContent");
	});

	// Nothing here opens the loading screen. Those of its widgets that are inactive are checked
	// for their binding alone, since ExpectBoundOnScreen measures only what is active in the
	// hierarchy.
	auto *loading = engine->FindObjectOfType<LoadingPanel>();
	ASSERT_NE(loading, nullptr);
	OnEveryShape({}, [&](const std::string &at) {
		auto parts = Bound(MainMenuScene::LoadingWidgets, loading->gameObject());
		ExpectBoundOnScreen(MainMenuScene::LoadingWidgets, parts, loading->gameObject(), "the loading screen" + at);
	});

	auto *question = ConfirmationWindow::InScene(*engine);
	ASSERT_NE(question, nullptr);
	// The question is asked again on each shape. No names are filled in and the callback does
	// nothing, as the test looks at the window and gives no answer.
	OnEveryShape([&] { question->Ask(Questions::All[0], {}, [] {}); }, [&](const std::string &at) {
		ExpectBoundOnScreen(ConfirmationWindowBuilder::Widgets, *question, question->gameObject(), "the question" + at);
	});
}

TEST_F(ShippedScreens, TheGameScreensPauseMenuSpeedControlNoticesAndBanner)
{
	Load(GameScene::Name);
	auto *banner = engine->FindObjectOfType<KingdomBanner>();
	ASSERT_NE(banner, nullptr);
	// Both the banner and the top bar carry a KingdomFlag, so each flag is looked for below its
	// own parent. A search of the whole scene could return either one, and the check would hold it
	// against the wrong table.
	auto *bannerFlag = banner->gameObject().GetComponentInChildren<KingdomFlag>();
	ASSERT_NE(bannerFlag, nullptr);
	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	ASSERT_NE(hud, nullptr);
	auto *barFlag = hud->gameObject().GetComponentInChildren<KingdomFlag>();
	ASSERT_NE(barFlag, nullptr);
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(KingdomBannerBuilder::Widgets, *banner, banner->gameObject(), "the banner" + at);
		ExpectBoundOnScreen(KingdomBannerBuilder::FlagWidgets, *bannerFlag, banner->gameObject(), "the banner" + at);
		ExpectBoundOnScreen(TopBar::FlagWidgets, *barFlag, hud->gameObject(), "the top bar" + at);
	});

	auto *pause = engine->FindObjectOfType<PauseMenu>();
	ASSERT_NE(pause, nullptr);
	auto *speed = engine->FindObjectOfType<GameSpeedButton>();
	ASSERT_NE(speed, nullptr);
	// The pause button and the speed control are checked before the game is paused. The button and
	// the menu belong to the same PauseMenu but have separate tables, one for each state.
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(PauseMenuBuilder::ButtonWidgets, *pause, pause->gameObject(), "the pause button" + at);
		ExpectBoundOnScreen(PauseMenuBuilder::SpeedWidgets, *speed, speed->gameObject(), "the speed control" + at);
	});
	pause->Pause();
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(PauseMenuBuilder::MenuWidgets, *pause, pause->gameObject(), "the pause menu" + at);
	});
	// The pause menu is closed again before the notice is shown, so the notice is measured over
	// the running game.
	pause->Resume();
	Frames(30);

	auto *notice = EventNotice::Find();
	ASSERT_NE(notice, nullptr);
	OnEveryShape([&] { notice->Display("Festa na vila: +5% felicidade por 3 dias"); }, [&](const std::string &at) {
		ExpectBoundOnScreen(EventNoticeBuilder::Widgets, *notice, notice->gameObject(), "the event notice" + at);
	});
}

TEST_F(ShippedScreens, TheSectionsTheirTabsTheEditBarAndTheFirstRowOfEachList)
{
	Load(GameScene::Name);
	auto *sections = engine->FindObjectOfType<SectionManager>();
	ASSERT_NE(sections, nullptr);
	// A happening's answer starts an event, which the event list shows.
	auto &happenings = KHappeningManager::Instance();
	// The call to front below needs at least one happening; on an empty list it would be
	// undefined.
	ASSERT_FALSE(happenings.KHappenings.empty());
	happenings.FireHappening(happenings.KHappenings.front());
	Frames(30);
	auto *answer = engine->FindObjectOfType<HappeningWindowAnswer>();
	ASSERT_NE(answer, nullptr);
	// This stands in for the player's tap. Without a running event the event list would have no
	// row, and the count of event rows at the end would stay at 0.
	answer->ActivateEvent();
	Frames(30);
	struct {
		int box = 0, moment = 0, date = 0, event = 0;
	} rows; // checked, one a shape
	for(std::size_t i = 0; i < sections->sections.size(); ++i) {
		const auto &section = sections->sections[i];
		auto &page = section->gameObject();
		// The section is selected once and stays open through the shapes, which is why no `show`
		// is passed.
		sections->SelectSection(static_cast<std::int32_t>(i));
		OnEveryShape({}, [&](const std::string &at) {
			const std::string where = "the section " + page.Name() + at;
			ASSERT_NE(section->panelSwitcher.Get(), nullptr) << where;
			auto &tab = section->panelSwitcher->gameObject();
			auto parts = Bound(SectionsBuilder::TabWidgets, tab);
			ExpectBoundOnScreen(SectionsBuilder::TabWidgets, parts, tab, where);
			// Only a section that is a SoldierPanel has an edit bar; for any other the cast gives
			// null and the table is left out.
			if(auto *soldiers = dynamic_cast<SoldierPanel *>(section.Get()))
				ExpectBoundOnScreen(SectionsBuilder::EditBarWidgets, *soldiers, page, where);
			// The first row of a list: the rows below it scroll into sight.
			if(auto *box = page.GetComponentInChildren<PropertyBox>(); box && ++rows.box)
				ExpectBoundOnScreen(ListSectionsBuilder::PropertyBoxWidgets, *box, box->gameObject(), where);
			// The increment stands in the condition, so it runs only when a row was found, and its
			// result is above 0, so it does not stop the check.
			if(auto *row = page.GetComponentInChildren<TextBox>(); row && ++rows.moment)
				ExpectBoundOnScreen(ListSectionsBuilder::HistoryRowWidgets, *row, row->gameObject(), where);
			if(auto *row = page.GetComponentInChildren<DateBox>(); row && ++rows.date)
				ExpectBoundOnScreen(ListSectionsBuilder::DateRowWidgets, *row, row->gameObject(), where);
			if(auto *events = dynamic_cast<EventPanel *>(section.Get()))
				ExpectBoundOnScreen(ListSectionsBuilder::EventListWidgets, *events, page, where);
			if(auto *row = page.GetComponentInChildren<EventBox>(); row && ++rows.event) {
				ExpectBoundOnScreen(ListSectionsBuilder::EventRowWidgets, *row, row->gameObject(), where);
				// Slots and SlotFigures run in parallel: the figure at an index names the widgets
				// of the slot at the same index, so the two must keep the same order.
				for(std::size_t figure = 0; figure < row->slots.size(); ++figure) {
					auto table = ListSectionsBuilder::SlotWidgets(ListSectionsBuilder::SlotFigures[figure]);
					ExpectBoundOnScreen(table, row->slots[figure], row->gameObject(), where);
				}
			}
		});
	}
	// One section holds each kind of row and is looked at once a shape, which makes three. A list
	// that came up empty would leave its count at 0 and fail here, instead of passing because
	// there was nothing to check. A second section with the same kind of row would make it six.
	EXPECT_EQ(rows.box, 3);
	EXPECT_EQ(rows.moment, 3);
	EXPECT_EQ(rows.date, 3);
	EXPECT_EQ(rows.event, 3);
}

TEST_F(ShippedScreens, TheTutorialsPromptAndPages)
{
	Load(GameScene::Name);
	auto *tutorial = engine->FindObjectOfType<Tutorial>();
	ASSERT_NE(tutorial, nullptr);
	// Screen 0 is the prompt and the pages start at 1, so with a single screen the loop below
	// would check nothing.
	ASSERT_GT(tutorial->screens.size(), 1u);
	tutorial->Prompt();
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(TutorialBuilder::PromptWidgets, *tutorial, *tutorial->screens[0].object, "the prompt" + at);
	});
	tutorial->StartTutorial();
	for(std::size_t page = 1; page < tutorial->screens.size(); ++page) {
		// The page turned to by the last click, or by StartTutorial, gets 60 frames to settle
		// before its first check.
		Frames(60);
		const auto &screen = tutorial->screens[page];
		// A page that points at a section, a widget or the castle is a card. Only the pages that
		// point at nothing are held against the extra table of page parts.
		const bool card = screen.section || !screen.pointWidget.empty() || screen.pointCastle;
		OnEveryShape({}, [&](const std::string &at) {
			const std::string where = "tutorial page " + std::to_string(page) + at;
			ExpectBoundOnScreen(TutorialBuilder::PageWidgets, *tutorial, *screen.object, where);
			if(!card) {
				auto parts = Bound(TutorialBuilder::PagePartWidgets, *screen.object);
				ExpectBoundOnScreen(TutorialBuilder::PagePartWidgets, parts, *screen.object, where);
			}
		});
		// The click comes after the check, so the page on show and the index move on together.
		tutorial->OnNextButtonClicked();
	}
}

TEST_F(ShippedScreens, TheBattleWindowSendTroopsDialogHappeningAndEndScreens)
{
	Load(GameScene::Name);
	auto *battle = engine->FindObjectOfType<BattleWindow>();
	ASSERT_NE(battle, nullptr);
	auto &window = battle->gameObject();
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(BattleWindowBuilder::Widgets, *battle, window, "the battle window" + at);
		auto parts = Bound(BattleWindowBuilder::PartWidgets, window);
		ExpectBoundOnScreen(BattleWindowBuilder::PartWidgets, parts, window, "the battle window" + at);
		// Each side has widgets of its own, named from the side's prefix, so the table is built
		// once for either side and bound in the same window.
		for(const char *side : BattleWindowBuilder::Sides) {
			auto table = BattleWindowBuilder::SideWidgets(side);
			auto sideParts = Bound(table, window);
			ExpectBoundOnScreen(table, sideParts, window, "the battle window" + at);
		}
	});

	auto *dialog = engine->FindObjectOfType<SendTroopsBox>();
	ASSERT_NE(dialog, nullptr);
	// The caption is a second component on the dialog's own object and has a table of its own.
	auto *caption = dialog->gameObject().GetComponent<SendTroopsCaption>();
	ASSERT_NE(caption, nullptr);
	OnEveryShape({}, [&](const std::string &at) {
		ExpectBoundOnScreen(SendTroopsDialogBuilder::BoxWidgets, *dialog, dialog->gameObject(), "the dialog" + at);
		ExpectBoundOnScreen(SendTroopsDialogBuilder::CaptionWidgets, *caption, dialog->gameObject(), "the dialog" + at);
	});

	auto &happenings = KHappeningManager::Instance();
	ASSERT_FALSE(happenings.KHappenings.empty());
	OnEveryShape([&] {
		// A happening is fired only when no window is open. The one from the first shape normally
		// stays for the next, and firing again would put a second window over it.
		if(!engine->FindObjectOfType<HappeningWindow>())
			happenings.FireHappening(happenings.KHappenings.front());
	}, [&](const std::string &at) {
		auto *happening = engine->FindObjectOfType<HappeningWindow>();
		ASSERT_NE(happening, nullptr);
		ExpectBoundOnScreen(HappeningWindowTemplates::WindowWidgets, *happening, happening->gameObject(),
			"the happening" + at);
		auto answers = happening->gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
		EXPECT_FALSE(answers.empty());
		for(auto *answer : answers)
			ExpectBoundOnScreen(HappeningWindowTemplates::AnswerWidgets, *answer, answer->gameObject(),
				"an answer of the happening" + at);
	});
	// The happening has to be gone before the end screens are shown, as nothing above closes it.
	if(auto *happening = engine->FindObjectOfType<HappeningWindow>())
		happening->DestroyWindow();
	Frames(30);

	auto *game = engine->FindObjectOfType<GameManager>();
	ASSERT_NE(game, nullptr);
	for(auto *screen : {game->GameOverPanel.Get(), game->GameWonPanel.Get()}) {
		ASSERT_NE(screen, nullptr);
		// The panel is opened by the same call that ends a game, once, and is then looked at on
		// each shape.
		screen->GameFinished();
		auto &root = screen->gameObject();
		OnEveryShape({}, [&](const std::string &at) {
			auto *menu = root.GetComponent<GameFinishedMenu>();
			ASSERT_NE(menu, nullptr);
			ExpectBoundOnScreen(GameFinishedScreens::Widgets, *menu, root, root.Name() + at);
			auto parts = Bound(GameFinishedScreens::PartWidgets, root);
			ExpectBoundOnScreen(GameFinishedScreens::PartWidgets, parts, root, root.Name() + at);
		});
	}
}

// A save written while an answer's notice still shows (or an event's end
// and a failed read at one start) shows both notices, each readable: they
// never lie over each other.
TEST_F(ShippedScreens, TheEventNoticeAndTheSaveNoticeShowTogetherWithoutOverlapping)
{
	Load(GameScene::Name);
	auto *events = EventNotice::Find();
	auto *saves = engine->FindObjectOfType<SaveNotice>();
	ASSERT_NE(events, nullptr);
	ASSERT_NE(saves, nullptr);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		// Both orders are tried, since where a notice goes may depend on which one is already up.
		for(bool eventFirst : {true, false}) {
			if(eventFirst)
				events->Display("Festa na vila: +5 felicidade por 3 dias");
			SaveNotice::Show(SaveNotice::Messages[0]);
			if(!eventFirst)
				events->Display("Festa na vila terminou.");
			Frames(2);
			// Two frames are short enough for both notices to be up still. If one were gone,
			// comparing their rectangles would prove nothing, so the test stops.
			ASSERT_TRUE(events->Showing() && saves->Showing()) << shape.name;
			platform::Rect a = events->panel->GetComponent<platform::RectTransform>()->ScreenRect();
			platform::Rect b = saves->panel->GetComponent<platform::RectTransform>()->ScreenRect();
			// Two rectangles overlap when each starts before the other ends, on both axes. Notices
			// that only touch are fine: with one from 10 to 30 and the other from 30 to 50, 30 <
			// 30 is false and no overlap is found.
			EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
				<< shape.name << (eventFirst ? ", the event first" : ", the save first") << ": the event notice at "
				<< a.y << "+" << a.height << ", the save notice at " << b.y << "+" << b.height;
		}
	}
}

} // namespace
