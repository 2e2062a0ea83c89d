/*
 * Checks how happenings are drawn, shown as a window of answers and turned into running events.
 * The tests with happenings fill KHappenings, step a frame, and then either draw at random or fire
 * one by name. Firing opens a window whose rows carry an event and an intensity; choosing a row
 * starts that event in KEventManager, closes the window and lets the clock run again. A running
 * event in turn holds back the happenings that could start it. The last test reads the outcome
 * text of single rows without any of these managers.
 */
#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "i18n/TranslationManager.h"

#include "platform/Log.h"

namespace {

// The managers, and bare window and row templates: a window with its two
// labels, a row with its label.
class HappeningWorld : public TestWorld {
protected:
	HappeningWorld()
	{
		TranslationManager::ResetLanguage();
		game = &Create("GameManager").AddComponent<GameManager>();
		game->CanvasHUD = &Create("CanvasHUD");
		// The window and the row reach their labels through plain pointers, so each template must
		// create the label objects and set the pointers itself. The labels are children of the
		// root and belong to its tree.
		game->happeningWindowTemplate = {"Window", [](platform::GameObject &root) {
			auto &window = root.AddComponent<HappeningWindow>();
			window.title = &root.engine().CreateObject("title", &root).AddComponent<platform::Text>();
			window.description = &root.engine().CreateObject("description", &root).AddComponent<platform::Text>();
		}};
		game->happeningAnswerTemplate = {"Row", [](platform::GameObject &root) {
			auto &row = root.AddComponent<HappeningWindowAnswer>();
			row.description = &root.engine().CreateObject("label", &root).AddComponent<platform::Text>();
		}};
		events = &Create("KEventManager").AddComponent<KEventManager>();
		happenings = &Create("KHappeningManager").AddComponent<KHappeningManager>();
		fair = Event("TradeFair", 3);
		plague = Event("Plague", 4);
		events->KEvents = {fair, plague};
	}
	// The language outlives the fixture and one of the tests switches it, so it is put back for
	// whichever test runs next.
	~HappeningWorld() override { TranslationManager::ResetLanguage(); }

	// The internal name is the same as the asset name. The test that copies an event relies on
	// this when the copy is matched by InternalName.
	static std::shared_ptr<const KEvent> Event(const std::string &name, std::int32_t duration)
	{
		auto kevt = std::make_shared<KEvent>();
		kevt->assetName = kevt->InternalName = name;
		kevt->Duration = duration;
		return kevt;
	}
	// A null event in a pair makes an answer that starts nothing. The answers all read "Sim" or
	// "Yes", so tests tell rows apart by their event and intensity.
	static std::shared_ptr<const KHappening> Happening(const std::string &name, Chance chance,
		std::vector<std::pair<std::shared_ptr<const KEvent>, Intensity>> answers)
	{
		auto happening = std::make_shared<KHappening>();
		happening->assetName = name;
		happening->PortugueseName = "Título " + name, happening->EnglishName = "Title " + name;
		happening->chance = chance;
		for(auto [kevt, intensity] : answers) {
			auto answer = std::make_shared<KAnswer>();
			answer->portugueseAnswer = "Sim", answer->englishAnswer = "Yes";
			answer->answerEvent = kevt;
			answer->intensity = intensity;
			happening->Answers.push_back(answer);
		}
		return happening;
	}
	// Null when no window is open. After an answer the tests step one frame before they expect
	// null.
	HappeningWindow *Window() const { return engine->FindObjectOfType<HappeningWindow>(); }

	GameManager *game = nullptr;
	KEventManager *events = nullptr;
	KHappeningManager *happenings = nullptr;
	std::shared_ptr<const KEvent> fair, plague;
};

TEST_F(HappeningWorld, TheChanceAndTheTiersSplitTheDrawAsTheSettingsSay)
{
	// The bound is exclusive: a draw of exactly 0.3 already fails. For the tiers, a smaller draw
	// gives a higher number, from 0.7 in tier 0 down to 0.01 in tier 4.
	EXPECT_TRUE(happenings->PassesChance(0.29f));
	EXPECT_FALSE(happenings->PassesChance(0.3f));
	for(auto [v, tier] : {std::pair{0.7f, 0}, {0.5f, 1}, {0.2f, 2}, {0.05f, 3}, {0.01f, 4}})
		EXPECT_EQ(happenings->TierOf(v), tier) << v;
}

TEST_F(HappeningWorld, WithOnlyNormalHappeningsFourDrawsInFiveBringNothing)
{
	// With an empty template the test can make its draws one after another with no window to
	// answer. As nothing is answered, the event never starts, and the single happening stays free
	// to come up again.
	game->happeningWindowTemplate = {};
	happenings->KHappenings = {Happening("Fair", Chance::Normal, {{fair, Intensity::light}})};
	Frames(1);
	platform::LogCapture quiet;
	int brought = 0;
	for(int draw = 0; draw < 2000; ++draw)
		brought += happenings->GenerateNewKHappening();
	// A fifth of 2000 draws is 400, with a standard deviation of about 18, the root of 2000 * 0.2
	// * 0.8. The tolerance of 70 is nearly four of those, so bad luck alone will hardly ever fail
	// the test.
	EXPECT_NEAR(brought, 400, 70);
	EXPECT_EQ(happenings->KHappeningsHistory.size(), static_cast<std::size_t>(brought));
}

TEST_F(HappeningWorld, TheWindowKeepsTheLanguageItOpenedInAndPausesTheClock)
{
	happenings->KHappenings = {Happening("Caravan", Chance::Comum, {{fair, Intensity::light}, {plague, Intensity::medium}})};
	Frames(1);
	ASSERT_TRUE(happenings->FireHappening("Caravan"));
	// An unknown name is refused with false and leaves the window that Caravan opened in place.
	EXPECT_FALSE(happenings->FireHappening("Nothing"));
	// The switch falls between firing and the next frame. The labels still read Portuguese
	// afterwards, so the language is settled at the moment of firing.
	TranslationManager::ChangeLanguage();
	Frames(1);
	EXPECT_TRUE(TimerPanel::paused);
	auto *window = Window();
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->title->text, "Título Caravan");
	auto rows = window->gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
	ASSERT_EQ(rows.size(), 2u);
	EXPECT_EQ(rows[0]->description->text, "Sim");
	EXPECT_EQ(rows[1]->kevent, plague);
	EXPECT_EQ(rows[1]->eventIntensity, Intensity::medium);
	EXPECT_EQ(happenings->KHappeningsHistory.at(0)->assetName, "Caravan");
	EXPECT_NE(happenings->KHappeningsHistory[0], happenings->KHappenings[0]) << "the history keeps copies";
}

TEST_F(HappeningWorld, AHeavyAnswerStartsItsEventForItsWholeDurationAndCloses)
{
	happenings->KHappenings = {Happening("Plague", Chance::Raro, {{plague, Intensity::heavy}, {nullptr, Intensity::light}})};
	Frames(1);
	happenings->FireHappening("Plague");
	Frames(1);
	auto rows = Window()->gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
	rows[0]->ActivateEvent();
	rows[1]->ActivateEvent(); // the same frame: chooses nothing more
	ASSERT_EQ(events->KEventsActives.size(), 1u);
	EXPECT_EQ(events->KEventsActives[0]->ActiveIntensity, Intensity::heavy);
	EXPECT_EQ(events->KEventsActives[0]->LeftDuration, 4);
	// The event starts and the clock runs again within the same frame, but the window itself is
	// looked for only after another one.
	EXPECT_FALSE(TimerPanel::paused);
	Frames(1);
	EXPECT_EQ(Window(), nullptr);
}

TEST_F(HappeningWorld, AnAnswerWithoutAnEventClosesTheWindowAndStartsNothing)
{
	happenings->KHappenings = {Happening("Rumour", Chance::Comum, {{nullptr, Intensity::light}})};
	Frames(1);
	happenings->FireHappening("Rumour");
	Frames(1);
	Window()->gameObject().GetComponentInChildren<HappeningWindowAnswer>()->ActivateEvent();
	Frames(1);
	EXPECT_EQ(Window(), nullptr);
	EXPECT_TRUE(events->KEventsActives.empty());
	// The pause has to be lifted on this path too, or an answer that starts nothing would leave
	// the clock standing.
	EXPECT_FALSE(TimerPanel::paused);
}

TEST_F(HappeningWorld, ARunningConsequenceKeepsItsHappeningDownAndTheDrawAlwaysEnds)
{
	game->happeningWindowTemplate = {};
	// Gives MuitoComum, where both happenings sit, the whole draw. No draw is then lost to an
	// empty tier, so a false result below means that the candidates themselves were held back.
	happenings->ChanceMuitoComum = 1, happenings->ChanceComum = 0, happenings->ChanceNormal = 0;
	happenings->ChanceRaro = 0;
	auto caravan = Happening("Caravan", Chance::MuitoComum, {{fair, Intensity::light}});
	auto sickness = Happening("Sickness", Chance::MuitoComum, {{plague, Intensity::light}});
	happenings->KHappenings = {caravan, sickness};
	Frames(1);
	platform::LogCapture quiet;

	// Started at medium although Caravan's answer asks for light: the intensity plays no part in
	// deciding whether a happening is active.
	events->FireEvent(fair, Intensity::medium);
	EXPECT_TRUE(KHappeningManager::IsThisHappeningActive(*caravan));
	EXPECT_FALSE(KHappeningManager::IsThisHappeningActive(*sickness));
	// Sickness may come up all 20 times, because being drawn does not start its event; only an
	// answer would.
	for(int draw = 0; draw < 20; ++draw)
		ASSERT_TRUE(happenings->GenerateNewKHappening());
	for(const auto &shown : happenings->KHappeningsHistory)
		EXPECT_EQ(shown->assetName, "Sickness");

	// An event rebuilt from a save file has no origin: its InternalName finds it.
	auto loaded = std::make_shared<KEvent>(*plague);
	events->AddActiveEvent(loaded);
	EXPECT_TRUE(KHappeningManager::IsThisHappeningActive(*sickness));
	EXPECT_FALSE(happenings->GenerateNewKHappening()) << "every reachable happening runs: nothing comes up";
}

} // namespace

namespace {

// The line under an answer names the event it starts, at what intensity and
// for how long, "dia" for a single day.
TEST(HappeningAnswerOutcome, NamesTheEventItsIntensityAndItsDays)
{
	struct Case {
		std::int32_t duration;
		Intensity intensity;
		Language language;
		const char *line;
	};
	auto plague = std::make_shared<KEvent>();
	plague->PortugueseExhibitionName = "Peste";
	plague->EnglishExhibitionName = "Plague";
	for(const Case &c : {Case{4, Intensity::heavy, Language::Portuguese, "→ Peste (forte), 4 dias"},
			Case{1, Intensity::light, Language::Portuguese, "→ Peste (leve), 1 dia"},
			Case{1, Intensity::medium, Language::English, "→ Plague (moderate), 1 day"},
			Case{3, Intensity::light, Language::English, "→ Plague (mild), 3 days"}}) {
		plague->Duration = c.duration;
		// A bare row without a game object or a label, so SetEvent and OutcomeText have to work
		// without either.
		HappeningWindowAnswer row;
		row.eventIntensity = c.intensity;
		row.SetEvent(plague);
		EXPECT_EQ(row.OutcomeText(c.language), c.line);
	}
	HappeningWindowAnswer empty;
	// A row that was never given an event yields an empty line, not an arrow with nothing behind
	// it.
	EXPECT_EQ(empty.OutcomeText(Language::Portuguese), "");
}

} // namespace
