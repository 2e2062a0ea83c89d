/*
 * Checks how the class-level access finds, creates and re-finds a manager across scene loads and
 * destruction. Each class has its own record and quitting flag, which outlive a test's engine, so
 * the fixture first drives them to a known state through normal access. It leaves Registry freshly
 * destroyed: the next access still owes one warning, which the tests use up or count before they
 * look at anything else.
 */
#include "EngineWorld.h"

#include "platform/Singleton.h"
#include "platform/Log.h"

namespace {

class Registry : public platform::Singleton<Registry> {
public:
	// Tells a manager that survived from one newly made, which starts at 0 again.
	int value = 0;
};
class Scheduler : public platform::Singleton<Scheduler> {};

// Log counts compare whole lines, so this must match the logged text exactly.
const std::string RegistryWarning =
	"[Singleton] Instance 'Registry' already destroyed on application quit. Won't create again - returning null.";

// Each test starts with the class-level record pointing at nothing alive and
// the quitting flag clear, whatever the test before it left.
class Singletons : public EngineWorld {
protected:
	// Destruction takes hold at a frame's end, hence a frame after each round of Destroy. Registry
	// is created and destroyed once more after the scenes are added, so its flag is set when the
	// test body starts.
	Singletons()
	{
		platform::LogCapture quiet;
		Registry::Instance();
		Scheduler::Instance();
		engine->Destroy(*engine->FindObjectOfType<Registry>());
		engine->Destroy(*engine->FindObjectOfType<Scheduler>());
		Frames(1);
		engine->AddScene("MainMenu", [](platform::Engine &e) { e.CreateObject("menu"); });
		// Runs at each load of the scene and points inScene at the new object, so a test that
		// needs the earlier one must save the pointer first.
		engine->AddScene("SampleScene", [this](platform::Engine &e) {
			inScene = &e.CreateObject("PropertyManager").AddComponent<Registry>();
		});
		Registry::Instance(); // clears the flag, logs the warning, creates
		engine->Destroy(Registry::Instance().gameObject());
		Frames(1);
		Registry::Instance();
		engine->Destroy(Registry::Instance().gameObject());
		Frames(1);
	}
	// Runs a frame after the request, so that tests look at the scene once the change is done.
	void Load(const char *scene)
	{
		engine->LoadScene(scene);
		Frames(1);
	}
	Registry *inScene = nullptr;
	platform::LogCapture log;
};

TEST_F(Singletons, FindTheScenesManagerAndCreateNothing)
{
	Load("SampleScene");
	log.Clear();
	Registry::Instance(); // the warning of the one destroyed in set-up
	log.Clear();
	EXPECT_EQ(&Registry::Instance(), inScene);
	EXPECT_EQ(&Registry::Instance(), inScene);
	EXPECT_EQ(engine->FindObjectsOfType<Registry>().size(), 1u);
	EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Singletons, WithTwoInTheSceneTheFirstFoundIsRecorded)
{
	Load("SampleScene");
	auto &second = Create("another").AddComponent<Registry>();
	Registry::Instance();
	// The scene's object existed before the second one. Access settles on it and leaves the extra
	// one alive, as the count of two shows.
	EXPECT_EQ(&Registry::Instance(), inScene);
	EXPECT_NE(&Registry::Instance(), &second);
	EXPECT_EQ(engine->FindObjectsOfType<Registry>().size(), 2u);
}

TEST_F(Singletons, WithNoneOneIsCreatedThatSurvivesSceneLoads)
{
	Load("MainMenu");
	Registry::Instance();
	auto &created = Registry::Instance();
	EXPECT_EQ(created.gameObject().Name(), "(singleton) Registry");
	EXPECT_EQ(created.value, 0) << "a fresh manager with its construction defaults";
	created.value = 7;
	Load("MainMenu");
	EXPECT_EQ(&Registry::Instance(), &created);
	// The changed value shows that the same object came through the load, not a new one with
	// defaults.
	EXPECT_EQ(Registry::Instance().value, 7);
}

TEST_F(Singletons, AfterTheSceneIsLeftAndEnteredAgainWarnOnceAndFindTheNewOne)
{
	Load("SampleScene");
	Registry::Instance();
	auto *first = inScene;
	EXPECT_EQ(&Registry::Instance(), first);
	Load("MainMenu");
	Load("SampleScene");
	log.Clear();
	EXPECT_EQ(&Registry::Instance(), inScene);
	// first belongs to the scene that was left; its object is gone, so the pointer may be compared
	// but not followed.
	EXPECT_NE(inScene, first);
	EXPECT_EQ(&Registry::Instance(), inScene);
	EXPECT_EQ(log.Count(platform::Log::Level::Warning, RegistryWarning), 1);
	EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Singletons, DestroyingTheManagerMidSceneMakesTheNextAccessSearchAgain)
{
	Load("SampleScene");
	Registry::Instance();
	engine->Destroy(inScene->gameObject());
	Frames(1);
	// Nothing in the scene has a Registry any more, so the search comes up empty and a new one is
	// created.
	auto &replacement = Registry::Instance();
	EXPECT_EQ(replacement.gameObject().Name(), "(singleton) Registry");
	EXPECT_EQ(engine->FindObjectsOfType<Registry>().size(), 1u);
}

TEST_F(Singletons, EachClassKeepsItsOwnRecord)
{
	Load("SampleScene");
	Registry::Instance();
	log.Clear();
	auto &scheduler = Scheduler::Instance(); // its quitting flag was set in set-up
	EXPECT_EQ(scheduler.gameObject().Name(), "(singleton) Scheduler");
	EXPECT_EQ(&Registry::Instance(), inScene);
	// Counts Registry's line alone, since Scheduler's access may log a warning of its own.
	EXPECT_EQ(log.Count(platform::Log::Level::Warning, RegistryWarning), 0);
}

} // namespace
