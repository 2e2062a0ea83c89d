/*
 * Pins down what platform::Hook promises its subscribers: the order of calls, which entry an
 * unsubscribe takes, what a change during a raise does, and what counts as the same handler. In
 * most tests the handlers append their names to a shared vector, so one comparison checks both who
 * was called and in what order. Raise(hook) comes from the driver and stands in for an owner
 * class. The tests on EngineWorld add handlers that live on scene objects, which the hook must
 * skip once the object is gone, and the last test checks at compile time who may raise or clear a
 * hook.
 */
#include "EngineWorld.h"
#include "HookDriver.h"

#include "platform/Hook.h"

#include <string>
#include <vector>

namespace {

// The test's hooks have no owner class: only the driver raises them.
struct Listener {
	// Points to the test's own vector, which all its listeners share and which must outlive the
	// raises.
	std::vector<std::string> *calls;
	std::string name;
	// Needed just by UnsubscribeOther and SubscribeOther, which use hook and other without a null
	// check; a listener with plain handlers leaves both null.
	platform::Hook<void> *hook = nullptr;
	Listener *other = nullptr;

	void Handle() { calls->push_back(name); }
	void Other() { calls->push_back(name + ".other"); }
	void UnsubscribeOther() { calls->push_back(name); hook->Unsubscribe<&Listener::Handle>(other); }
	void SubscribeOther() { calls->push_back(name); hook->Subscribe<&Listener::Handle>(other); }
};

TEST(Hook, RunsHandlersInSubscriptionOrderOncePerSubscription)
{
	std::vector<std::string> calls;
	Listener a{&calls, "a"}, b{&calls, "b"};
	platform::Hook<void> hook;
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Subscribe<&Listener::Handle>(&b);
	hook.Subscribe<&Listener::Handle>(&a);
	Raise(hook);
	EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Hook, UnsubscribeRemovesTheLastEqualEntryOnly)
{
	std::vector<std::string> calls;
	Listener a{&calls, "a"}, b{&calls, "b"};
	platform::Hook<void> hook;
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Subscribe<&Listener::Other>(&a);
	hook.Subscribe<&Listener::Handle>(&b);
	hook.Subscribe<&Listener::Handle>(&a);
	// Each call takes the later of the equal entries: a, a.other, b, a becomes a, a.other, b, and
	// then a.other, b.
	hook.Unsubscribe<&Listener::Handle>(&a);
	hook.Unsubscribe<&Listener::Handle>(&a);
	hook.Unsubscribe<&Listener::Handle>(&a); // nothing left to remove: no change
	Raise(hook);
	EXPECT_EQ(calls, (std::vector<std::string>{"a.other", "b"})) << "same object, other operation, is another handler";
}

TEST(Hook, RaisingCallsTheListAsItStoodWhenRaisingBegan)
{
	std::vector<std::string> calls;
	platform::Hook<void> hook;
	Listener late{&calls, "late"}, victim{&calls, "victim"};
	Listener remover{&calls, "remover", &hook, &victim};
	Listener adder{&calls, "adder", &hook, &late};
	hook.Subscribe<&Listener::UnsubscribeOther>(&remover);
	hook.Subscribe<&Listener::SubscribeOther>(&adder);
	hook.Subscribe<&Listener::Handle>(&victim);
	Raise(hook);
	// The victim was unsubscribed by the remover before its turn and is still called; late was
	// added by the adder and has to wait for the next raise.
	EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "victim"}));
	calls.clear();
	Raise(hook);
	EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "late"})) << "the second \"late\" joined during this raise";
}

// Unsubscribing goes through an index of places and leaves empty places that
// are closed up later: through all of that the list must stay the list.
TEST(Hook, ALongListKeepsItsOrderThroughManyUnsubscribes)
{
	std::vector<std::string> calls;
	std::vector<Listener> listeners;
	listeners.reserve(200);
	// All listeners are in the vector before the first Subscribe, so the addresses the hook is
	// given stay valid.
	for(int i = 0; i < 200; ++i)
		listeners.push_back({&calls, std::to_string(i)});
	platform::Hook<void> hook;
	for(auto &listener : listeners)
		hook.Subscribe<&Listener::Handle>(&listener);
	hook.Subscribe<&Listener::Handle>(&listeners[5]); // 5 twice: the later entry goes first
	std::vector<std::string> expected;
	for(int i = 0; i < 200; ++i) {
		// Keeps 0, 3, 5, 6, 9 and so on: 67 multiples of 3 below 200, and 5, whose second entry is
		// still at the end of the list.
		bool kept = i % 3 == 0 || i == 5;
		if(!kept)
			hook.Unsubscribe<&Listener::Handle>(&listeners[static_cast<std::size_t>(i)]);
		if(kept)
			expected.push_back(std::to_string(i));
	}
	// Takes the entry added last, so 5 keeps its first place between 3 and 6. Had the earlier one
	// gone, 5 would be called after 198.
	hook.Unsubscribe<&Listener::Handle>(&listeners[5]);
	hook.Unsubscribe<&Listener::Handle>(&listeners[1]); // gone already: no change
	// A handler that comes back joins at the end, not in its old place, which brings the expected
	// count to 69.
	hook.Subscribe<&Listener::Handle>(&listeners[1]);
	expected.push_back("1");
	EXPECT_EQ(hook.Count(), expected.size());
	Raise(hook);
	EXPECT_EQ(calls, expected);
	EXPECT_EQ(hook.Handlers().size(), expected.size());
}

// A handler that unsubscribes itself and others during a raise: this raise
// still calls the list as it stood, the next one sees the change.
TEST(Hook, UnsubscribingDuringARaiseTakesEffectFromTheNextRaise)
{
	struct Leaver {
		std::vector<std::string> *calls;
		platform::Hook<void> *hook;
		std::vector<Listener> *others;
		void Leave()
		{
			calls->push_back("leaver");
			// The leaver takes out its own running entry, one already called (0) and 39 still to
			// come, so the list changes on both sides of the current place.
			hook->Unsubscribe<&Leaver::Leave>(this);
			for(auto &other : *others)
				hook->Unsubscribe<&Listener::Handle>(&other);
		}
	};
	std::vector<std::string> calls;
	std::vector<Listener> others;
	for(int i = 0; i < 40; ++i)
		others.push_back({&calls, std::to_string(i)});
	platform::Hook<void> hook;
	Leaver leaver{&calls, &hook, &others};
	hook.Subscribe<&Listener::Handle>(&others[0]);
	hook.Subscribe<&Leaver::Leave>(&leaver);
	for(std::size_t i = 1; i < others.size(); ++i)
		hook.Subscribe<&Listener::Handle>(&others[i]);
	Raise(hook);
	// 40 listeners and the leaver.
	EXPECT_EQ(calls.size(), 41u) << "the raise that began with them calls them all";
	calls.clear();
	Raise(hook);
	EXPECT_TRUE(calls.empty());
	EXPECT_TRUE(hook.Empty());
}

// A payload hook hands every handler the same arguments: a reference is the
// caller's object itself, a value is each handler's own copy.
struct Tally {
	std::string name;
	void Count(std::vector<std::string> &calls, int step)
	{
		calls.push_back(name + std::to_string(step));
		// Changes this handler's copy alone: if the value were shared, the handlers after "a"
		// would record -1 instead of 3.
		step = -1;
	}
};
void FreeCount(std::vector<std::string> &calls, int step) { calls.push_back("free" + std::to_string(step)); }

TEST(Hook, HandlersTakeTheHooksArguments)
{
	Tally a{"a"}, b{"b"};
	platform::Hook<void, void(std::vector<std::string> &, int)> hook;
	hook.Subscribe<&Tally::Count>(&a);
	// A free function is subscribed without an object; the function itself is its identity.
	hook.Subscribe<&FreeCount>();
	hook.Subscribe<&Tally::Count>(&b);
	std::vector<std::string> calls;
	Raise(hook, calls, 3);
	EXPECT_EQ(calls, (std::vector<std::string>{"a3", "free3", "b3"}));

	hook.Unsubscribe<&FreeCount>();
	hook.Unsubscribe<&Tally::Count>(&a);
	calls.clear();
	Raise(hook, calls, 4);
	EXPECT_EQ(calls, (std::vector<std::string>{"b4"}));
}

// A handler is its object and member whatever pointer type it was reached
// through, also when the member's class is not the first base and a pointer
// to it differs from a pointer to the whole object.
struct Padding {
	virtual ~Padding() = default;
	int pad = 0;
};
struct Base {
	virtual ~Base() = default;
	void M() { ++calls; }
	int calls = 0;
};
struct BaseFirst : Base, Padding {};
// Base comes after Padding here, so converting a pointer to the whole object into a Base pointer
// normally changes the address. In BaseFirst the two normally match, and a plain comparison of
// addresses would pass there.
struct BaseSecond : Padding, Base {};

template <class Derived>
void ExpectOneHandlerThroughBaseAndDerived()
{
	Derived derived;
	Base *base = &derived;
	platform::Hook<void> hook;
	hook.Subscribe<&Base::M>(&derived);
	hook.Unsubscribe<&Base::M>(base);
	EXPECT_TRUE(hook.Empty()) << "subscribed through the derived pointer, unsubscribed through the base one";

	hook.Subscribe<&Base::M>(base);
	// M is inherited, so &Derived::M has the type of a pointer to a member of Base and names the
	// same member as &Base::M.
	hook.Unsubscribe<&Derived::M>(&derived);
	EXPECT_TRUE(hook.Empty()) << "subscribed through the base pointer, unsubscribed through the derived one";

	hook.Subscribe<&Base::M>(&derived);
	hook.Subscribe<&Base::M>(base);
	Raise(hook);
	// Both entries reach the one object, so its counter goes from 0 to 2.
	EXPECT_EQ(derived.calls, 2) << "the call reaches the object, not the pointer's bytes";
	hook.Unsubscribe<&Base::M>(base);
	hook.Unsubscribe<&Base::M>(&derived);
	EXPECT_TRUE(hook.Empty());
}

TEST(Hook, IdentityDoesNotDependOnThePointersStaticType)
{
	ExpectOneHandlerThroughBaseAndDerived<BaseFirst>();
	ExpectOneHandlerThroughBaseAndDerived<BaseSecond>();
}

using HookOnSceneObjects = EngineWorld;

TEST_F(HookOnSceneObjects, SkipsHandlersOfDestroyedObjects)
{
	struct Counter : platform::Component {
		// Points to a local of the test, so the result can be read after the component is gone.
		int *count = nullptr;
		void Handle() { ++*count; }
	};
	int count = 0;
	auto &object = Create("counter");
	auto &counter = object.AddComponent<Counter>();
	counter.count = &count;
	platform::Hook<void> hook;
	hook.Subscribe<&Counter::Handle>(&counter);
	// Destroy takes effect at the end of the frame, so the raise before Frames(1) still counts and
	// the one after it does not. The handler is not unsubscribed by hand.
	engine->Destroy(object);
	Raise(hook);
	EXPECT_EQ(count, 1) << "still alive until the frame ends";
	Frames(1);
	Raise(hook);
	EXPECT_EQ(count, 1);
}

// A handler subscribed through an interface that a component implements
// still knows the component's life.
TEST_F(HookOnSceneObjects, SkipsHandlersReachedThroughAnInterface)
{
	struct Listening {
		virtual ~Listening() = default;
		virtual void Heard() = 0;
	};
	struct Ear : platform::Component, Listening {
		int *count = nullptr;
		void Heard() override { ++*count; }
	};
	int count = 0;
	auto &object = Create("ear");
	auto &ear = object.AddComponent<Ear>();
	ear.count = &count;
	// From here the hook is handed a pointer whose type says nothing of Component, and still has
	// to notice that the ear was destroyed.
	Listening *listening = &ear;
	platform::Hook<void> hook;
	hook.Subscribe<&Listening::Heard>(listening);
	Raise(hook);
	engine->Destroy(object);
	Frames(1);
	Raise(hook);
	EXPECT_EQ(count, 1);
}

TEST_F(HookOnSceneObjects, DropsDestroyedHandlersAsTheListGrows)
{
	struct Counter : platform::Component {
		void Handle() {}
	};
	platform::Hook<void> hook;
	for(int i = 0; i < 100; ++i) {
		auto &doomed = Create("doomed");
		hook.Subscribe<&Counter::Handle>(&doomed.AddComponent<Counter>());
		engine->Destroy(doomed);
	}
	// Ends the frame in which the 100 doomed objects were destroyed, so their entries are dead
	// before the survivors subscribe.
	Frames(1);
	for(int i = 0; i < 100; ++i)
		hook.Subscribe<&Counter::Handle>(&Create("survivor").AddComponent<Counter>());
	// No raise happens in this test, so the dead entries have to go without one; if they stayed,
	// the count would be 200.
	EXPECT_EQ(hook.Count(), 100u) << "a scene's dead handlers must not pile up scene after scene";
}

// Others subscribe; the owner alone raises and empties.
class Clock {
public:
	platform::Hook<Clock> OnTick;
	void Tick() { OnTick.Raise(); }
};

// The check is made from outside the owner class, so a Raise that is not accessible makes the
// concept false. It has to depend on a template parameter: with a fixed type the same expression
// would fail to compile.
template <class H>
concept RaisableByOthers = requires(H &hook) { hook.Raise(); };
template <class H>
concept ClearableByOthers = requires(H &hook) { hook.Clear(); };

TEST(Hook, OnlyItsOwnerRaisesIt)
{
	static_assert(!RaisableByOthers<platform::Hook<Clock>>);
	static_assert(!ClearableByOthers<platform::Hook<Clock>>);
	std::vector<std::string> calls;
	Listener listener{&calls, "tick"};
	Clock clock;
	clock.OnTick.Subscribe<&Listener::Handle>(&listener);
	clock.Tick();
	EXPECT_EQ(calls, std::vector<std::string>{"tick"});
}

} // namespace
