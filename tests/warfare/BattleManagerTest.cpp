#include "WarfareWorld.h"
#include "HookDriver.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "scenes/AudioEntries.h"

#include "platform/audio/AudioProject.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/Camera.h"

#include <limits>

namespace {

// Stands in for the battle window: remembers what it was shown and plays
// for five seconds.
class FakeBattleWindow : public BattleView {
public:
	// Filled by position in Show, so the order of these fields must match the order of the values
	// there.
	struct Shown {
		std::int32_t attackers, defenders, attackerPoints, defenderPoints;
		BattleInformation record;
		std::int32_t remainingAttackers, remainingDefenders;
		bool playerIsAttacking;
	};
	void Show(std::int32_t attackerSoldiers, std::int32_t defenderSoldiers, std::int32_t attackerBattlePoints,
		std::int32_t defenderBattlePoints, const BattleInformation &battleInformation,
		std::int32_t remainingAttackerSoldiers, std::int32_t remainingDefenderSoldiers, bool playerIsAttacking) override
	{
		shown.push_back({attackerSoldiers, defenderSoldiers, attackerBattlePoints, defenderBattlePoints,
			battleInformation, remainingAttackerSoldiers, remainingDefenderSoldiers, playerIsAttacking});
		// Starts the five seconds and keeps the handle, which CurrentBattle returns so that the
		// battle sequence can wait for the window to finish.
		current = StartSequence(Present());
	}
	platform::SequenceHandle CurrentBattle() const override { return current; }

	std::vector<Shown> shown;

private:
	platform::Sequence Present() { co_await platform::WaitSeconds(5); }
	platform::SequenceHandle current;
};

class HookCounter : public platform::Component {
public:
	// The subscriptions are made in Start, so a test must run a frame after creating the counter
	// and before raising any event.
	void Start() override
	{
		TimerPanel::OnIndividualBattleEnded.Subscribe<&HookCounter::Individual>(this);
		TimerPanel::OnBattleEnded.Subscribe<&HookCounter::Ended>(this);
	}
	void Individual() { ++individual; }
	void Ended()
	{
		++ended;
		// Keeps the pause switch as it was during the event; by the time the test looks, it may
		// have been cleared.
		pausedWhenEnded = TimerPanel::paused;
	}
	int individual = 0, ended = 0;
	bool pausedWhenEnded = false;
};

class BattleTest : public WarfareWorld {
protected:
	// The defaulted comparison covers all four numbers, so a case fails when any one of them
	// differs.
	struct Result {
		std::int32_t attackers, defenders, attackerPoints, defenderPoints;
		friend bool operator==(const Result &, const Result &) = default;
	};
	// Turns the four output parameters into one value that can be compared with a table entry.
	Result Simulate(std::int32_t attackers, std::int32_t defenders)
	{
		Result r{};
		battles->SimulateBattle(attackers, defenders, r.attackers, r.defenders, r.attackerPoints, r.defenderPoints);
		return r;
	}

	HookCounter &Counter()
	{
		auto &counter = Create("Counter").AddComponent<HookCounter>();
		return counter;
	}

	// The shipped sounds, so that the journal tells what the battles played.
	void UseSounds()
	{
		std::filesystem::path content = FB_CONTENT_DIR;
		engine->Audio().SetProject(platform::AudioProject::Load(content / "audio" / "project.json"));
		Create("Audio Player").AddComponent<AudioPlayer>().audios
			= AudioEntries::Load(content / "audio" / "audio-player.json");
	}
	int Whooshes() { return engine->Audio().Journal()->Starts("event:/sfx/whoosh"); }
};

TEST_F(BattleTest, DuelsFollowTheDiceWithTiesToTheDefender)
{
	constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
	struct Case {
		const char *name;
		std::int32_t attackers, defenders;
		std::initializer_list<std::int32_t> dice; // attacker's die first in each duel
		Result result;
	};
	const Case cases[] = {
		{"three against two", 3, 2, {4, 4, 6, 2, 3}, {2, 0, 13, 6}},
		{"two against two, points decide", 2, 2, {5, 3, 1, 6}, {0, 1, 6, 9}},
		{"equal points go to the defender", 2, 2, {5, 3, 3, 5}, {0, 1, 8, 8}},
		{"one on one, higher wins", 1, 1, {4, 3}, {1, 0, 4, 3}},
		{"one on one, tie to the defender", 1, 1, {3, 3}, {0, 1, 3, 3}},
		{"no defenders", 3, 0, {2, 5, 6}, {3, 0, 13, 0}},
		{"defenders outnumber", 1, 3, {6, 1, 2, 3}, {0, 2, 6, 6}},
		// Points stop at the end of a count rather than wrapping to a loss.
		{"points held at the top, unopposed", 2, 0, {kTop, kTop}, {2, 0, kTop, 0}},
		{"points held at the top, opposed", 2, 2, {kTop, 1, kTop, 1}, {2, 0, kTop, 2}},
		// A garrison at the bottom of a count loses its duels without wrapping.
		{"defenders at the bottom of a count", 2, std::numeric_limits<std::int32_t>::min(), {5, 6}, {2, 0, 11, 0}},
	};
	for(const auto &c : cases) {
		SCOPED_TRACE(c.name);
		ScriptDice(c.dice);
		EXPECT_EQ(Simulate(c.attackers, c.defenders), c.result);
		EXPECT_TRUE(dice.empty());
	}
}

// With dice that can show 0, a lone attacker may tie with nobody, and ties go to the defender. The
// 5 beats the 1, the 0 is lost: 2 - 1 = 1 attacker remains, with 5 + 0 points.
TEST_F(BattleTest, ALoneZeroDieTiesWithTheAbsentOpponent)
{
	battles->minDiceNumber = 0;
	ScriptDice({5, 1, 0});
	EXPECT_EQ(Simulate(2, 1), (Result{1, 0, 5, 1}));
}

TEST_F(BattleTest, TheEnginesDiceCoverTheWholeRange)
{
	bool sawLowest = false, sawHighest = false;
	for(int i = 0; i < 600; ++i) {
		// One attacker without an opponent rolls a single die, so the points are that die. In 600
		// rolls the chance of never seeing a 1 or never seeing a 6 is practically nil.
		auto points = Simulate(1, 0).attackerPoints;
		ASSERT_GE(points, 1);
		ASSERT_LE(points, 6);
		sawLowest |= points == 1;
		sawHighest |= points == 6;
	}
	EXPECT_TRUE(sawLowest && sawHighest);
}

TEST_F(BattleTest, ResultsChangeHandsAndCountFromThePlayersSide)
{
	struct Case {
		const char *name;
		bool playerHolds;
		std::initializer_list<std::int32_t> dice; // one attacker against one defender
		bool heldAfter;
		Kingdom kingdomAfter;
		int won, lost;
	};
	// Won and lost are counted for the player, not for the attacker: a successful defence is a
	// win. The winner's single soldier survives in each case.
	const Case cases[] = {
		{"player takes a foreign property", false, {6, 1}, true, Kingdom::Blue, 1, 0},
		{"player's attack fails", false, {1, 6}, false, Kingdom::Red, 0, 1},
		{"player defends", true, {1, 6}, true, Kingdom::Blue, 1, 0},
		{"player loses a property", true, {6, 1}, false, Kingdom::Red, 0, 1},
	};
	for(const auto &c : cases) {
		SCOPED_TRACE(c.name);
		Kingdom holder = c.playerHolds ? Kingdom::Blue : Kingdom::Red;
		Kingdom attacker = c.playerHolds ? Kingdom::Red : Kingdom::Blue;
		auto &property = Add(c.name, holder, PropertyType::Village, c.playerHolds);
		Frames(1);
		SetGarrison(property, 1);
		property.SetSoldiers(SoldierType::Enemy, 1);
		battles->AddBattleProperty(property, {attacker, holder, 1, 1});
		ScriptDice(c.dice);
		// The results are checked straight after this call, with no frame between. The counters
		// must start again with each call, as the cases share one manager and each expects only
		// its own battle.
		battles->BeginBattles();

		EXPECT_EQ(property.dominated, c.heldAfter);
		EXPECT_EQ(property.kingdom, c.kingdomAfter);
		// Whoever wins ends up as the garrison, so attackers who take the property move from Enemy
		// to the garrison.
		EXPECT_EQ(Garrison(property), 1);
		EXPECT_EQ(property.GetSoldiers(SoldierType::Enemy), 0);
		EXPECT_EQ(battles->NumberOfBattlesWonByThePlayerLastTurn(), c.won);
		EXPECT_EQ(battles->NumberOfBattlesLostByThePlayerLastTurn(), c.lost);
		EXPECT_TRUE(battles->PropertiesInBattle().empty());
	}
}

TEST_F(BattleTest, OnlyTheLossOfAnOrdinaryPropertyWeakensTheLosersCastles)
{
	auto &redCastle = Add("Red Castle", Kingdom::Red, PropertyType::Castle);
	auto &village = Add("Red Village", Kingdom::Red);
	auto &fort = Add("Red Fort", Kingdom::Red, PropertyType::Mine);
	auto &blueCastle = Add("Blue Castle", Kingdom::Blue, PropertyType::Castle, true);
	Frames(1);
	// Marks the fort as no ordinary property; its loss must not cost the castles anything.
	fort.mainProperty = true;
	SetGarrison(redCastle, 20);
	SetGarrison(blueCastle, 20);
	for(Property *target : {&village, &fort}) {
		SetGarrison(*target, 0);
		target->SetSoldiers(SoldierType::Enemy, 2);
		battles->AddBattleProperty(*target, {Kingdom::Blue, Kingdom::Red, 2, 0});
	}
	// Two attackers against nobody, twice, take four dice.
	ScriptDice({3, 4, 5, 6});
	battles->BeginBattles();

	// Two properties are lost but the castle drops by 5 only once, for the village. The winner's
	// castle keeps its 20.
	EXPECT_EQ(Garrison(redCastle), 15);
	EXPECT_EQ(Garrison(blueCastle), 20);
	EXPECT_EQ(village.kingdom, Kingdom::Blue);
	EXPECT_EQ(fort.kingdom, Kingdom::Blue);
	EXPECT_EQ(battles->NumberOfBattlesWonByThePlayerLastTurn(), 2);
}

TEST_F(BattleTest, WithoutBattlesTheTurnEndsAtOnceInsideBattleTime)
{
	auto &counter = Counter();
	Frames(1);
	Raise(TimerPanel::OnBattleTime);
	EXPECT_EQ(counter.ended, 1);
	EXPECT_EQ(counter.individual, 0);
	EXPECT_TRUE(counter.pausedWhenEnded);
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_EQ(battles->NumberOfBattlesWonByThePlayerLastTurn(), 0);
	EXPECT_EQ(battles->NumberOfBattlesLostByThePlayerLastTurn(), 0);
}

TEST_F(BattleTest, AfterStopBattlesBattleTimeDoesNothing)
{
	auto &counter = Counter();
	auto &village = Add("Village", Kingdom::Red);
	Frames(1);
	village.SetSoldiers(SoldierType::Enemy, 3);
	battles->AddBattleProperty(village, {Kingdom::Blue, Kingdom::Red, 3, 5});
	// The battle stays listed but is not fought: no end is announced, the village keeps its
	// kingdom and the attackers still stand before it.
	battles->StopBattles();
	battles->BeginBattles();
	EXPECT_EQ(counter.ended, 0);
	EXPECT_EQ(village.kingdom, Kingdom::Red);
	EXPECT_EQ(village.GetSoldiers(SoldierType::Enemy), 3);
}

// A whole day's battles with the camera and a window: flight, zoom in, the
// window's five seconds, zoom out, for each property in turn, then the
// flight home, with the clock paused throughout.
TEST_F(BattleTest, TheBattleSequenceFliesZoomsAndWaitsForTheWindow)
{
	auto &cameraObject = Create("Main Camera");
	auto &camera = cameraObject.AddComponent<platform::Camera>();
	camera.orthographicSize = 4;
	cameraObject.AddComponent<CameraMovement>();
	auto &window = Create("BattleWindow").AddComponent<FakeBattleWindow>();
	battles->battleWindow = &window;
	auto &counter = Counter();
	UseLabels();
	UseSounds();
	auto &home = Add("Home", Kingdom::Blue, PropertyType::Village, true);
	auto &camp = Add("Camp", Kingdom::Red, PropertyType::Village, false, {-3, -2, 0});
	auto &fort = Add("Fort", Kingdom::Blue, PropertyType::Village, true, {3, 2, 0});
	auto &raider = Add("Raider", Kingdom::Red, PropertyType::quarter);
	Link(home, camp);
	Link(raider, fort);
	Frames(1);
	SetGarrison(home, 8);
	SetGarrison(camp, 1);
	SetGarrison(fort, 6);

	ArrowBetween(home, camp).SetSoldiersToBeTransfered(2);
	home.SetSoldiers(SoldierType::ToGetOut, 2);
	fort.AddSoldiers(SoldierType::Enemy, 2, {Kingdom::Red, Kingdom::Blue, 2, 6});
	// The camp is listed first (registry order) and falls to 2 against 1;
	// then the raid on the fort fails, 2 against 6.
	ScriptDice({6, 1, 6, 1, 6, 1, 6, 1, 1, 1, 1});
	DayEnd();

	ASSERT_TRUE(battles->Fighting());
	EXPECT_TRUE(TimerPanel::paused);
	Frames(72); // 1.2 s: flown to the camp (0.5 s) and zoomed in (0.5 s)
	EXPECT_NEAR(camera.Position().x, -3, 1e-4);
	EXPECT_NEAR(camera.Position().y, -2, 1e-4);
	EXPECT_NEAR(camera.orthographicSize, 4 * 0.6f, 1e-4);
	EXPECT_EQ(Whooshes(), 1) << "the zoom in whooshes";
	ASSERT_EQ(window.shown.size(), 1u);
	EXPECT_EQ(window.shown[0].record, BattleInformation(Kingdom::Blue, Kingdom::Red, 2, 1));
	EXPECT_TRUE(window.shown[0].playerIsAttacking);
	EXPECT_EQ(window.shown[0].remainingAttackers, 2);
	EXPECT_EQ(window.shown[0].attackerPoints, 12);
	// The result is in while the window still plays; the label follows at the end.
	EXPECT_TRUE(camp.dominated);
	EXPECT_EQ(Garrison(camp), 2);
	EXPECT_EQ(camp.NumSoldierLabel()->GetComponent<platform::Text>()->text, "1");

	Frames(348); // 7 s: the window's 5 s and the zoom out are over
	EXPECT_EQ(counter.individual, 1);
	EXPECT_NEAR(camera.orthographicSize, 4, 1e-4);
	EXPECT_EQ(Whooshes(), 2) << "and so does the zoom out";
	EXPECT_EQ(camp.NumSoldierLabel()->GetComponent<platform::Text>()->text, "2");
	Frames(48);
	ASSERT_EQ(window.shown.size(), 2u);
	EXPECT_FALSE(window.shown[1].playerIsAttacking);
	EXPECT_NEAR(camera.Position().x, 3, 1e-4);
	EXPECT_EQ(Garrison(fort), 6);
	EXPECT_TRUE(fort.dominated);
	EXPECT_TRUE(TimerPanel::paused);
	EXPECT_EQ(counter.ended, 0);

	Frames(6 * 60);
	EXPECT_EQ(counter.individual, 2);
	EXPECT_EQ(counter.ended, 1);
	EXPECT_EQ(Whooshes(), 4);
	EXPECT_FALSE(TimerPanel::paused);
	EXPECT_FALSE(battles->Fighting());
	EXPECT_EQ(battles->NumberOfBattlesWonByThePlayerLastTurn(), 2);
	EXPECT_EQ(battles->NumberOfBattlesLostByThePlayerLastTurn(), 0);
	EXPECT_TRUE(camera.gameObject().GetComponent<CameraMovement>()->CanControl());
	EXPECT_TRUE(dice.empty());
	// Back where the player left it before the battles.
	EXPECT_NEAR(camera.Position().x, 0, 1e-4);
	EXPECT_NEAR(camera.Position().y, 0, 1e-4);
}

// Switching troop editing off while the battles play clears the one pause
// switch. The day still stands until the battle sequence is over: a day end
// inside it would start a second sequence over the same list, fight the camp
// again under its old record, and end the turn twice. Nor does a second
// call start a second sequence.
TEST_F(BattleTest, NoDayEndsWhileTheBattlesPlay)
{
	auto &cameraObject = Create("Main Camera");
	cameraObject.AddComponent<platform::Camera>().orthographicSize = 4;
	cameraObject.AddComponent<CameraMovement>();
	auto &window = Create("BattleWindow").AddComponent<FakeBattleWindow>();
	battles->battleWindow = &window;
	auto &clock = Create("TimerPanel").AddComponent<TimerPanel>();
	clock.dayLength = 2;
	auto &counter = Counter();
	auto &home = Add("Home", Kingdom::Blue, PropertyType::Village, true);
	auto &camp = Add("Camp", Kingdom::Red, PropertyType::Village, false, {-3, -2, 0});
	Link(home, camp);
	Frames(1);
	SetGarrison(home, 8);
	SetGarrison(camp, 1);
	ArrowBetween(home, camp).SetSoldiersToBeTransfered(2);
	home.SetSoldiers(SoldierType::ToGetOut, 2);
	ScriptDice({6, 1, 6, 6, 1, 6, 6, 1, 6});

	Frames(121);
	ASSERT_EQ(clock.GetCurrentDay(), 2);
	ASSERT_TRUE(battles->Fighting());
	TimerPanel::SetPause(false);
	Frames(3 * 60);
	EXPECT_EQ(clock.GetCurrentDay(), 2);
	EXPECT_FLOAT_EQ(clock.GetTime(), 0);
	battles->BeginBattles();

	Frames(5 * 60); // the battle's 7 s (with the flight home) are over, and 1 s of the new day
	EXPECT_FALSE(battles->Fighting());
	EXPECT_EQ(window.shown.size(), 1u);
	EXPECT_EQ(counter.ended, 1);
	EXPECT_EQ(Garrison(camp), 2);
	EXPECT_TRUE(camp.dominated);
	// Once the battles are over the day runs again.
	Frames(70);
	EXPECT_EQ(clock.GetCurrentDay(), 3);
}

} // namespace
