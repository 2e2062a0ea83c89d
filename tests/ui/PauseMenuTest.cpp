#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"
#include "save/SystemSaveDisk.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneList.h"
#include "ui/MainMenu.h"
#include "ui/OptionsMenu.h"
#include "ui/PauseMenu.h"
#include "ui/SoldierPanel.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/audio/AudioProject.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <string>

namespace {

// The shipped game scene, a new game, started; its pause menu.
class PauseMenuTest : public TestWorld {
protected:
	PauseMenuTest()
	{
		// Set before the scene loads, so that it begins a new game rather than continuing a saved
		// one.
		SaveSystem::newGame = true;
		SoldierPanel::isEditButtonsEnable = false;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(2);
		menu = engine->FindObjectOfType<PauseMenu>();
		clock = engine->FindObjectOfType<TimerPanel>();
	}
	// Runs even when a test stops early at a failed ASSERT, so the editing flag does not leak into
	// the next test.
	~PauseMenuTest() override { SoldierPanel::isEditButtonsEnable = false; }

	void Back()
	{
		engine->Input().KeyDown(platform::Key::Back);
		Frames(1);
	}

	// As a member it is built before the constructor's body, so it also captures what loading the
	// scene logs.
	platform::LogCapture quiet;
	PauseMenu *menu = nullptr;
	TimerPanel *clock = nullptr;
};

// What holds the clock when the menu opens, whether it lets go while the
// menu is open (the battles end, the happening is answered), and whether
// the clock runs after resume.
TEST_F(PauseMenuTest, ResumeGivesTheClockBackAsItWasUnlessItsHolderLetGo)
{
	struct Case {
		const char *name;
		bool editing;
		bool pausedBefore;
		bool letGoUnderTheMenu;
		bool pausedAfter;
	};
	// In the third case the switch is cleared under the menu, yet the clock stays paused after
	// resume because troop editing still holds it. In the last case nothing else holds it once the
	// happening is answered, so the clock runs again.
	for(const Case &run : {Case{"nothing holds it", false, false, false, false},
			Case{"troop editing", true, true, false, true},
			Case{"troop editing, switch cleared under the menu", true, true, true, true},
			Case{"a happening window", false, true, false, true},
			Case{"a happening answered under the menu", false, true, true, false}}) {
		SCOPED_TRACE(run.name);
		ASSERT_NE(menu, nullptr);
		SoldierPanel::isEditButtonsEnable = run.editing;
		TimerPanel::SetPause(run.pausedBefore);
		menu->Pause();
		Frames(30);
		EXPECT_TRUE(menu->IsOpen());
		EXPECT_TRUE(TimerPanel::paused);
		EXPECT_EQ(menu->pauseButton->picture, menu->pausedImage);
		if(run.letGoUnderTheMenu)
			TimerPanel::SetPause(false);
		// The day stands still under the open menu whatever the switch says.
		float before = clock->GetTime();
		Frames(10);
		EXPECT_EQ(clock->GetTime(), before);

		menu->Resume();
		Frames(30);
		EXPECT_FALSE(menu->IsOpen());
		EXPECT_EQ(TimerPanel::paused, run.pausedAfter);
		EXPECT_EQ(menu->pauseButton->picture, menu->unpausedImage);
		// The time was read under the open menu, so after the 30 frames since Resume it must have
		// grown exactly when the clock is expected to run.
		EXPECT_EQ(clock->GetTime() > before, !run.pausedAfter);
		EXPECT_FALSE(menu->canvasGroup->blocksRaycasts);
		// The cases share one scene, so the switch is released before the next one sets it.
		TimerPanel::SetPause(false);
	}
}

// The menu and its options scroll sound as they open and close, once each.
TEST_F(PauseMenuTest, TheBackKeyOpensAndClosesTheMenuAndRollsUpTheOptionsFirst)
{
	ASSERT_NE(menu, nullptr);
	ASSERT_TRUE(menu->optionsMenu);
	engine->Audio().SetProject(platform::AudioProject::Load(std::filesystem::path(FB_CONTENT_DIR) / "audio/project.json"));
	auto sounds = [this] {
		const auto &journal = *engine->Audio().Journal();
		return std::pair(journal.Starts("event:/ui/menu open"), journal.Starts("event:/ui/menu close"));
	};
	// The pairs count opening and closing sounds: the menu opens (1, 0), the options unroll (2,
	// 0), they roll up (2, 1) and the menu closes (2, 2).
	Back();
	EXPECT_TRUE(menu->IsOpen());
	EXPECT_EQ(sounds(), std::pair(1, 0));
	menu->OpenOptions();
	EXPECT_EQ(sounds(), std::pair(2, 0));
	Frames(20);
	Back();
	Frames(2);
	// Taken a little way into the closing clip. If the next press started the clip again, its time
	// would fall back below this value.
	float rolled = menu->optionsAnimation->StateTime();
	Back();
	EXPECT_GT(menu->optionsAnimation->StateTime(), rolled) << "a second press does not start the roll again";
	EXPECT_EQ(sounds(), std::pair(2, 1)) << "nor its sound";
	// Lets the roll-up finish, so that the next press closes the menu and not the options.
	Frames(60);
	EXPECT_FALSE(menu->OptionsOpen());
	EXPECT_TRUE(menu->IsOpen());
	Back();
	EXPECT_FALSE(menu->IsOpen());
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_EQ(sounds(), std::pair(2, 2));
}

TEST_F(PauseMenuTest, TheOptionsHideTheButtonsAtOnceAndGoingBackShowsThem)
{
	ASSERT_NE(menu, nullptr);
	ASSERT_EQ(menu->buttons.size(), 4u);
	// Replaces the scene's options group with a bare one that starts hidden. No frame runs between
	// the calls below, so the group and the buttons have to change at once.
	auto &options = engine->CreateObject("Options").AddComponent<platform::CanvasGroup>();
	options.alpha = 0;
	options.interactable = options.blocksRaycasts = false;
	menu->optionsMenu = &options;
	menu->Pause();
	menu->OpenOptions();
	for(const auto &button : menu->buttons)
		EXPECT_FALSE(button->ActiveSelf()) << button->Name();
	EXPECT_EQ(options.alpha, 1);
	EXPECT_TRUE(options.interactable && options.blocksRaycasts);
	menu->GoBackToPauseMenuFromOptions();
	for(const auto &button : menu->buttons)
		EXPECT_TRUE(button->ActiveSelf()) << button->Name();
	EXPECT_EQ(options.alpha, 0);
	EXPECT_FALSE(options.interactable || options.blocksRaycasts);
	EXPECT_TRUE(menu->IsOpen());
}

TEST_F(PauseMenuTest, SavingWritesTheGameAndKeepsTheMenuOpen)
{
	ASSERT_NE(menu, nullptr);
	menu->Pause();
	// No frame runs before the file is looked for, so it must be written by the time SaveGame
	// returns.
	menu->SaveGame();
	EXPECT_TRUE(std::filesystem::is_regular_file(SaveSystem::path()));
	EXPECT_TRUE(menu->IsOpen());
	EXPECT_TRUE(TimerPanel::paused);
}

class FullDisk : public SystemSaveDisk {
public:
	std::string Write(int, std::string_view) override { return "cannot write: No space left on device"; }
};

// The menu's save says it was saved, for about a second; a failure says so
// for longer. Either notice stands clear of the menu's title, and a save
// nobody asked to hear about (a day end's) says nothing.
TEST_F(PauseMenuTest, ASaveFromTheMenuSaysSoBrieflyAndNoNoticeCoversTheTitle)
{
	ASSERT_NE(menu, nullptr);
	auto &notice = *engine->FindObjectOfType<SaveNotice>();
	GameManager::Instance().SaveGame();
	EXPECT_FALSE(notice.Showing()) << "an unasked save says nothing";

	menu->Pause();
	menu->SaveGame();
	EXPECT_EQ(notice.ShownText(), "Jogo salvo");
	auto *title = UiLayout::FindWidget<platform::RectTransform>(menu->gameObject(), "title");
	auto *band = UiLayout::FindWidget<platform::RectTransform>(notice.gameObject(), "panel");
	ASSERT_TRUE(title && band);
	auto covers = [](platform::Rect a, platform::Rect b) {
		return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
	};
	EXPECT_FALSE(covers(band->ScreenRect(), title->ScreenRect()));
	Frames(54); // 0.9 s
	EXPECT_TRUE(notice.Showing());
	Frames(30);
	EXPECT_FALSE(notice.Showing()) << "gone after about a second";

	FullDisk disk;
	SaveSystem::UseDisk(&disk);
	menu->SaveGame();
	SaveSystem::UseDisk(nullptr);
	EXPECT_EQ(notice.ShownText(), "Não foi possível salvar o jogo.");
	EXPECT_FALSE(covers(band->ScreenRect(), title->ScreenRect()));
	Frames(120);
	EXPECT_TRUE(notice.Showing()) << "a failure stays longer";
}

// Back to the menu and a new game: the clock runs, and every handler of
// the day end is there once, as in the first game.
TEST_F(PauseMenuTest, ReturningToTheMenuThenANewGameGivesARunningClockAndOneHandlerEach)
{
	ASSERT_NE(menu, nullptr);
	// The first game's counts are the measure, rather than fixed numbers, so the test still holds
	// when a handler is added to the scene.
	const auto dayEnd = TimerPanel::OnDayEnd.Count(), afterDayEnd = TimerPanel::OnAfterDayEnd.Count(),
			   battleTime = TimerPanel::OnBattleTime.Count(), battleEnded = TimerPanel::OnBattleEnded.Count();
	// With no handlers at all, the comparison after the second game would prove nothing.
	ASSERT_GT(dayEnd, 0u);
	menu->Pause();
	menu->ReturnToMainMenu();
	Frames(2);
	ASSERT_NE(engine->ActiveScene(), nullptr);
	EXPECT_EQ(engine->ActiveScene()->Name(), MainMenuScene::Name);
	EXPECT_FALSE(TimerPanel::paused);
	// The events are static, so handlers of the old scene have to be gone here. Any that stayed
	// would be counted next to those of the new game.
	EXPECT_TRUE(TimerPanel::OnDayEnd.Empty());
	EXPECT_TRUE(TimerPanel::OnBattleEnded.Empty());

	engine->LoadScene(GameScene::Name);
	Frames(2);
	EXPECT_EQ(TimerPanel::OnDayEnd.Count(), dayEnd);
	EXPECT_EQ(TimerPanel::OnAfterDayEnd.Count(), afterDayEnd);
	EXPECT_EQ(TimerPanel::OnBattleTime.Count(), battleTime);
	EXPECT_EQ(TimerPanel::OnBattleEnded.Count(), battleEnded);
	EXPECT_FALSE(TimerPanel::paused);
	// The fixture's clock belonged to the scene that was left, so the new scene's clock has to be
	// looked up.
	auto *newClock = engine->FindObjectOfType<TimerPanel>();
	ASSERT_NE(newClock, nullptr);
	float before = newClock->GetTime();
	Frames(10);
	EXPECT_GT(newClock->GetTime(), before);
}

TEST_F(PauseMenuTest, NothingPausesAFinishedGame)
{
	ASSERT_NE(menu, nullptr);
	// Both ways in are tried, the method and the back key, and neither may open the menu once this
	// returns true.
	menu->gameOver = [] { return true; };
	menu->Pause();
	Back();
	EXPECT_FALSE(menu->IsOpen());
}

} // namespace

namespace {

// The game scene's own options scroll: it unrolls over the menu with the
// buttons hidden, and going back from it returns to the pause menu, never
// to a main menu, even when one is set.
TEST_F(PauseMenuTest, TheOptionsGoBackToThePauseMenuEvenWithAMainMenuSet)
{
	ASSERT_NE(menu, nullptr);
	auto *options = engine->FindObjectOfType<OptionsMenu>();
	ASSERT_NE(options, nullptr);
	EXPECT_EQ(options->scene, OptionsMenu::state::gameplay);
	auto &title = engine->CreateObject("Title").AddComponent<platform::CanvasGroup>();
	auto &mainMenu = engine->CreateObject("Main Menu").AddComponent<MainMenu>();
	mainMenu.groups[0] = &title;
	// The main menu starts in this frame and shows its title group. The title is therefore hidden
	// only afterwards, or the start would undo it.
	Frames(1);
	title.alpha = 0;
	title.interactable = false;
	options->mainMenu = &mainMenu;

	menu->Pause();
	menu->OpenOptions();
	Frames(20);
	EXPECT_TRUE(menu->OptionsOpen());
	EXPECT_TRUE(menu->optionsMenu->interactable);
	// Only starts the roll-up; the buttons come back when it ends, within the frames that follow.
	menu->CloseOptions();
	Frames(60);
	EXPECT_FALSE(menu->OptionsOpen());
	EXPECT_FALSE(menu->optionsMenu->interactable);
	for(const auto &button : menu->buttons)
		EXPECT_TRUE(button->ActiveSelf()) << button->Name();
	// An untouched title shows that the main menu was not called, although the options had a
	// pointer to it.
	EXPECT_FALSE(title.interactable);
	EXPECT_EQ(title.alpha, 0);
	EXPECT_TRUE(menu->IsOpen());
}

} // namespace
