/*
 * Checks how the engine orders, switches and frees game objects and components, and how scenes
 * replace one another. Small components write tagged lines into a journal or raise counters, and
 * the tests compare these with what is expected after a set number of frames. Adding a component
 * already writes to the journal, so a test of a later step clears it first. Destroy only marks its
 * target: the object goes at the end of the frame, so checks that something is gone follow a call
 * to Frames and often go through a Ref. SceneTree, Lifecycle and Scenes are aliases of one fixture
 * and only group the tests by name.
 */
#include "EngineWorld.h"

#include "platform/Log.h"

#include <string>
#include <vector>

using platform::Component;
using platform::GameObject;
using platform::Ref;

namespace {

// Records its lifecycle calls in a shared journal, so order can be checked.
class Probe : public Component {
public:
	// Both arguments have defaults, so AddComponent<Probe>() gives a probe that merely counts. The
	// journal is borrowed, and OnDestroy still writes to it, so it has to outlive the probe.
	explicit Probe(std::vector<std::string> *journal = nullptr, std::string tag = "") : journal(journal), tag(std::move(tag)) {}

	void Awake() override { Note("awake"); }
	void Start() override { Note("start"); }
	// Counts without writing a line, so a journal checked after several frames holds lifecycle
	// calls alone.
	void Update() override { ++updates; }
	void OnEnable() override { Note("enable"); }
	void OnDisable() override { Note("disable"); }
	void OnDestroy() override { Note("destroy"); ++destroys; }
	void OnApplicationQuit() override { Note("quit"); }
	void OnApplicationPause(bool paused) override { Note(paused ? "aside" : "back"); }

	int updates = 0;
	int destroys = 0;

private:
	// Joins tag and call into one line, such as "p:awake" for the tag "p". With a null journal
	// nothing is written, while the counters still run.
	void Note(const std::string &what)
	{
		if(journal)
			journal->push_back(tag + ":" + what);
	}
	std::vector<std::string> *journal;
	std::string tag;
};

// Has no behaviour and is unrelated to Probe, so a search for one type cannot be satisfied by the
// other.
class Other : public Component {};

// Creates a child with a Probe while starting, like a property making its label.
class Spawner : public Component {
public:
	explicit Spawner(std::vector<std::string> *journal) : journal(journal) {}
	void Start() override
	{
		// Written before the child is made: AddComponent wakes and enables the new probe at once,
		// so those two lines must follow this one in the journal.
		journal->push_back("spawner:start");
		engine().CreateObject("spawned", &gameObject()).AddComponent<Probe>(journal, "spawned");
	}
	std::vector<std::string> *journal;
};

// Destroys its own object from inside Update, then searches for itself to record whether the
// object can still be found during the rest of that frame.
class SelfDestroyer : public Component {
public:
	void Update() override
	{
		engine().Destroy(gameObject());
		// Writes to a member after Destroy, which works only because destruction is put off until
		// the frame ends.
		stillThereDuringFrame = engine().FindObjectOfType<SelfDestroyer>() == this;
	}
	bool stillThereDuringFrame = false;
};

using SceneTree = EngineWorld;

TEST_F(SceneTree, DestructionTakesEffectAtTheEndOfTheFrameWithChildren)
{
	auto &parent = Create("parent");
	auto &child = Create("child", &parent);
	auto &destroyer = parent.AddComponent<SelfDestroyer>();
	auto &childProbe = child.AddComponent<Probe>();
	// The Refs are taken before the frame runs, because they are what shows afterwards that their
	// targets were freed: each then tests false.
	Ref<SelfDestroyer> parentRef = &destroyer;
	Ref<Probe> childRef = &childProbe;
	Ref<GameObject> childObject = &child;

	Frames(1);

	EXPECT_TRUE(destroyer.stillThereDuringFrame) << "a destroyed object is still there until the frame ends";
	EXPECT_FALSE(parentRef);
	EXPECT_FALSE(childRef) << "children go with their parent";
	EXPECT_FALSE(childObject);
	EXPECT_EQ(engine->FindObjectOfType<Probe>(), nullptr);
	// A count of zero shows that the components also left the engine's own list, which the cleared
	// Refs alone would not prove.
	EXPECT_EQ(engine->ComponentCount(), 0u);
}

TEST_F(SceneTree, OnDestroyRunsOnceWhateverIsDestroyedTwice)
{
	auto &object = Create("object");
	auto &probe = object.AddComponent<Probe>(&journal, "probe");
	// Lets the probe start. The clear that follows drops its awake, enable and start lines, so
	// that only what destruction writes is compared.
	Frames(1);
	journal.clear();
	engine->Destroy(object);
	engine->Destroy(object);
	// The third request names the component of an object that is already marked twice; it must not
	// add a second destroy line.
	engine->Destroy(probe);
	// Two frames, so that a request left over from the first would show up as extra lines in the
	// second.
	Frames(2);
	EXPECT_EQ(journal, (std::vector<std::string>{"probe:disable", "probe:destroy"}));
}

TEST_F(SceneTree, SearchesFindActiveObjectsDepthFirst)
{
	auto &a = Create("a");
	auto &a1 = Create("a1", &a);
	auto &a2 = Create("a2", &a);
	auto &a1x = Create("a1x", &a1);
	auto &b = Create("b");
	// The probes are added in the order a1x, a2, a, b, which differs from the tree's order. A
	// search that answered in order of creation would therefore fail the checks below.
	auto &first = a1x.AddComponent<Probe>(nullptr, "a1x");
	auto &second = a2.AddComponent<Probe>(nullptr, "a2");
	auto &third = a.AddComponent<Probe>(nullptr, "a");
	b.AddComponent<Probe>(nullptr, "b");

	auto below = a.GetComponentsInChildren<Probe>();
	ASSERT_EQ(below.size(), 3u);
	EXPECT_EQ(below[0], &third) << "parent before children";
	EXPECT_EQ(below[1], &first) << "then the first child's subtree";
	EXPECT_EQ(below[2], &second);

	EXPECT_EQ(engine->FindObjectOfType<Probe>(), &third);
	// Switching off a hides its whole subtree, three probes in all, so the search passes on to b.
	// Passing true to GetComponentsInChildren takes in the inactive ones again.
	a.SetActive(false);
	EXPECT_EQ(engine->FindObjectOfType<Probe>(), b.GetComponent<Probe>()) << "inactive objects are not found";
	EXPECT_TRUE(a.GetComponentsInChildren<Probe>().empty());
	EXPECT_EQ(a.GetComponentsInChildren<Probe>(true).size(), 3u);
	EXPECT_EQ(engine->FindObjectOfType<Other>(), nullptr);
}

TEST_F(SceneTree, TemplatesBuildChildrenOfTheGivenParent)
{
	auto &canvas = Create("canvas");
	// The function receives the newly made object and fills it. It captures nothing and reaches
	// the engine through the object, so the template does not depend on the test's locals.
	platform::Template window{"Window", [](GameObject &object) {
		object.AddComponent<Probe>();
		object.engine().CreateObject("Title", &object);
	}};
	auto &made = engine->Instantiate(window, &canvas);
	EXPECT_EQ(made.Name(), "Window");
	EXPECT_EQ(made.Parent(), &canvas);
	EXPECT_NE(made.GetComponent<Probe>(), nullptr);
	EXPECT_NE(made.FindChild("Title"), nullptr);
}

// A long list of children is searched by name through an index: it must
// answer as the plain search does, whatever happened to the list since.
TEST_F(SceneTree, FindChildInALongListFollowsAddsRenamesMovesAndDestroys)
{
	auto &registry = Create("registry");
	auto &elsewhere = Create("elsewhere");
	std::vector<GameObject *> children;
	for(int i = 0; i < 100; ++i)
		children.push_back(&Create("P" + std::to_string(i), &registry));
	auto &twin = Create("P7", &registry); // a second of the name comes after the first
	// The first search runs on the full list; the changes below then test that its answers keep up
	// with the list.
	ASSERT_EQ(registry.FindChild("P42"), children[42]);
	EXPECT_EQ(registry.FindChild("P7"), children[7]);
	EXPECT_EQ(registry.FindChild("nobody"), nullptr);

	auto &late = Create("late", &registry);
	EXPECT_EQ(registry.FindChild("late"), &late) << "a child added after the index was made";

	// A rename has to do two things: the old name stops answering and the new one starts to.
	children[42]->SetName("renamed");
	EXPECT_EQ(registry.FindChild("P42"), nullptr);
	EXPECT_EQ(registry.FindChild("renamed"), children[42]);

	// A move changes two lists at once, so both parents are asked. Moving back then checks that
	// the first parent did not hold on to its earlier "not found".
	engine->SetParent(*children[10], &elsewhere);
	EXPECT_EQ(registry.FindChild("P10"), nullptr) << "moved to another parent";
	EXPECT_EQ(elsewhere.FindChild("P10"), children[10]);
	engine->SetParent(*children[10], &registry);
	EXPECT_EQ(registry.FindChild("P10"), children[10]) << "and back";

	// P7 has a twin and P50 has none, so the two removals should end differently: one name passes
	// to the next child, the other stops answering.
	engine->Destroy(*children[7]);
	engine->Destroy(*children[50]);
	EXPECT_EQ(registry.FindChild("P7"), children[7]) << "still there until the frame ends";
	Frames(1);
	EXPECT_EQ(registry.FindChild("P7"), &twin) << "the first of the name left: the next one answers";
	EXPECT_EQ(registry.FindChild("P50"), nullptr);
	auto &again = Create("P50", &registry);
	EXPECT_EQ(registry.FindChild("P50"), &again);
	// One hundred numbered children, the twin and the late one make 102; P7 and P50 left, which
	// gives 100, and the new P50 makes 101.
	EXPECT_EQ(registry.Children().size(), 101u);
}

// Destroying many siblings in one frame takes them out together: the
// survivors keep their order, children destroyed with their parent go too,
// and an object destroyed by another's OnDestroy goes in the same frame.
TEST_F(SceneTree, DestroyingABatchOfSiblingsKeepsTheRestInOrder)
{
	struct DestroysAnother : Component {
		GameObject *victim = nullptr;
		void OnDestroy() override { engine().Destroy(*victim); }
	};
	auto &parent = Create("parent");
	std::vector<GameObject *> children;
	for(int i = 0; i < 40; ++i)
		children.push_back(&Create("C" + std::to_string(i), &parent));
	auto &grandchild = Create("grandchild", children[4]);
	Ref<GameObject> grandchildRef = &grandchild;
	// Index 39 is odd, so the loop below does not destroy it. It goes only through the OnDestroy
	// of child 2, which runs while the batch is already being taken out.
	children[2]->AddComponent<DestroysAnother>().victim = children[39];
	for(int i = 0; i < 40; i += 2)
		engine->Destroy(*children[i]);
	// The grandchild is destroyed in its own right and also through its parent, child 4; the two
	// requests must not clash.
	engine->Destroy(grandchild);
	Frames(1);

	std::vector<std::string> left;
	for(const auto &child : parent.Children())
		left.push_back(child->Name());
	std::vector<std::string> expected;
	// Stops before 39, the victim: the survivors are C1, C3 and so on up to C37, nineteen names in
	// their original order.
	for(int i = 1; i < 39; i += 2)
		expected.push_back("C" + std::to_string(i));
	EXPECT_EQ(left, expected);
	EXPECT_FALSE(grandchildRef);
	// The search by name must agree with the list: each even-numbered child is gone from both.
	for(int i = 0; i < 40; i += 2)
		EXPECT_EQ(parent.FindChild("C" + std::to_string(i)), nullptr);

	// Walks a copy of the list, so nothing that Destroy does to the parent's own list can upset
	// the loop.
	for(const auto &child : std::vector(parent.Children()))
		engine->Destroy(*child);
	// The parent is marked in the same frame as its remaining children, after them, so each child
	// has two reasons to go.
	engine->Destroy(parent);
	Frames(1);
	EXPECT_EQ(engine->FindObjectOfType<DestroysAnother>(), nullptr);
	EXPECT_EQ(engine->ComponentCount(), 0u);
}

TEST_F(SceneTree, WorldPositionFollowsParentScaleAndRotation)
{
	auto &parent = Create("parent");
	parent.transform.localPosition = {10, 0, 0};
	parent.transform.localScale = {2, 2, 1};
	parent.transform.localRotation = 90;
	auto &child = Create("child", &parent);
	child.transform.localPosition = {1, 0, 0};
	// Scale comes first, then rotation, then the parent's position: (1, 0) doubles to (2, 0), a
	// quarter turn makes it (0, 2), and adding (10, 0) gives (10, 2). The tolerance covers the
	// rounding of the rotation.
	auto world = child.WorldPosition();
	EXPECT_NEAR(world.x, 10, 1e-5);
	EXPECT_NEAR(world.y, 2, 1e-5);
	// Setting goes the other way. From (4, 5), taking off the parent's position leaves (-6, 5),
	// turning back gives (5, 6), and halving gives a local position of (2.5, 3), which must read
	// back as (4, 5).
	child.SetWorldPosition({4, 5, 0});
	EXPECT_NEAR(child.WorldPosition().x, 4, 1e-5);
	EXPECT_NEAR(child.WorldPosition().y, 5, 1e-5);
}

using Lifecycle = EngineWorld;

TEST_F(Lifecycle, StartsInCreationOrderAndThoseCreatedWhileStartingRightAfter)
{
	Create("first").AddComponent<Spawner>(&journal);
	Create("second").AddComponent<Probe>(&journal, "second");
	// Drops the awake and enable lines that "second" wrote when it was added.
	journal.clear();

	Frames(1);

	// The spawned probe wakes inside the spawner's Start, but its own Start waits its turn behind
	// "second", which was created earlier. It still comes in the same frame.
	std::vector<std::string> expected{"spawner:start", "spawned:awake", "spawned:enable", "second:start", "spawned:start"};
	EXPECT_EQ(journal, expected);
}

// A type of its own, since start ranks are set by type; otherwise it behaves as a Probe.
class Late : public Probe {
public:
	using Probe::Probe;
};

TEST_F(Lifecycle, StartRanksComeBeforeCreationOrderAndNewcomersJoinThePass)
{
	// Lower ranks start first. The objects are created in nearly the opposite order, with the late
	// one first, so creation order alone could not give the expected journal.
	engine->SetStartRank<Late>(20);
	engine->SetStartRank<Spawner>(5);
	engine->SetStartRank<Probe>(10); // what the spawner makes
	Create("late").AddComponent<Late>(&journal, "late");
	Create("plain").AddComponent<Other>();
	Create("spawner").AddComponent<Spawner>(&journal);
	Create("second").AddComponent<Probe>(&journal, "second");
	journal.clear();

	Frames(1);

	// Rank 5 runs first and creates another probe of rank 10. That one joins behind "second",
	// which has the same rank but is older, and ahead of the late one with rank 20.
	std::vector<std::string> expected{"spawner:start", "spawned:awake", "spawned:enable", "second:start", "spawned:start",
		"late:start"};
	EXPECT_EQ(journal, expected) << "the spawned probe (rank 10) starts before the late one (rank 20)";
}

TEST_F(Lifecycle, StartsBeforeTheFirstUpdateAndWaitsForActivation)
{
	auto &object = Create("object");
	object.SetActive(false);
	// Added while its object is inactive, so the two frames that follow must neither start nor
	// update it.
	auto &probe = object.AddComponent<Probe>();
	Frames(2);
	EXPECT_FALSE(probe.Started());
	EXPECT_EQ(probe.updates, 0);
	object.SetActive(true);
	Frames(2);
	EXPECT_TRUE(probe.Started());
	// Start and the first Update share a frame: two frames after activation give two updates,
	// where a frame spent on Start alone would leave one.
	EXPECT_EQ(probe.updates, 2);
}

// OnEnable and OnDisable in pairs, around Start and before OnDestroy,
// whichever switch turns a component on or off: its own, its object's or a
// parent's, or a move under an inactive parent.
TEST_F(Lifecycle, EnableAndDisableComeInPairsAroundStartAndBeforeDestroy)
{
	auto &parent = Create("parent");
	auto &child = Create("child", &parent);
	auto &probe = child.AddComponent<Probe>(&journal, "p");
	auto &shelf = Create("shelf");
	shelf.SetActive(false);
	// Compares and then clears, so each step is checked against only the lines written since the
	// step before.
	auto expect = [&](std::vector<std::string> expected, const char *step) {
		EXPECT_EQ(journal, expected) << step;
		journal.clear();
	};
	expect({"p:awake", "p:enable"}, "added to an active object");
	Frames(1);
	expect({"p:start"}, "first frame");

	// The parent goes off first, which already disables the probe. The child's own switch then
	// changes nothing for the probe, but it is remembered, which is why switching the parent on
	// again is not enough.
	parent.SetActive(false);
	child.SetActive(false);
	expect({"p:disable"}, "the parent switched off, then the child under it: once");
	parent.SetActive(true);
	expect({}, "the child is still off");
	child.SetActive(true);
	expect({"p:enable"}, "child on again");

	probe.SetEnabled(false);
	Frames(1);
	// The single update dates from the first frame above; the frame run while the component was
	// off added none.
	EXPECT_EQ(probe.updates, 1) << "a switched-off component is not updated";
	probe.SetEnabled(false);
	expect({"p:disable"}, "switched off once");
	probe.SetEnabled(true);
	expect({"p:enable"}, "switched on");

	// The child's own switch stays on during the move. Only the parents differ, so the move back
	// must enable the probe without a call to SetActive.
	engine->SetParent(child, &shelf);
	expect({"p:disable"}, "moved under an inactive object");
	engine->SetParent(child, &parent);
	expect({"p:enable"}, "moved back");

	engine->Destroy(parent);
	Frames(1);
	expect({"p:disable", "p:destroy"}, "destroyed while on");
}

TEST_F(Lifecycle, AComponentSwitchedOffStartsOnlyOnceSwitchedOn)
{
	auto &object = Create("object");
	auto &probe = object.AddComponent<Probe>(&journal, "p");
	// Switched off before the first frame, so the component has been awake and enabled but not
	// started.
	probe.SetEnabled(false);
	Frames(2);
	EXPECT_FALSE(probe.Started());
	journal.clear();
	probe.SetEnabled(true);
	Frames(1);
	// Enable is written by the switch itself and start by the frame after it, and that same frame
	// already brings the first update.
	EXPECT_EQ(journal, (std::vector<std::string>{"p:enable", "p:start"}));
	EXPECT_EQ(probe.updates, 1);
	engine->Destroy(object);
	journal.clear();
	// Switched off after its object was marked for destruction. The switch accounts for the one
	// disable line, so the destruction at the end of the frame must not write a second.
	probe.SetEnabled(false);
	Frames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "p:destroy"}));
}

TEST_F(Lifecycle, QuitNotifiesEveryComponent)
{
	Create("a").AddComponent<Probe>(&journal, "a");
	Create("b").AddComponent<Probe>(&journal, "b");
	journal.clear();
	// No frame is run before or after: the components are told within the call itself, even though
	// they have not started yet.
	engine->Quit();
	EXPECT_TRUE(engine->QuitRequested());
	EXPECT_EQ(journal, (std::vector<std::string>{"a:quit", "b:quit"}));
}

// Told once per change, and only to what is switched on: one that is off
// stored what it had when it went off.
TEST_F(Lifecycle, SettingAsideAndComingBackReachTheSwitchedOnComponentsOnce)
{
	Create("a").AddComponent<Probe>(&journal, "a");
	// Off by its own switch, while "hidden" below is off through its object. Both must be passed
	// over, and "a" and "b" are told in order of creation.
	Create("off").AddComponent<Probe>(&journal, "off").SetEnabled(false);
	auto &hidden = Create("hidden");
	hidden.AddComponent<Probe>(&journal, "hidden");
	hidden.SetActive(false);
	Create("b").AddComponent<Probe>(&journal, "b");
	Frames(1);
	journal.clear();
	engine->SetApplicationPaused(true);
	// The repeated call changes nothing, so it must not produce a second round of lines; the same
	// goes for the repeated return below.
	engine->SetApplicationPaused(true);
	EXPECT_TRUE(engine->ApplicationPaused());
	engine->SetApplicationPaused(false);
	engine->SetApplicationPaused(false);
	EXPECT_EQ(journal, (std::vector<std::string>{"a:aside", "b:aside", "a:back", "b:back"}));
}

using Scenes = EngineWorld;

TEST_F(Scenes, LoadReplacesTheSceneButKeepsSurvivors)
{
	int builtGame = 0;
	// A scene's index is its place in the order of adding: MainMenu becomes 0 and SampleScene 1.
	engine->AddScene("MainMenu", [](platform::Engine &e) { e.CreateObject("menu").AddComponent<Probe>(); });
	engine->AddScene("SampleScene", [&](platform::Engine &e) {
		++builtGame;
		e.CreateObject("game").AddComponent<Other>();
	});
	engine->LoadScene(0);
	Frames(1);
	auto &survivor = Create("survivor");
	survivor.AddComponent<Probe>(nullptr, "survivor");
	// Without this call the survivor would be unloaded with MainMenu, the scene that is active
	// when it is created.
	engine->DontDestroyOnLoad(survivor);
	// The first root is the menu object, because the scene's builder made it before the test added
	// the survivor.
	Ref<Probe> menuProbe = engine->ActiveScene()->Roots().front()->GetComponent<Probe>();

	EXPECT_TRUE(engine->LoadScene("SampleScene"));
	Frames(1);

	EXPECT_EQ(engine->ActiveScene()->Name(), "SampleScene");
	EXPECT_EQ(engine->ActiveScene()->BuildIndex(), 1);
	EXPECT_EQ(builtGame, 1);
	EXPECT_FALSE(menuProbe);
	EXPECT_EQ(engine->FindObjectOfType<Probe>(), survivor.GetComponent<Probe>());
	EXPECT_NE(engine->FindObjectOfType<Other>(), nullptr);

	// Opened only now, so the two lines counted below come from the two failed loads, one by an
	// unknown name and one by an index beyond the two scenes.
	platform::LogCapture log;
	EXPECT_FALSE(engine->LoadScene("Nowhere"));
	EXPECT_FALSE(engine->LoadScene(7));
	EXPECT_EQ(log.Lines().size(), 2u);
}

// Leaves an heir when destroyed, as a manager looked up on the way out
// would be made again: `generations` more after it.
class Heir : public Probe {
public:
	// Keeps its own copy of the journal pointer, since the one in Probe is private and is needed
	// again to make the next heir.
	Heir(std::vector<std::string> *journal, int generation, int generations)
		: Probe(journal, "heir" + std::to_string(generation)), journal(journal), generation(generation),
		generations(generations) {}
	void OnDestroy() override
	{
		// The base call comes first so that this heir's destroy line stands before the awake line
		// of the next.
		Probe::OnDestroy();
		// With a limit of 2, generations 0 and 1 each leave an heir and generation 2 leaves none,
		// which makes three heirs in all.
		if(generation < generations)
			engine().CreateObject("heir").AddComponent<Heir>(journal, generation + 1, generations);
	}

private:
	std::vector<std::string> *journal;
	int generation, generations;
};

// What an OnDestroy makes while the scene unloads is unloaded with it, and
// nothing is freed while the engine still lists it (ASan sees the next
// frame's passes touch it otherwise).
TEST_F(Scenes, UnloadingGoesOnUntilDestructionMakesNothingMore)
{
	engine->AddScene("MainMenu", [this](platform::Engine &e) { e.CreateObject("first").AddComponent<Heir>(&journal, 0, 2); });
	engine->AddScene("SampleScene", [](platform::Engine &e) { e.CreateObject("game").AddComponent<Other>(); });
	engine->LoadScene(0);
	Frames(1);
	journal.clear();

	engine->LoadScene(1);
	Frames(3);

	// No start line appears for heir1 and heir2: each is destroyed in the course of the same
	// unloading, before a frame could start it.
	EXPECT_EQ(journal, (std::vector<std::string>{"heir0:disable", "heir0:destroy", "heir1:awake", "heir1:enable",
		"heir1:disable", "heir1:destroy", "heir2:awake", "heir2:enable", "heir2:disable", "heir2:destroy"}));
	EXPECT_EQ(engine->FindObjectOfType<Heir>(), nullptr);
	EXPECT_EQ(engine->ComponentCount(), 1u) << "only the new scene's component is listed";
}

// An OnDestroy that always makes another cannot hold the load up for ever:
// the last ones are kept, alive and listed, in the new scene.
TEST_F(Scenes, EndlessHeirsAreKeptInTheNextScene)
{
	// A thousand generations stand in for an endless chain; the unloading is expected to give up
	// long before they run out.
	engine->AddScene("MainMenu", [this](platform::Engine &e) { e.CreateObject("first").AddComponent<Heir>(&journal, 0, 1000); });
	engine->AddScene("SampleScene", [](platform::Engine &e) { e.CreateObject("game").AddComponent<Other>(); });
	engine->LoadScene(0);
	Frames(1);
	platform::LogCapture log;

	engine->LoadScene(1);
	Frames(3);

	EXPECT_TRUE(log.Contains("Objects kept creating objects while the scene 'MainMenu' unloaded"));
	auto *kept = engine->FindObjectOfType<Heir>();
	ASSERT_NE(kept, nullptr);
	EXPECT_EQ(kept->gameObject().OwningScene(), engine->ActiveScene());
	// Three updates for three frames: the kept heir missed none, so it was started in the first
	// frame after the load.
	EXPECT_EQ(kept->updates, 3) << "started in the new scene and updated like any of its objects";
}

TEST_F(Scenes, BackgroundLoadReplacesBetweenFramesAfterOneMoreFrame)
{
	engine->AddScene("MainMenu", [](platform::Engine &e) { e.CreateObject("menu"); });
	engine->AddScene("SampleScene", [](platform::Engine &e) { e.CreateObject("game"); });
	engine->LoadScene(0);
	Frames(1);

	// The call itself replaces nothing. After one frame the old scene is still active with some
	// progress shown, and only the second frame brings the new scene and sets done.
	auto load = engine->LoadSceneAsync("SampleScene");
	EXPECT_FALSE(load->done);
	Frames(1);
	EXPECT_EQ(engine->ActiveScene()->Name(), "MainMenu");
	EXPECT_GT(load->progress, 0.0f);
	Frames(1);
	EXPECT_TRUE(load->done);
	EXPECT_FLOAT_EQ(load->progress, 1.0f);
	EXPECT_EQ(engine->ActiveScene()->Name(), "SampleScene");
}

} // namespace
