/*
 * Drives the confirmation window through real input and frames: a question is asked, answered by a
 * button, the back key or the automatic answer, and the callback counts how often the answer was
 * to go ahead. A day clock runs beside it, so the tests can also see that time stops while a
 * question is open. The language and the automatic answer are static and outlive a test, so the
 * fixture resets both before and after each one.
 */
#include "ShippedContent.h"
#include "TestWorld.h"

#include "core/TimerPanel.h"
#include "i18n/TranslationManager.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "ui/Questions.h"

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// The shipped confirmation window on a canvas of its own, over a running day clock.
class ConfirmationWindowTest : public TestWorld {
protected:
	ConfirmationWindowTest()
	{
		TranslationManager::ResetLanguage();
		ConfirmationWindow::autoAnswer.reset();
		clock = &Create("TimerPanel").AddComponent<TimerPanel>();
		// Long enough that the few seconds a test runs do not end a day.
		clock->dayLength = 1000;
		auto &canvas = Create("Canvas");
		canvas.AddComponent<platform::Canvas>();
		canvas.AddComponent<platform::RectTransform>().Stretch();
		window = &ConfirmationWindowBuilder::Build(canvas, ShippedContent().Layout(ConfirmationWindowBuilder::File),
			ShippedContent().texts);
		// One frame lets the new components start before a test looks at them.
		Frames(1);
	}
	~ConfirmationWindowTest() override
	{
		ConfirmationWindow::autoAnswer.reset();
		TranslationManager::ResetLanguage();
	}

	void AskToGiveUp()
	{
		// The pair gives the property's name in Portuguese, then in English; the window puts the
		// one for the current language into its message.
		window->Ask(Questions::GiveUpMainProperty, {{"property", {"Forte das Ondas", "Fort of the Waves"}}},
			[this] { ++confirmed; });
	}
	void Tap(platform::Button *button)
	{
		// Press and release get a frame each, so the button sees a press that is held and then let
		// go at the same point.
		auto centre = button->gameObject().GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		Frames(1);
		engine->Input().PointerUp(0, centre);
		Frames(1);
	}

	// As a member it is in place before the constructor body builds the window, and it holds the
	// log until the test ends.
	platform::LogCapture quiet;
	TimerPanel *clock = nullptr;
	ConfirmationWindow *window = nullptr;
	int confirmed = 0;
};

TEST_F(ConfirmationWindowTest, StartsHiddenAndTakesNoTouch)
{
	EXPECT_FALSE(window->Asking());
	EXPECT_FLOAT_EQ(window->group->alpha, 0);
	EXPECT_FALSE(window->group->blocksRaycasts);
	EXPECT_FALSE(ConfirmationWindow::Blocking(*engine));
}

TEST_F(ConfirmationWindowTest, AsksInTheCurrentLanguageAndOnlyTheConfirmButtonGoesAhead)
{
	AskToGiveUp();
	EXPECT_EQ(window->ShownTitle(), "Abandonar um castelo");
	EXPECT_EQ(window->ShownMessage(),
		"Abandonar Forte das Ondas?\nSem este castelo o reino cai, e o jogo termina no fim do dia.");
	EXPECT_EQ(window->confirmLabel->text, "Abandonar");
	// Time for the fade in to finish; the alpha is checked after it, while the texts above are
	// there at once.
	Frames(30);
	EXPECT_FLOAT_EQ(window->group->alpha, 1);
	Tap(window->cancelButton.Get());
	EXPECT_FALSE(window->Asking());
	EXPECT_EQ(confirmed, 0);

	// The language is switched between two questions, so the second shows that the texts are
	// chosen when the window asks.
	TranslationManager::ChangeLanguage();
	AskToGiveUp();
	EXPECT_EQ(window->ShownTitle(), "Give up a castle");
	EXPECT_EQ(window->ShownMessage(),
		"Give up Fort of the Waves?\nWithout this castle the kingdom falls, and the game ends at the end of the day.");
	Tap(window->confirmButton.Get());
	EXPECT_FALSE(window->Asking());
	EXPECT_EQ(confirmed, 1);
	Frames(30);
	EXPECT_FLOAT_EQ(window->group->alpha, 0);
}

// The back key cancels, and neither it nor the answering touch reaches
// anything else in that frame (a pause menu, the property window under it).
TEST_F(ConfirmationWindowTest, TheBackKeyCancelsAndTheAnswerFrameStillBlocks)
{
	AskToGiveUp();
	Frames(1);
	EXPECT_TRUE(ConfirmationWindow::Blocking(*engine));
	engine->Input().KeyDown(platform::Key::Back);
	Frames(1);
	EXPECT_FALSE(window->Asking());
	EXPECT_EQ(confirmed, 0);
	EXPECT_EQ(ConfirmationWindow::Blocking(*engine), true) << "in the frame of the answer";
	Frames(1);
	EXPECT_FALSE(ConfirmationWindow::Blocking(*engine));
}

TEST_F(ConfirmationWindowTest, TheDayStandsStillWhileItAsks)
{
	Frames(10, 0.1f);
	float before = clock->GetTime();
	EXPECT_GT(before, 0);
	AskToGiveUp();
	Frames(10, 0.1f);
	// The clock stops without TimerPanel::paused being set. A window that used that switch could,
	// on closing, undo a pause set by something else.
	EXPECT_FLOAT_EQ(clock->GetTime(), before);
	EXPECT_FALSE(TimerPanel::paused) << "the shared switch is left to its other writers";
	window->Cancel();
	Frames(10, 0.1f);
	EXPECT_GT(clock->GetTime(), before);
}

struct Unattended {
	const char *name;
	ConfirmationWindow::Answer answer;
	// How often the confirm callback must have run: 1 for going ahead, 0 for cancelling.
	int confirmed;
};

class ConfirmationWindowUnattended : public ConfirmationWindowTest,
									 public ::testing::WithParamInterface<Unattended> {};

// A second after the question, as a tap would; never before.
TEST_P(ConfirmationWindowUnattended, AnswersASecondAfterItAsks)
{
	// Set before the question is asked; the fixture's destructor clears it for the next test.
	ConfirmationWindow::autoAnswer = GetParam().answer;
	AskToGiveUp();
	// Nine frames make 0.9 seconds, short of the answer. Two more make 1.1, past the full second
	// even if the sum of the 0.1 steps is rounded a little.
	Frames(9, 0.1f);
	EXPECT_TRUE(window->Asking());
	Frames(2, 0.1f);
	EXPECT_FALSE(window->Asking());
	EXPECT_EQ(confirmed, GetParam().confirmed);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmationWindowUnattended, ::testing::Values(
	Unattended{"Yes", ConfirmationWindow::Answer::Confirm, 1},
	Unattended{"No", ConfirmationWindow::Answer::Cancel, 0}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
