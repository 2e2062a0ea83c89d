/*
 * Checks how the engine finds components by type: through a base class, a derived class or an
 * interface beside Component, and in which order a search over the whole engine answers. It also
 * pins down when destroyed components leave the lists, and when a component woken by another one's
 * Start gets its own. The tests build objects with the fixture's Create, attach the small
 * component classes below and move time on with Frames.
 */
#include "EngineWorld.h"

#include "platform/Engine.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Not derived from Component, so a search for it has to get from a component to a separate base
// part of the same object.
class Heard {
public:
	virtual ~Heard() = default;
	virtual std::string Says() const = 0;
};

class Base : public Component {
public:
	explicit Base(std::string name = "") : name(std::move(name)) {}
	std::string name;
};

class Derived : public Base {
public:
	using Base::Base;
};

// An interface beside Component, as game classes implement them.
class Listener : public Component, public Heard {
public:
	std::string Says() const override { return "listener"; }
};

class Starter : public Component {
public:
	Starter(std::vector<std::string> &journal, GameObject *wakes) : journal(journal), wakes(wakes) {}
	void Start() override
	{
		journal.push_back("starter");
		if(wakes)
			wakes->SetActive(true);
	}
	// A reference to the test's own journal, which therefore has to outlive the component.
	std::vector<std::string> &journal;
	// May be null: Start then only writes to the journal.
	GameObject *wakes;
};

std::vector<std::string> Names(const std::vector<Base *> &found)
{
	std::vector<std::string> names;
	for(const Base *base : found)
		names.push_back(base->name);
	return names;
}

} // namespace

using ComponentLookup = EngineWorld;

TEST_F(ComponentLookup, FindsByBaseClassAndByInterface)
{
	auto &object = Create("object");
	auto &derived = object.AddComponent<Derived>("derived");
	auto &listener = object.AddComponent<Listener>();

	EXPECT_EQ(object.GetComponent<Base>(), &derived);
	EXPECT_EQ(object.GetComponent<Derived>(), &derived);
	// Asserted, not just expected, since the next line dereferences the result. The cast gives the
	// address of the Heard part, which need not be that of the whole listener.
	ASSERT_EQ(object.GetComponent<Heard>(), static_cast<Heard *>(&listener));
	EXPECT_EQ(object.GetComponent<Heard>()->Says(), "listener") << "the interface is reached at its own address";

	auto &plain = Create("plain").AddComponent<Base>("plain");
	EXPECT_EQ(plain.gameObject().GetComponent<Derived>(), nullptr) << "a base is not one of its derived classes";
	EXPECT_EQ(plain.gameObject().GetComponent<Heard>(), nullptr);
	EXPECT_EQ(engine->FindObjectOfType<Heard>(), static_cast<Heard *>(&listener));
}

// The engine lists components by class in creation order; the searches still
// answer in the scene's order, whichever order components were added in, and
// whether few (put in order one by one) or many (found by a walk).
TEST_F(ComponentLookup, SearchesAnswerInSceneOrderWhateverTheCreationOrder)
{
	for(int count : {3, 80}) {
		// The old engine goes before its replacement is built, so two never exist at once and the
		// second round starts without the first one's objects.
		engine.reset();
		engine = std::make_unique<Engine>(EngineOptions{dataFolder, 1});
		auto &survivor = Create("survivor");
		// Created before everything else and yet expected last, so creation order alone cannot
		// give the right answer.
		engine->DontDestroyOnLoad(survivor);
		survivor.AddComponent<Base>("survivor");
		std::vector<GameObject *> objects;
		auto &root = Create("root");
		// Even numbers hang from root, odd ones from the object just before them. With 3 the tree
		// is root with o0 and o2, and o1 below o0, so a walk from the top meets o0, o1, o2.
		for(int i = 0; i < count; ++i)
			objects.push_back(&Create("o" + std::to_string(i), i % 2 ? objects.back() : &root));
		std::vector<std::string> expected;
		// Added from the last to the first, the reverse of the scene's order: an answer in
		// creation order would read o2, o1, o0.
		for(int i = count - 1; i >= 0; --i)
			objects[static_cast<std::size_t>(i)]->AddComponent<Derived>("o" + std::to_string(i));
		for(int i = 0; i < count; ++i)
			expected.push_back("o" + std::to_string(i));
		expected.push_back("survivor");

		EXPECT_EQ(Names(engine->FindObjectsOfType<Base>()), expected) << count << " components";
		EXPECT_EQ(engine->FindObjectOfType<Base>()->name, "o0") << "the active scene before the survivors";
		objects[0]->SetActive(false);
		EXPECT_EQ(engine->FindObjectOfType<Base>()->name, "o2") << "o1 lies below the inactive o0";
		// Moves o2 out from under root. The checks after it only ask that o0 is still first and
		// that the number found stays the same.
		engine->SetParent(*objects[2], nullptr);
		objects[0]->SetActive(true);
		EXPECT_EQ(engine->FindObjectOfType<Base>()->name, "o0");
		EXPECT_EQ(Names(engine->FindObjectsOfType<Base>()).size(), expected.size());
	}
}

TEST_F(ComponentLookup, DestroyedComponentsAreListedUntilTheFrameEndsOnly)
{
	auto &object = Create("object");
	auto &first = object.AddComponent<Base>("first");
	object.AddComponent<Base>("second");
	engine->Destroy(first);
	EXPECT_EQ(engine->FindObjectOfType<Base>(), &first) << "destruction waits for the end of the frame";
	Frames(1);
	EXPECT_EQ(engine->FindObjectOfType<Base>()->name, "second");
	EXPECT_EQ(engine->FindObjectsOfType<Base>().size(), 1u);
}

// A component whose object another one's Start switches on starts in the
// same pass, after the one that woke it.
TEST_F(ComponentLookup, ComponentsSwitchedOnByAStartStartInTheSamePass)
{
	auto &sleeper = Create("sleeper");
	sleeper.SetActive(false);
	sleeper.AddComponent<Starter>(journal, nullptr);
	Frames(3);
	EXPECT_TRUE(journal.empty()) << "an inactive object's components wait";
	Create("waker").AddComponent<Starter>(journal, &sleeper);
	Frames(1);
	EXPECT_EQ(journal, (std::vector<std::string>{"starter", "starter"}));
	Frames(2);
	EXPECT_EQ(journal.size(), 2u) << "each starts once";
}
