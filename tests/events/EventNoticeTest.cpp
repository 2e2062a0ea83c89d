/*
 * Checks the notice line about events, first as plain text and then inside the shipped game scene.
 * The parameterised cases hand EventNotice::Describe a hand-made event and compare both languages.
 * The scene cases load the real content, answer windows or end days through the happening and
 * event managers, and read the same notice object back. The fixture looks that notice up once, so
 * each scene test first asserts that it was found.
 */
#include "TestWorld.h"

#include "core/TimerPanel.h"
#include "events/EventNotice.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "i18n/TranslationManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Log.h"

#include <string>

namespace {

struct Described {
	const char *name;
	Mode mode;
	Intensity intensity;
	std::int32_t duration;
	const char *portuguese;
	const char *english;
};

class EventNoticeWords : public ::testing::TestWithParam<Described> {};

// The notice says each figure at the answer's intensity, with its sign and
// its unit, and for how many days.
TEST_P(EventNoticeWords, SaysTheFiguresAtTheIntensityAndForHowLong)
{
	const auto &described = GetParam();
	KEvent kevt;
	kevt.PortugueseExhibitionName = "Festa na vila";
	kevt.EnglishExhibitionName = "Village feast";
	kevt.mode = described.mode;
	kevt.ActiveIntensity = described.intensity;
	kevt.Duration = described.duration;
	// One event carries the figures of all the cases, so each case also proves that other modes
	// and intensities stay out of the text. Light percentage finds only the 5, heavy finds 12 and
	// -10, medium absolute finds 40 and -15, and light absolute finds none, which gives the
	// "began" wording.
	kevt.PercentHappinessLight = 5, kevt.PercentHappinessHeavy = 12, kevt.PercentFoodHeavy = -10;
	kevt.AbsoluteGoldMedium = 40, kevt.AbsoluteBuildingMedium = -15;
	EXPECT_EQ(EventNotice::Describe(kevt, true), described.portuguese);
	EXPECT_EQ(EventNotice::Describe(kevt, false), described.english);
}

// Negative figures are expected with the minus sign U+2212, so typing an ASCII hyphen here fails
// the comparison. Food comes before happiness, whatever order the test sets them in.
INSTANTIATE_TEST_SUITE_P(EachMode, EventNoticeWords,
	::testing::Values(
		Described{"PercentLight", Mode::UsePercentage, Intensity::light, 3, "Festa na vila: +5% felicidade por 3 dias",
			"Village feast: +5% happiness for 3 days"},
		Described{"PercentHeavy", Mode::UsePercentage, Intensity::heavy, 1,
			"Festa na vila: \u221210% comida, +12% felicidade por 1 dia",
			"Village feast: \u221210% food, +12% happiness for 1 day"},
		Described{"Absolute", Mode::UseAbsolute, Intensity::medium, 4,
			"Festa na vila: +40 ouro, \u221215 materiais por 4 dias",
			"Village feast: +40 gold, \u221215 building material for 4 days"},
		Described{"NoFigures", Mode::UseAbsolute, Intensity::light, 2, "Festa na vila começou, por 2 dias",
			"Village feast began, for 2 days"}),
	[](const auto &info) { return std::string(info.param.name); });

// The shipped game scene with its notice line.
class ShippedNotice : public TestWorld {
protected:
	ShippedNotice()
	{
		// The tests below compare with Portuguese names, so the language is reset before the scene
		// loads.
		TranslationManager::ResetLanguage();
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		notice = EventNotice::Find();
	}

	EventNotice *notice = nullptr;
};

// Every shipped happening's every answer: as its window closes the notice
// names the event that the answer started.
TEST_F(ShippedNotice, TheAnswersNoticeNamesTheEventItStarted)
{
	ASSERT_NE(notice, nullptr);
	auto &happenings = KHappeningManager::Instance();
	auto &events = KEventManager::Instance();
	int answered = 0;
	for(const auto &happening : happenings.KHappenings)
		for(std::size_t row = 0; row < happening->Answers.size(); ++row) {
			ASSERT_TRUE(happenings.FireHappening(happening));
			Frames(1);
			auto *window = engine->FindObjectOfType<HappeningWindow>();
			ASSERT_NE(window, nullptr);
			auto rows = window->gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
			ASSERT_EQ(rows.size(), happening->Answers.size());
			// Events from earlier answers may still be active, so the check is for growth by one
			// and not for a fixed total.
			std::size_t before = events.GetAllActiveEvents().size();
			rows[row]->ActivateEvent();
			Frames(1);
			const auto &answer = *happening->Answers[row];
			SCOPED_TRACE(happening->assetName + " answer " + std::to_string(row));
			if(!answer.answerEvent) {
				EXPECT_EQ(events.GetAllActiveEvents().size(), before);
				continue;
			}
			ASSERT_EQ(events.GetAllActiveEvents().size(), before + 1);
			EXPECT_TRUE(notice->Showing());
			// Searching backwards from position 0 can match only at the very start, so this is a
			// starts-with test; the figures and days after the name are not compared.
			EXPECT_EQ(notice->ShownText().rfind(answer.answerEvent->PortugueseExhibitionName, 0), 0u)
				<< notice->ShownText();
			++answered;
		}
	// Without this the test would also pass if no shipped answer had an event.
	EXPECT_GT(answered, 0);
}

// An event whose days are over says so in the same line at the day end,
// and the line goes by itself after its seconds, whatever the speed.
TEST_F(ShippedNotice, AnEndedEventSaysItIsOverAndTheLineGoesByItself)
{
	ASSERT_NE(notice, nullptr);
	auto &events = KEventManager::Instance();
	ASSERT_FALSE(events.KEvents.empty());
	auto kevt = events.KEvents.front();
	ASSERT_TRUE(events.FireEvent(kevt, Intensity::light));
	// Stops at the first day end that brings the notice up. The bound allows Duration + 1 day
	// ends, so an event of 3 days gets at most four.
	for(int day = 0; day <= kevt->Duration && !notice->Showing(); ++day)
		events.OnAfterDayEnd();
	EXPECT_EQ(notice->ShownText(), kevt->PortugueseExhibitionName + " terminou.");
	// Counts 60 frames to a second with 2 to spare: a notice of 4 seconds would get 242 frames.
	Frames(static_cast<int>(notice->seconds * 60) + 2);
	EXPECT_FALSE(notice->Showing());
}

} // namespace
