#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/MapPanel.h"
#include "ui/SectionManager.h"
#include "ui/Tutorial.h"

#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

// A strip of five sections showing section 2, a running day clock, and a
// tutorial of fourteen screens (the prompt and thirteen pages) whose section
// steps are the game's: screen 8 shows section 2, 9 section 0, 11 section 3
// and 13 section 1. Frames are a 20th of a second; the fades take 0.1 s.
class TutorialTest : public TestWorld {
protected:
	static constexpr float Frame = 0.05f;

	TutorialTest()
	{
		Tutorial::ForgetPromptOffered();
		clock = &Create("TimerPanel").AddComponent<TimerPanel>();
		clock->dayLength = 1000;
		auto &hud = Create("CanvasHUD");
		sections = &hud.AddComponent<SectionManager>();
		for(int i = 0; i < 5; ++i) {
			auto &page = Create("Section " + std::to_string(i), &hud);
			page.AddComponent<platform::RectTransform>();
			sections->sections.push_back(&page.AddComponent<MapPanel>());
		}
		sections->currentSection = 2;
	}

	Tutorial &Make(bool promptAtStart = true)
	{
		auto &root = Create("Tutorial");
		tutorial = &root.AddComponent<Tutorial>();
		tutorial->promptAtStart = promptAtStart;
		for(int i = 0; i < 14; ++i) {
			auto &screen = Create("Screen " + std::to_string(i), &root);
			auto &group = screen.AddComponent<platform::CanvasGroup>();
			screen.SetActive(false);
			std::optional<std::int32_t> section;
			for(auto [at, shows] : {std::pair{8, 2}, std::pair{9, 0}, std::pair{11, 3}, std::pair{13, 1}})
				if(i == at)
					section = shows;
			tutorial->screens.push_back({&screen, &group, section, {}, false, {}, {}, {}});
		}
		return *tutorial;
	}

	void Run(float seconds)
	{
		for(float t = 0; t < seconds - 1e-4f; t += Frame)
			engine->Frame(Frame);
	}

	bool Shown(int screen) const
	{
		auto &entry = tutorial->screens[static_cast<std::size_t>(screen)];
		return entry.object->ActiveSelf() && entry.group->alpha > 0.99f;
	}

	// Starts the tour and walks it to `screen`, each transition let finish.
	void WalkTo(int screen)
	{
		tutorial->StartTutorial();
		Run(0.5f);
		while(tutorial->currentScreen < screen) {
			tutorial->OnNextButtonClicked();
			Run(1);
		}
	}

	platform::LogCapture quiet;
	TimerPanel *clock = nullptr;
	SectionManager *sections = nullptr;
	Tutorial *tutorial = nullptr;
};

TEST_F(TutorialTest, ThePromptPausesTheClockAndIsOfferedOncePerRun)
{
	Make();
	Frames(1);
	EXPECT_TRUE(Tutorial::HasShowedAsStart());
	EXPECT_TRUE(TimerPanel::paused);
	Run(0.5f);
	EXPECT_TRUE(Shown(0));
	EXPECT_EQ(tutorial->currentScreen, 0);

	// The next game of the same run: a new tutorial offers nothing.
	engine->Destroy(tutorial->gameObject());
	TimerPanel::SetPause(false);
	Make();
	Run(0.5f);
	EXPECT_FALSE(tutorial->Showing());
	EXPECT_FALSE(TimerPanel::paused);
	for(int i = 0; i < 14; ++i)
		EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(TutorialTest, ClosingFromThePromptHidesItLetsTheClockRunAndShowsSectionOne)
{
	Make();
	Run(0.5f);
	tutorial->OnCloseTutorialButtonClicked();
	Run(0.5f);
	for(int i = 0; i < 14; ++i)
		EXPECT_FALSE(tutorial->screens[static_cast<std::size_t>(i)].object->ActiveSelf()) << i;
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_EQ(sections->currentSection, 1);
	float before = clock->GetTime();
	Run(0.5f);
	EXPECT_GT(clock->GetTime(), before);
}

// The screen each step reaches, and when: the section it selects is brought
// into view once the old screen has faded out (0.1 s), and the screen comes
// 0.4 s later; a screen without a step comes right after the fade-out.
TEST_F(TutorialTest, SectionStepsSelectTheirSectionAndWaitForItsSlide)
{
	struct Case {
		int to;
		std::optional<std::int32_t> section;
		float shownAfter;
	};
	for(const Case &step : {Case{8, 2, 0.5f}, Case{9, 0, 0.5f}, Case{10, std::nullopt, 0.1f}, Case{11, 3, 0.5f},
			Case{12, std::nullopt, 0.1f}, Case{13, 1, 0.5f}, Case{2, std::nullopt, 0.1f}}) {
		SCOPED_TRACE("to screen " + std::to_string(step.to));
		Make(false);
		WalkTo(step.to - 1);
		sections->SelectSection(4);
		Run(0.5f);
		tutorial->OnNextButtonClicked();
		Run(0.1f);
		EXPECT_EQ(sections->currentSection, step.section.value_or(4));
		EXPECT_EQ(tutorial->screens[static_cast<std::size_t>(step.to)].object->ActiveSelf(), !step.section);
		if(step.section) {
			Run(0.35f);
			EXPECT_FALSE(tutorial->screens[static_cast<std::size_t>(step.to)].object->ActiveSelf());
			Run(0.05f);
			EXPECT_TRUE(tutorial->screens[static_cast<std::size_t>(step.to)].object->ActiveSelf());
		}
		Run(0.1f);
		EXPECT_TRUE(Shown(step.to));
		EXPECT_EQ(tutorial->currentScreen, step.to);
		EXPECT_TRUE(TimerPanel::paused);
		engine->Destroy(tutorial->gameObject());
		Frames(1);
	}
}

// Quick presses of next, as fast as a finger can: each moves one screen at
// most, and next on the last screen finishes instead of moving on.
TEST_F(TutorialTest, PressesOfNextDuringATransitionAreIgnoredAndTheLastOneFinishes)
{
	struct Case {
		int from;
		int presses;
		int reached;
	};
	for(const Case &run : {Case{12, 2, 13}, Case{12, 5, 13}, Case{1, 2, 2}, Case{7, 3, 8}}) {
		SCOPED_TRACE("from screen " + std::to_string(run.from) + ", " + std::to_string(run.presses) + " presses");
		Make(false);
		WalkTo(run.from);
		for(int i = 0; i < run.presses; ++i) {
			tutorial->OnNextButtonClicked();
			engine->Frame(0.02f);
		}
		Run(1);
		EXPECT_EQ(tutorial->currentScreen, run.reached);
		EXPECT_TRUE(Shown(run.reached));
		EXPECT_TRUE(tutorial->Showing());
		EXPECT_TRUE(TimerPanel::paused);
		engine->Destroy(tutorial->gameObject());
		Frames(1);
	}

	Make(false);
	WalkTo(13);
	tutorial->OnNextButtonClicked();
	Run(0.5f);
	EXPECT_FALSE(tutorial->Showing());
	EXPECT_FALSE(Shown(13));
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_EQ(sections->currentSection, 1);
}

// The prompt holds the day even when someone else clears the switch under
// it (a continued game's load ends after the prompt has come up).
TEST_F(TutorialTest, TheDayStandsStillUnderThePromptWhateverTheSwitchSays)
{
	Make();
	Run(0.5f);
	TimerPanel::SetPause(false);
	float before = clock->GetTime();
	Run(1);
	EXPECT_EQ(clock->GetTime(), before);
	tutorial->OnCloseTutorialButtonClicked();
	Run(0.5f);
	EXPECT_GT(clock->GetTime(), before);
}

TEST_F(TutorialTest, OutsideTheGameSceneTheClockIsNeverTouched)
{
	Make(false).thisIsTheGameScene = false;
	tutorial->Prompt();
	Run(0.5f);
	EXPECT_FALSE(TimerPanel::paused);
	tutorial->StartTutorial();
	tutorial->OnCloseTutorialButtonClicked();
	TimerPanel::SetPause(true);
	Run(0.5f);
	EXPECT_TRUE(TimerPanel::paused);
}

} // namespace

namespace {

// The shipped game scene offering the tutorial, as a player's first game.
TEST(ShippedTutorial, TheFirstGameOffersThePromptAndTheNextGameOfTheRunDoesNot)
{
	Tutorial::ForgetPromptOffered();
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	auto data = std::filesystem::temp_directory_path() / "fivebanners-shipped-tutorial";
	{
		platform::Engine engine(platform::EngineOptions{data, 7});
		platform::LogCapture quiet;
		GameSceneOptions options;
		options.tutorialPrompt = true;
		RegisterScenes(engine, FB_CONTENT_DIR, options);
		for(int game = 0; game < 2; ++game) {
			SCOPED_TRACE(game == 0 ? "first game" : "second game");
			engine.LoadScene(GameScene::Name);
			for(int i = 0; i < 20; ++i)
				engine.Frame(0.05f);
			auto *tutorial = engine.FindObjectOfType<Tutorial>();
			ASSERT_NE(tutorial, nullptr);
			EXPECT_EQ(tutorial->screens.size(), 14u);
			EXPECT_EQ(tutorial->Showing(), game == 0);
			EXPECT_EQ(TimerPanel::paused, game == 0);
			if(game == 0) {
				for(auto [screen, section] : {std::pair{8, 2}, std::pair{9, 0}, std::pair{11, 3}, std::pair{13, 1}})
					EXPECT_EQ(tutorial->screens[screen].section, section) << screen;
				tutorial->OnCloseTutorialButtonClicked();
			}
		}
	}
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	std::error_code ignored;
	std::filesystem::remove_all(data, ignored);
}

// A continued game is never offered the prompt, not even the first of the
// run; the next new game of the run still is.
TEST(ShippedTutorial, AContinuedGameOffersNoPromptANewGameAfterItDoes)
{
	Tutorial::ForgetPromptOffered();
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	auto data = std::filesystem::temp_directory_path() / "fivebanners-continued-tutorial";
	std::filesystem::create_directories(data);
	{
		platform::Engine engine(platform::EngineOptions{data, 7});
		platform::LogCapture quiet;
		GameSceneOptions options;
		options.tutorialPrompt = true;
		RegisterScenes(engine, FB_CONTENT_DIR, options);
		auto start = [&engine](bool newGame) {
			SaveSystem::newGame = newGame;
			engine.LoadScene(GameScene::Name);
			for(int i = 0; i < 20; ++i)
				engine.Frame(0.05f);
			return engine.FindObjectOfType<Tutorial>();
		};
		auto *first = start(true);
		ASSERT_NE(first, nullptr);
		first->OnCloseTutorialButtonClicked();
		ASSERT_TRUE(GameManager::Instance().SaveGame());
		Tutorial::ForgetPromptOffered(); // a new run

		auto *continued = start(false);
		ASSERT_NE(continued, nullptr);
		EXPECT_FALSE(continued->Showing());
		EXPECT_FALSE(TimerPanel::paused);
		EXPECT_FALSE(Tutorial::HasShowedAsStart());

		auto *fresh = start(true);
		ASSERT_NE(fresh, nullptr);
		EXPECT_TRUE(fresh->Showing());
	}
	SaveSystem::newGame = true;
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	std::error_code ignored;
	std::filesystem::remove_all(data, ignored);
}

} // namespace
