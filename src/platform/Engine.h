#pragma once

#include "platform/ComponentType.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SequenceScheduler.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct EngineOptions {
	std::filesystem::path dataFolder;
	std::uint64_t seed = 0;
};

// The engine: the scene tree, the frame loop and the services that come with
// the platform (random numbers, files, settings, sequences, tweens). One
// engine exists at a time and is reachable as Engine::Current(), because the
// game's class-level accessors (T::Instance()) take no arguments.
//
// One frame, driven from outside with the frame's duration (a window's loop,
// a browser's animation callback or a test):
//  1. a scene load requested between frames takes effect, then the input fed
//     since the last frame becomes this frame's touches (Input);
//  2. start pass: components not yet started, whose object is active, start in
//     the order of their class's start rank (SetStartRank, 0 when not set),
//     then of creation; components created or switched on during the pass
//     join it and start in the same frame, by the same order; then boxes
//     report their overlaps (Physics2D) and presses reach widgets and map
//     objects (PointerRouter);
//  3. every started component of an active object is updated, in creation
//     order (those whose class keeps the default Update are passed over);
//  4. tweens advance;
//  5. sequences waiting for the next frame, for seconds or for a condition go on;
//  6. end-of-frame: sequences waiting for the end of the frame go on;
//  7. destruction: objects and components destroyed during the frame are
//     destroyed (OnDestroy, their sequences end) and count as none from now on;
//  8. a requested scene load replaces the scene.
// The window draws the frame after it (render/FrameLoop).
class Engine {
public:
	explicit Engine(EngineOptions options);
	~Engine();
	Engine(const Engine &) = delete;
	Engine &operator=(const Engine &) = delete;

	static Engine &Current();
	static bool HasCurrent();

	// The scene list, in order: index 0 is the first scene.
	void AddScene(std::string name, SceneBuilder builder);
	int SceneCount() const { return static_cast<int>(sceneList.size()); }
	int SceneIndex(std::string_view name) const;
	// Replaces the scene at the end of the current frame (or at the start of
	// the next one when called between frames).
	bool LoadScene(std::string_view name);
	bool LoadScene(int index);
	// Replaces the scene after one more whole frame, reporting progress meanwhile.
	std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
	Scene *ActiveScene() const { return activeScene.get(); }
	// The objects that survive scene loads (DontDestroyOnLoad); none until one does.
	Scene *PersistentScene() const { return persistentScene.get(); }

	GameObject &CreateObject(std::string name, GameObject *parent = nullptr);
	GameObject &Instantiate(const Template &from, GameObject *parent = nullptr);
	void Destroy(GameObject &object);
	void Destroy(Component &component);
	// Moves a root object out of its scene so that scene loads do not destroy it.
	void DontDestroyOnLoad(GameObject &object);

	// The start rank of a class: lower ranks start first. Since handlers
	// subscribe when their objects start, this is how a scene fixes the order
	// of every hook's handlers. Applies to components added from now on.
	template <class T>
	void SetStartRank(int rank) { startRanks[ComponentType::Id<T>()] = rank; }
	void SetParent(GameObject &object, GameObject *parent);

	// The first active component of type T in the loaded scenes (the active
	// scene first, depth first, then the objects that survive scene loads).
	template <class T>
	T *FindObjectOfType() const;
	template <class T>
	std::vector<T *> FindObjectsOfType() const;
	// Every live component of class T (or of a class derived from it or
	// implementing it), on active objects or not, without walking the scene:
	// the engine lists the components of each class as they come and go.
	template <class T, class Visit>
	void ForEachOfType(Visit &&visit) const;
	// Whether `a` comes before `b` in the order the searches walk: the active
	// scene, then the persistent one, depth first, parents before children.
	bool TreeOrderBefore(const GameObject &a, const GameObject &b) const;
	// Every live object, in creation order.
	const std::vector<GameObject *> &Objects() const { return liveObjects; }

	// The dirty mark: set when the scene's shape changes (an object or a
	// component comes or goes, an object is switched on or off, moved to
	// another parent, a component enabled or disabled), while a tween runs
	// and when input arrives. What draws the frame clears it once it has
	// looked (render/DrawWatch, which also sees the draw version, raised by
	// whatever Update handlers and sequences write into the drawn fields: a
	// sequence that only waits, as the paused day clock's does every frame,
	// changes nothing).
	bool SceneChanged() const { return sceneChanged; }
	void MarkSceneChanged() { sceneChanged = true; }
	void ClearSceneChanged() { sceneChanged = false; }
	// Rises with every change of the scene's shape.
	std::uint64_t StructureVersion() const { return structureVersion; }

	void Frame(float deltaTime);
	// The frame's duration in the scene's time: the real duration times the
	// time scale. Sequences' waits, tweens and animations run on it.
	float DeltaTime() const { return deltaTime; }
	// The frame's real duration, for what follows a finger (a list gliding
	// under it), whatever pace the scene keeps.
	float UnscaledDeltaTime() const { return unscaledDeltaTime; }
	double Time() const { return time; }
	// How fast the scene's time runs against real time (1: the same). A
	// change takes effect with the next frame; loading a scene sets it back
	// to 1, so a scene that plays faster does not hurry the next one.
	void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 1; }
	float TimeScale() const { return timeScale; }
	std::uint64_t FrameCount() const { return frameCount; }

	// Tells every component the program is quitting; the driving loop then stops.
	void Quit();
	bool QuitRequested() const { return quitRequested; }
	// Tells every switched-on component (in creation order) that the program
	// is set aside (a hidden page, a minimised window, an app sent to the
	// background) or back; only a change is told. A switched-off one already
	// stored what it had when it went off, and may hold something older.
	void SetApplicationPaused(bool paused);
	bool ApplicationPaused() const { return applicationPaused; }


	Random &Rng() { return random; }
	const platform::Files &Files() const { return files; }
	platform::Settings &Settings() { return settings; }
	SequenceScheduler &Sequences() { return sequences; }
	platform::Tweens &Tweens() { return tweens; }
	// Silent until Open is called with the audio project (see AudioSystem).
	AudioSystem &Audio() { return audio; }
	platform::Input &Input() { return input; }
	const platform::Input &Input() const { return input; }
	PointerRouter &Pointers() { return pointers; }
	Physics2D &Physics() { return physics; }

	std::size_t ComponentCount() const { return liveComponents.size(); }

	// Runs OnEnable or OnDisable where a component's state has changed since
	// it was last told; the tree walk covers an object and everything below.
	void Refresh(Component &component);
	void RefreshTree(GameObject &object);

private:
	friend class GameObject;

	void Register(Component &component);
	void NoteStructureChange()
	{
		++structureVersion;
		sceneChanged = true;
	}
	// The owner of `component` comes first, or the same owner and it was added first.
	bool ComesBefore(const Component &a, const Component &b) const;
	void RunStartPass();
	void UpdatePass();
	void FlushDestroyed();
	void DestroyNow(GameObject &object, bool detach);
	void DestroyNow(Component &component, bool detach);
	// Takes the destroyed ones out of the list that holds `object`.
	void RemoveDestroyedSiblings(GameObject &object);
	void ApplyPendingLoad();
	// Destroys every object of the scenes, again and again while destruction
	// makes new ones; false when some are still left after the last round.
	bool UnloadToFixedPoint(std::initializer_list<Scene *> scenes);
	static constexpr int maxUnloadRounds = 8;

	struct SceneEntry {
		std::string name;
		SceneBuilder builder;
	};

	Random random;
	platform::Files files;
	platform::Settings settings;
	SequenceScheduler sequences;
	platform::Tweens tweens;
	AudioSystem audio{random};
	platform::Input input;
	PointerRouter pointers;
	Physics2D physics;

	std::vector<SceneEntry> sceneList;
	std::unique_ptr<Scene> activeScene;
	std::unique_ptr<Scene> persistentScene;
	std::optional<int> pendingLoad;
	std::optional<int> pendingAsyncLoad;
	std::shared_ptr<SceneLoad> asyncLoad;
	int asyncFramesLeft = 0;

	std::vector<Component *> liveComponents;
	// By the number of each component's own class (ComponentType).
	std::vector<std::vector<Component *>> byType;
	// The components whose class has an Update, in creation order.
	std::vector<Component *> updaters;
	std::vector<GameObject *> liveObjects;
	// Components switched on and not yet started: the next start pass's.
	std::vector<Component *> notStarted;
	std::vector<std::weak_ptr<Object>> destroyQueue;
	// Destroyed objects stay alive here until every list that points at them
	// has been pruned, then are released together.
	std::vector<std::shared_ptr<Object>> graveyard;
	std::uint64_t nextCreationOrder = 1;
	std::unordered_map<int, int> startRanks; // by ComponentType id

	std::uint64_t structureVersion = 0;
	bool sceneChanged = true;

	float deltaTime = 0;
	float unscaledDeltaTime = 0;
	float timeScale = 1;
	double time = 0;
	std::uint64_t frameCount = 0;
	bool quitRequested = false;
	bool applicationPaused = false;
};

template <class T, class Visit>
void Engine::ForEachOfType(Visit &&visit) const
{
	int wanted = ComponentType::Id<T>();
	for(std::size_t type = 0; type < byType.size(); ++type) {
		const auto &listed = byType[type];
		if(listed.empty() || !ComponentType::IsA(static_cast<int>(type), wanted, *listed.front()))
			continue;
		// The components lie scattered on the heap and are often cold (an
		// idle frame after a long sleep): asking for the ones a few places
		// ahead lets their reads overlap.
		constexpr std::size_t ahead = 8;
		for(std::size_t i = 0; i < listed.size(); ++i) {
			if(i + ahead < listed.size()) {
				__builtin_prefetch(listed[i + ahead]);
				__builtin_prefetch(reinterpret_cast<const char *>(listed[i + ahead]) + 64);
			}
			Component *component = listed[i];
			if(!component->destroyed)
				visit(*ComponentType::Cast<T>(*component), *component);
		}
	}
}

template <class T>
T *Engine::FindObjectOfType() const
{
	T *found = nullptr;
	const Component *foundComponent = nullptr;
	ForEachOfType<T>([&](T &match, const Component &component) {
		if(!component.owner->ActiveInHierarchy())
			return;
		if(!foundComponent || ComesBefore(component, *foundComponent)) {
			found = &match;
			foundComponent = &component;
		}
	});
	return found;
}

template <class T>
std::vector<T *> Engine::FindObjectsOfType() const
{
	std::vector<std::pair<T *, const Component *>> candidates;
	ForEachOfType<T>([&](T &match, const Component &component) {
		if(component.owner->ActiveInHierarchy())
			candidates.emplace_back(&match, &component);
	});
	std::vector<T *> found;
	// A few are put in order one by one; many are cheaper found again by
	// walking the scenes, which meets them in order.
	constexpr std::size_t sortedAtMost = 64;
	if(candidates.size() <= sortedAtMost) {
		std::sort(candidates.begin(), candidates.end(),
			[this](const auto &a, const auto &b) { return ComesBefore(*a.second, *b.second); });
		for(const auto &candidate : candidates)
			found.push_back(candidate.first);
		return found;
	}
	found.reserve(candidates.size());
	for(const Scene *scene : {activeScene.get(), persistentScene.get()})
		if(scene)
			for(const auto &root : scene->Roots()) {
				if(root->IsDestroyed())
					continue;
				auto below = root->GetComponentsInChildren<T>();
				found.insert(found.end(), below.begin(), below.end());
			}
	return found;
}

} // namespace platform
