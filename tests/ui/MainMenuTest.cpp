/*
 * Runs the main menu scene from its first frame to the hand-over to the game: the groups and their
 * fades, New game and Continue with and without a save, the loading screen, the options and the
 * credits. Most tests call Open, which loads the scene and finds the menu, then press widgets by
 * name or call the menu directly and let frames pass. The save file, the language with its
 * subscribers and SaveSystem::newGame are shared state outside the scene, so the fixture puts the
 * static parts back on both sides of a test. The last suite needs no scene and checks by itself
 * where the options screen goes back to.
 */
#include "ShippedContent.h"
#include "TestWorld.h"

#include "core/GameManager.h"
#include "i18n/TranslationManager.h"
#include "save/SaveFileWriter.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneList.h"
#include "ui/LoadingPanel.h"
#include "ui/ConfirmationWindow.h"
#include "ui/MainMenu.h"
#include "ui/OptionsMenu.h"

#include "platform/Log.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <fstream>
#include <stdexcept>

namespace {

// The shipped main menu, loaded as a run loads it and started.
class MainMenuTest : public TestWorld {
protected:
	MainMenuTest()
	{
		TranslationManager::ResetLanguage();
		// Subscribers are static too: texts of a menu from an earlier test must not be called when
		// this one changes the language.
		TranslationManager::UnsubscribeDelegates();
		SaveSystem::newGame = true;
	}
	~MainMenuTest() override
	{
		TranslationManager::ResetLanguage();
		TranslationManager::UnsubscribeDelegates();
		SaveSystem::newGame = true;
	}

	// The frame time matters for tests that measure a fade or a wait, as this first frame already
	// counts towards it.
	void Open(float frameTime = 1.0f / 60)
	{
		platform::LogCapture quiet;
		// A shared_ptr built from an empty one points at the content without owning it, so nothing
		// is deleted when the last copy goes. The content must therefore outlive the engine.
		RegisterScenes(*engine, std::shared_ptr<const GameContent>(std::shared_ptr<void>(), &ShippedContent()),
			GameSceneOptions{});
		engine->LoadScene(MainMenuScene::Name);
		Frames(1, frameTime);
		menu = engine->FindObjectOfType<MainMenu>();
		// A missing menu ends the test with a clear message here, instead of a null pointer later
		// in Group or Loading.
		if(!menu)
			throw std::logic_error("the menu scene has no MainMenu");
	}

	static void WriteSave()
	{
		// Not a readable save, just a file in its place. That is enough where a test asks whether
		// the file still exists, and it is what the unreadable save test needs.
		std::ofstream(SaveSystem::path(), std::ios::binary) << "a save";
	}

	platform::GameObject &Widget(const std::string &name)
	{
		// Searches the roots in order and returns the first match, so a name used twice in the
		// menu finds one of the two. Throwing on no match lets callers use the reference
		// unchecked.
		for(const auto &root : engine->ActiveScene()->Roots())
			if(auto *found = UiLayout::Find(*root, name))
				return *found;
		throw std::logic_error("the menu has no widget " + name);
	}
	// A real press and release on the widget's centre, through the canvases.
	void Tap(const std::string &name, float frameTime = 1.0f / 60)
	{
		// The point is worked out once, before the press, and used for the release as well.
		// Whatever lies on top at that point takes the touch, which is how the tests find out that
		// a screen blocks the ones under it.
		auto centre = Widget(name).GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		Frames(1, frameTime);
		engine->Input().PointerUp(0, centre);
		Frames(1, frameTime);
	}
	// Index 0 is the title, 1 the options and 2 the credits. Both helpers need Open to have run.
	platform::CanvasGroup &Group(int index) { return *menu->groups[index].Get(); }
	LoadingPanel &Loading() { return *menu->loadingPanel.Get(); }

	// Null until Open has run; the test of the scrolls uses this to open the menu once for both of
	// its passes.
	MainMenu *menu = nullptr;
};

// The three values that make a group usable; they are checked together because a group can be
// invisible and still take touches.
struct GroupState {
	float alpha;
	bool interactable;
	bool blocksRaycasts;
};

void ExpectGroup(const platform::CanvasGroup &group, GroupState expected, const char *which)
{
	EXPECT_FLOAT_EQ(group.alpha, expected.alpha) << which;
	EXPECT_EQ(group.interactable, expected.interactable) << which;
	EXPECT_EQ(group.blocksRaycasts, expected.blocksRaycasts) << which;
}

TEST_F(MainMenuTest, StartsOnTheTitleGroupWithTheTransitionPanelFadingOverOneAndAHalfSeconds)
{
	Open(0.25f);
	ExpectGroup(Group(0), {1, true, true}, "title");
	ExpectGroup(Group(1), {0, false, false}, "options");
	ExpectGroup(Group(2), {0, false, false}, "credits");
	ASSERT_TRUE(menu->transitionPanel);
	auto &panel = *menu->transitionPanel.Get();
	EXPECT_FALSE(panel.blocksRaycasts) << "the panel never takes a press";
	// The fade began with the first frame's tweens, a quarter of a second in.
	struct { int frames; float alpha; } steps[] = {{2, 0.5f}, {3, 0.0f}, {1, 0.0f}};
	float before = panel.alpha;
	EXPECT_NEAR(before, 1 - 0.25f / 1.5f, 1e-4f);
	// The fade is linear over 1.5 seconds. After Open 0.25 has passed; two frames more make 0.75,
	// so alpha is 0.5; three more make 1.5, so it is 0; the last frame checks that it stays there.
	for(auto step : steps) {
		Frames(step.frames, 0.25f);
		EXPECT_NEAR(panel.alpha, step.alpha, 1e-4f);
	}
	// Continue is dimmed and takes no press without a saved game.
	EXPECT_FALSE(Widget("continueButton").GetComponent<platform::Button>()->IsInteractable());
}

// One press of Continue or New game and what must follow. The saved field says whether a save file
// exists beforehand, opens whether the loading screen comes up, and saveAfter whether the file is
// still there.
struct PressCase {
	const char *name;
	bool newGame; // NewGame, else Continue
	bool saved;
	bool opens;
	bool saveAfter;
};

class MainMenuPress : public MainMenuTest, public ::testing::WithParamInterface<PressCase> {};

// Continue without a save does nothing at all; New game without one opens
// the game at once, and over one only asks (MainMenuQuestion below).
TEST_P(MainMenuPress, OpensTheLoadingScreenAndKeepsOrDeletesTheSave)
{
	const auto &press = GetParam();
	if(press.saved)
		WriteSave();
	Open();
	SaveSystem::newGame = !press.newGame; // the opposite of what the press sets
	platform::LogCapture log;
	if(press.newGame)
		menu->NewGame();
	else
		menu->Continue();

	EXPECT_EQ(std::filesystem::exists(SaveSystem::path()), press.saveAfter);
	EXPECT_EQ(Loading().IsOpen(), press.opens);
	EXPECT_EQ(Loading().group->blocksRaycasts, press.opens);
	// Because the flag started out opposite, a match proves that the press wrote it, and a
	// mismatch that a press which opened nothing left it alone.
	if(press.opens)
		EXPECT_EQ(SaveSystem::newGame, press.newGame);
	else
		EXPECT_EQ(SaveSystem::newGame, !press.newGame) << "an unanswered press changes nothing";
	// Some frames later nothing may have changed: the save is as the press left it and the menu is
	// still the active scene.
	Frames(30);
	EXPECT_FALSE(Loading().Load()) << "nothing is loaded before MIN_LOADING_TIME";
	EXPECT_EQ(std::filesystem::exists(SaveSystem::path()), press.saveAfter);
	EXPECT_EQ(engine->ActiveScene()->Name(), MainMenuScene::Name);
}

// After the name the fields read newGame, saved, opens, saveAfter. NewGameWithSaveAsksFirst is
// true, true, false, true: the press only brings up the question, so the game does not open and
// the file remains.
INSTANTIATE_TEST_SUITE_P(Presses, MainMenuPress, ::testing::Values(
	PressCase{"ContinueWithoutSave", false, false, false, false},
	PressCase{"ContinueWithSave", false, true, true, true},
	PressCase{"NewGameWithSaveAsksFirst", true, true, false, true},
	PressCase{"NewGameWithoutSave", true, false, true, false}),
	[](const auto &info) { return std::string(info.param.name); });

// New game over a saved game asks first, naming the saved day; Cancel (or
// the back key) keeps the save and the menu, and going ahead deletes the
// save and opens the game, as New game without a save does at once.
TEST_F(MainMenuTest, NewGameOverASavedGameAsksNamingItsDay)
{
	// A properly written save this time, since the question has to read the day out of it.
	SaveData saved;
	saved.day = 12;
	std::ofstream(SaveSystem::path(), std::ios::binary) << SaveFileWriter::Write(saved);
	Open();
	// The same window serves all three questions below, so one reference is enough.
	auto &question = *ConfirmationWindow::InScene(*engine);
	Tap("newGameButton");
	ASSERT_TRUE(question.Asking());
	EXPECT_EQ(question.ShownTitle(), "Começar um jogo novo?");
	EXPECT_EQ(question.ShownMessage(), "O jogo salvo no dia 12 será apagado.");
	EXPECT_EQ(question.confirmLabel->text, "Jogo novo");
	EXPECT_FALSE(Loading().IsOpen());
	Tap("cancelButton");
	EXPECT_FALSE(question.Asking());
	EXPECT_TRUE(std::filesystem::exists(SaveSystem::path()));
	EXPECT_FALSE(Loading().IsOpen());

	// Asks again after the cancel, which also shows that a cancelled question can be put a second
	// time.
	Tap("newGameButton");
	ASSERT_TRUE(question.Asking());
	engine->Input().KeyDown(platform::Key::Back);
	Frames(1);
	EXPECT_FALSE(question.Asking()) << "the back key cancels";
	EXPECT_TRUE(std::filesystem::exists(SaveSystem::path()));

	// The third round goes ahead, and only now may the file disappear.
	Tap("newGameButton");
	Tap("confirmButton");
	EXPECT_FALSE(std::filesystem::exists(SaveSystem::path()));
	EXPECT_TRUE(Loading().IsOpen());
	EXPECT_TRUE(SaveSystem::newGame);
}

// A save that does not read is still a save to lose: the question says so
// without a day, and asking moves no file aside.
TEST_F(MainMenuTest, NewGameOverAnUnreadableSaveAsksWithoutADay)
{
	WriteSave();
	Open();
	// Switched after the menu has opened but before the question, which must then come in English.
	TranslationManager::ChangeLanguage();
	menu->NewGame();
	auto &question = *ConfirmationWindow::InScene(*engine);
	EXPECT_EQ(question.ShownMessage(), "The saved game will be deleted.");
	EXPECT_EQ(question.confirmLabel->text, "New game");
	int files = 0;
	for([[maybe_unused]] const auto &file : std::filesystem::directory_iterator(SaveSystem::path().parent_path()))
		files += file.path().filename().string().starts_with("SaveData");
	EXPECT_EQ(files, 1);
}

class MainMenuLoadTiming : public MainMenuTest, public ::testing::WithParamInterface<float> {};

// From the tap to the start of the load, MIN_LOADING_TIME to within a frame;
// meanwhile the loading screen takes every press, so a second tap on New
// game deletes nothing more.
TEST_P(MainMenuLoadTiming, LoadStartsMinLoadingTimeAfterThePressAndNoSecondPressLands)
{
	// The same frame time is used from Open to the end, so the wait is measured in equal steps.
	const float frame = GetParam();
	Open(frame);
	Tap("newGameButton", frame);
	// Taken after the frame of the release, which is when the button acts and the wait begins.
	const double pressed = engine->Time();
	ASSERT_TRUE(Loading().IsOpen());
	// There was no save at the first tap, so the game opened without a question. This file is put
	// there afterwards to show whether the second tap gets through.
	WriteSave();
	Tap("newGameButton", frame);
	EXPECT_TRUE(std::filesystem::exists(SaveSystem::path())) << "the second press reached the menu";

	// The limit of 5 seconds keeps the test from hanging if the load never starts; the checks
	// below then fail instead.
	while(!Loading().Load() && engine->Time() - pressed < 5)
		Frames(1, frame);
	const double waited = engine->Time() - pressed;
	// The load may start on the first frame at or past MIN_LOADING_TIME. The 1e-6 allows for
	// rounding in the added frame times: a sum that falls a hair short still passes, while being a
	// whole frame late does not.
	EXPECT_GE(waited, LoadingPanel::MIN_LOADING_TIME - 1e-6);
	EXPECT_LT(waited, LoadingPanel::MIN_LOADING_TIME + frame - 1e-6);
	EXPECT_EQ(engine->ActiveScene()->Name(), MainMenuScene::Name) << "the load runs in the background";
}

// 0.125 has an exact binary value, so its frames add up without error; 0.1 and 1/60 do not, which
// brings in the rounding the tolerance is for.
INSTANTIATE_TEST_SUITE_P(FrameTimes, MainMenuLoadTiming, ::testing::Values(0.125f, 0.1f, 1.0f / 60));

// The loading screen survives the change of scene; the game scene hides it
// once the scene's objects have started, and it goes away after its fade.
TEST_F(MainMenuTest, TheGameSceneHidesTheLoadingScreenOnceItHasStarted)
{
	Open(0.1f);
	platform::LogCapture quiet;
	menu->NewGame();
	// Runs through the wait and the background load until the scenes change, with a limit on
	// engine time so that a failed load cannot hang the test.
	while(engine->ActiveScene()->Name() != GameScene::Name && engine->Time() < 5)
		Frames(1, 0.1f);
	ASSERT_EQ(engine->ActiveScene()->Name(), GameScene::Name);
	// Looked up afresh in the engine: menu points into the scene that was just replaced, so
	// Loading() must not be used from here on.
	auto *loading = engine->FindObjectOfType<LoadingPanel>();
	ASSERT_NE(loading, nullptr) << "the loading screen did not survive the change of scene";
	auto *game = engine->FindObjectOfType<GameManager>();
	ASSERT_NE(game, nullptr);
	// The scene is already active, but its objects start in the next frame. Until then the loading
	// screen has to go on taking touches.
	EXPECT_FALSE(game->Started());
	EXPECT_TRUE(loading->group->blocksRaycasts) << "hidden before the scene started";
	Frames(1, 0.1f);
	EXPECT_TRUE(game->Started());
	EXPECT_FALSE(loading->group->blocksRaycasts) << "the game scene started without hiding it";
	// Six frames of 0.1 make 0.6 seconds for the fade, after which the panel itself must have been
	// removed.
	Frames(6, 0.1f);
	EXPECT_EQ(engine->FindObjectOfType<LoadingPanel>(), nullptr) << "gone after its fade";
}

TEST_F(MainMenuTest, OptionsAndCreditsUnrollAndGoBackToTheTitleGroup)
{
	// What differs between the two screens: the button that opens it, its group, the line it logs
	// and the names of its two animation states.
	struct Screen {
		const char *button;
		int group;
		const char *logLine;
		const char *openState;
		const char *closeState;
	};
	for(auto screen : {Screen{"optionsButton", 1, "Options", "MenuOpções_OpenScroll", "MenuOpções_CloseScroll"},
			Screen{"creditsButton", 2, "Credits", "MenuCréditos_OpenScroll", "MenuCréditos_CloseScroll"}}) {
		SCOPED_TRACE(screen.button);
		// Opened in the first pass only. The second starts from the title group the first went
		// back to, so it also checks that the menu can be used again.
		if(!menu)
			Open();
		// The menu sounds are events of this project, so it is set before the button is tapped.
		engine->Audio().SetProject(ShippedContent().audioProject);
		const auto &journal = *engine->Audio().Journal();
		auto sounds = [&journal] {
			return std::pair(journal.Starts("event:/ui/menu open"), journal.Starts("event:/ui/menu close"));
		};
		// The journal is compared with the counts from before the tap, so earlier sounds do not
		// matter.
		auto before = sounds();
		platform::LogCapture log;
		Tap(screen.button);
		EXPECT_EQ(sounds(), std::pair(before.first + 1, before.second)) << "the scroll sounds as it opens";
		EXPECT_EQ(log.Count(platform::Log::Level::Plain, screen.logLine), 1);
		auto *player = Group(screen.group).gameObject().GetComponent<platform::AnimationPlayer>();
		ASSERT_NE(player, nullptr);
		EXPECT_EQ(player->CurrentState(), screen.openState);
		// Touch moves to the new group at once, long before the fades end; the alphas are checked
		// after the 60 frames below.
		EXPECT_TRUE(Group(screen.group).interactable);
		EXPECT_FALSE(Group(0).interactable);
		auto &sheet = *UiLayout::Find(Group(screen.group).gameObject(), "sheet")->GetComponent<platform::RectTransform>();
		EXPECT_LT(sheet.sizeDelta->y, 100) << "the scroll starts rolled up";
		Frames(60);
		EXPECT_FLOAT_EQ(Group(screen.group).alpha, 1);
		EXPECT_FLOAT_EQ(Group(0).alpha, 0);
		EXPECT_FLOAT_EQ(sheet.sizeDelta->y, 968) << "unrolled to its full height";

		// The back button rolls the scroll up; its end goes back at once.
		auto &back = *UiLayout::Find(Group(screen.group).gameObject(), "backButton");
		// Pressed by hand and not with Tap: both scrolls have a backButton, and Tap would take the
		// first one found in the whole menu.
		auto centre = back.GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		Frames(1);
		engine->Input().PointerUp(0, centre);
		Frames(1);
		EXPECT_EQ(player->CurrentState(), screen.closeState);
		EXPECT_EQ(sounds(), std::pair(before.first + 1, before.second + 1)) << "and as it closes";
		EXPECT_FLOAT_EQ(Group(screen.group).alpha, 1) << "still open while it rolls up";
		// This loop has no limit of its own, so it relies on the closing state playing once and
		// ending.
		while(player->IsPlaying())
			Frames(1);
		// The hidden group skips its fade, while the title can be used immediately and becomes
		// visible over the next frames.
		ExpectGroup(Group(screen.group), {0, false, false}, "the scroll's group, at once");
		EXPECT_FLOAT_EQ(sheet.sizeDelta->y, 0) << "rolled up";
		EXPECT_TRUE(Group(0).interactable);
		EXPECT_LT(Group(0).alpha, 1) << "the title fades back in";
		Frames(40);
		ExpectGroup(Group(0), {1, true, true}, "title");
	}
}

// The back key rolls up whichever scroll is open, and does nothing on the
// title group.
TEST_F(MainMenuTest, TheBackKeyRollsUpTheOpenScroll)
{
	Open();
	auto back = [this] {
		engine->Input().KeyDown(platform::Key::Back);
		Frames(1);
	};
	// Pressed on the title first, where there is no scroll to close and the group must stay
	// usable.
	back();
	EXPECT_TRUE(Group(0).interactable);
	struct Scroll { int group; const char *closeState; };
	for(auto scroll : {Scroll{1, "MenuOpções_CloseScroll"}, Scroll{2, "MenuCréditos_CloseScroll"}}) {
		SCOPED_TRACE(scroll.closeState);
		platform::LogCapture quiet;
		// Called directly, since the opening buttons have a test of their own and the key is what
		// counts here.
		if(scroll.group == 1)
			menu->Options();
		else
			menu->Credits();
		// Lets the scroll finish unrolling, so the key meets a fully open one.
		Frames(60);
		back();
		auto *player = Group(scroll.group).gameObject().GetComponent<platform::AnimationPlayer>();
		EXPECT_EQ(player->CurrentState(), scroll.closeState);
		// Covers both the rolling up and the return to the title that follows its end.
		Frames(60);
		EXPECT_FALSE(Group(scroll.group).interactable);
		EXPECT_TRUE(Group(0).interactable);
	}
}

// Going back while the options still fade in: the fade of the hidden group
// does not bring it back afterwards.
TEST_F(MainMenuTest, GoingBackDuringTheFadeLeavesTheOptionsHidden)
{
	Open();
	menu->Options();
	// A few frames in, the options are partly visible and their fade is still running when the
	// menu goes back.
	Frames(5);
	menu->GoBackToMenuFromOptions();
	// Long enough for the interrupted fade to have run its course; if it still wrote to the group,
	// the options' alpha would no longer be 0.
	Frames(60);
	ExpectGroup(Group(1), {0, false, false}, "options");
	ExpectGroup(Group(0), {1, true, true}, "title");
}

TEST_F(MainMenuTest, TheLanguageSwitchTurnsEveryMenuTextAtOnce)
{
	Open();
	// These references are kept across both switches, so the checks see the same text objects
	// change, with no reload of the menu.
	auto &title = *Widget("title").GetComponent<platform::Text>();
	auto &name = *Widget("languageName").GetComponent<platform::Text>();
	EXPECT_EQ(title.text, "Cinco Estandartes");
	EXPECT_EQ(name.text, "Português");
	auto *background = Widget("languageBackground").GetComponent<platform::Image>();
	// Remembered to show that the switch hides or shows the checkmark over this picture and does
	// not swap the picture itself.
	const std::string englishPicture = background->picture;

	menu->Options();
	// The toggle sits in the options, whose group takes no touch until it is opened.
	Frames(60);
	Tap("languageToggle");
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::English);
	EXPECT_EQ(title.text, "Five Banners");
	EXPECT_EQ(name.text, "English");
	EXPECT_FALSE(Widget("languageCheckmark").ActiveSelf()) << "the switch now shows the English picture";
	EXPECT_EQ(background->picture, englishPicture) << "the pictures keep the arrangement of the start";

	Tap("languageToggle");
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::Portuguese);
	EXPECT_EQ(title.text, "Cinco Estandartes");
	EXPECT_TRUE(Widget("languageCheckmark").ActiveSelf());
}

// Each volume slider starts at its stored level and its mute button silences it.
TEST_F(MainMenuTest, VolumeSlidersKeepTheirLevelsInTheStoredSettings)
{
	// Stored before Open, because the sliders take their levels when the menu starts. The other
	// two have nothing stored and are expected at 1.
	engine->Settings().SetFloat("volumeMenuMusic", 0.7f);
	Open();
	struct Row { const char *slider; const char *mute; const char *key; float level; };
	for(auto row : {Row{"sfxSlider", "sfxMute", "volumeSFX", 1.0f},
			Row{"gameplayMusicSlider", "gameplayMusicMute", "volumeGameplayMusic", 1.0f},
			Row{"menuMusicSlider", "menuMusicMute", "volumeMenuMusic", 0.7f}}) {
		SCOPED_TRACE(row.slider);
		auto &slider = *Widget(row.slider).GetComponent<platform::Slider>();
		EXPECT_FLOAT_EQ(slider.Value(), row.level);
		menu->Options();
		Frames(60);
		Tap(row.mute);
		EXPECT_FLOAT_EQ(slider.Value(), 0);
		// Muting moves the slider to 0 but leaves the stored level, which is what the second press
		// goes back to. For the menu music that is 0.7, then 0, then 0.7 again. The fallback of -1
		// would give away a key that is missing.
		EXPECT_FLOAT_EQ(engine->Settings().GetFloat(row.key, -1), row.level);
		Tap(row.mute);
		EXPECT_FLOAT_EQ(slider.Value(), row.level);
	}
}

// The scene field says which menu the options belong to; the two flags say which menus are
// connected. The last two numbers are 1 where that menu must be gone back to and 0 where it must
// not.
struct GoBackCase {
	const char *name;
	OptionsMenu::state scene;
	bool mainMenuSet;
	bool pauseMenuSet;
	int toMenu;
	int toPause;
};

class OptionsGoBack : public TestWorld, public ::testing::WithParamInterface<GoBackCase> {
protected:
	// Takes the place of the pause menu and counts the calls, as the options reach that menu only
	// through a subscription.
	struct PauseStandIn : platform::Component {
		void GoBackToPauseMenuFromOptions() { ++calls; }
		int calls = 0;
	};
};

// A gameplay options screen goes back to the pause menu even with a main
// menu set; a screen whose own menu is not set does nothing.
TEST_P(OptionsGoBack, GoesBackToTheScreenItBelongsTo)
{
	const auto &which = GetParam();
	auto &menuObject = Create("Menu");
	auto &title = menuObject.AddComponent<platform::CanvasGroup>();
	auto &menu = menuObject.AddComponent<MainMenu>();
	menu.groups[0] = &title;
	// The title starts switched off, with a duration of 0 so that it happens at once. Finding it
	// interactable later then proves that GoBack reached the main menu.
	MainMenu::ToggleGroup(&title, false, 0);
	auto &pause = Create("Pause").AddComponent<PauseStandIn>();
	auto &options = Create("Options").AddComponent<OptionsMenu>();
	options.scene = which.scene;
	if(which.mainMenuSet)
		options.mainMenu = &menu;
	if(which.pauseMenuSet)
		options.pauseMenu.Subscribe<&PauseStandIn::GoBackToPauseMenuFromOptions>(&pause);

	// No frame is run in this test, so GoBack has to take effect within the call.
	options.GoBack();
	EXPECT_EQ(title.interactable ? 1 : 0, which.toMenu);
	EXPECT_EQ(pause.calls, which.toPause);
}

// The fields after the scene read mainMenuSet, pauseMenuSet, toMenu, toPause.
// GameplayWithoutPauseMenu is true, false, 0, 0: a main menu is there, but a gameplay screen does
// not fall back on it.
INSTANTIATE_TEST_SUITE_P(Screens, OptionsGoBack, ::testing::Values(
	GoBackCase{"MenuToMainMenu", OptionsMenu::state::menu, true, false, 1, 0},
	GoBackCase{"MenuWithBothSet", OptionsMenu::state::menu, true, true, 1, 0},
	GoBackCase{"GameplayWithBothSet", OptionsMenu::state::gameplay, true, true, 0, 1},
	GoBackCase{"GameplayWithoutPauseMenu", OptionsMenu::state::gameplay, true, false, 0, 0},
	GoBackCase{"MenuWithoutMainMenu", OptionsMenu::state::menu, false, true, 0, 0}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
