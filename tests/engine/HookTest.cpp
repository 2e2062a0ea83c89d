#include "TestWorld.h"

#include "platform/Hook.h"

#include <string>
#include <vector>

namespace {

struct Listener {
	std::vector<std::string> *calls;
	std::string name;
	platform::Hook *hook = nullptr;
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
	platform::Hook hook;
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Subscribe<&Listener::Handle>(&b);
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Hook, UnsubscribeRemovesTheLastEqualEntryOnly)
{
	std::vector<std::string> calls;
	Listener a{&calls, "a"}, b{&calls, "b"};
	platform::Hook hook;
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Subscribe<&Listener::Other>(&a);
	hook.Subscribe<&Listener::Handle>(&b);
	hook.Subscribe<&Listener::Handle>(&a);
	hook.Unsubscribe<&Listener::Handle>(&a);
	hook.Unsubscribe<&Listener::Handle>(&a);
	hook.Unsubscribe<&Listener::Handle>(&a); // nothing left to remove: no change
	hook.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"a.other", "b"})) << "same object, other operation, is another handler";
}

TEST(Hook, RaisingCallsTheListAsItStoodWhenRaisingBegan)
{
	std::vector<std::string> calls;
	platform::Hook hook;
	Listener late{&calls, "late"}, victim{&calls, "victim"};
	Listener remover{&calls, "remover", &hook, &victim};
	Listener adder{&calls, "adder", &hook, &late};
	hook.Subscribe<&Listener::UnsubscribeOther>(&remover);
	hook.Subscribe<&Listener::SubscribeOther>(&adder);
	hook.Subscribe<&Listener::Handle>(&victim);
	hook.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "victim"}));
	calls.clear();
	hook.Raise();
	EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "late"})) << "the second \"late\" joined during this raise";
}

using HookOnSceneObjects = TestWorld;

TEST_F(HookOnSceneObjects, SkipsHandlersOfDestroyedObjects)
{
	struct Counter : platform::Component {
		int *count = nullptr;
		void Handle() { ++*count; }
	};
	int count = 0;
	auto &object = Create("counter");
	auto &counter = object.AddComponent<Counter>();
	counter.count = &count;
	platform::Hook hook;
	hook.Subscribe<&Counter::Handle>(&counter);
	engine->Destroy(object);
	hook.Raise();
	EXPECT_EQ(count, 1) << "still alive until the frame ends";
	Frames(1);
	hook.Raise();
	EXPECT_EQ(count, 1);
}

TEST_F(HookOnSceneObjects, DropsDestroyedHandlersAsTheListGrows)
{
	struct Counter : platform::Component {
		void Handle() {}
	};
	platform::Hook hook;
	for(int i = 0; i < 100; ++i) {
		auto &doomed = Create("doomed");
		hook.Subscribe<&Counter::Handle>(&doomed.AddComponent<Counter>());
		engine->Destroy(doomed);
	}
	Frames(1);
	for(int i = 0; i < 100; ++i)
		hook.Subscribe<&Counter::Handle>(&Create("survivor").AddComponent<Counter>());
	EXPECT_EQ(hook.Count(), 100u) << "a scene's dead handlers must not pile up scene after scene";
}

} // namespace
