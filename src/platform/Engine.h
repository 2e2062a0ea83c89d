#pragma once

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

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <typeindex>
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
//     then of creation; components created during the pass join it and start
//     in the same frame, by the same order; then boxes report their overlaps
//     (Physics2D) and presses reach widgets and map objects (PointerRouter);
//  3. every started component of an active object is updated, in creation order;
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
	void SetStartRank(int rank) { startRanks[std::type_index(typeid(T))] = rank; }
	void SetParent(GameObject &object, GameObject *parent);

	// The first active component of type T in the loaded scenes (the active
	// scene first, depth first, then the objects that survive scene loads).
	template <class T>
	T *FindObjectOfType() const;
	template <class T>
	std::vector<T *> FindObjectsOfType() const;

	void Frame(float deltaTime);
	float DeltaTime() const { return deltaTime; }
	double Time() const { return time; }
	std::uint64_t FrameCount() const { return frameCount; }

	// Tells every component the program is quitting; the driving loop then stops.
	void Quit();
	bool QuitRequested() const { return quitRequested; }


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
	void RunStartPass();
	void UpdatePass();
	void FlushDestroyed();
	void DestroyNow(GameObject &object);
	void DestroyNow(Component &component);
	void ApplyPendingLoad();
	// Destroys every object of the scenes, again and again while destruction
	// makes new ones; false when some are still left after the last round.
	bool UnloadToFixedPoint(std::initializer_list<Scene *> scenes);
	static constexpr int maxUnloadRounds = 8;
	std::vector<std::shared_ptr<GameObject>> &SiblingsOf(GameObject &object);

	static bool VisitActive(const std::vector<std::shared_ptr<GameObject>> &objects, const std::function<bool(GameObject &)> &visit);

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
	std::vector<Component *> notStarted;
	std::vector<std::weak_ptr<Object>> destroyQueue;
	// Destroyed objects stay alive here until every list that points at them
	// has been pruned, then are released together.
	std::vector<std::shared_ptr<Object>> graveyard;
	std::uint64_t nextCreationOrder = 1;
	std::unordered_map<std::type_index, int> startRanks;

	float deltaTime = 0;
	double time = 0;
	std::uint64_t frameCount = 0;
	bool quitRequested = false;
};

template <class T>
T *Engine::FindObjectOfType() const
{
	T *found = nullptr;
	auto visit = [&found](GameObject &object) {
		if(auto *match = object.GetComponent<T>()) {
			found = match;
			return true;
		}
		return false;
	};
	if(activeScene)
		VisitActive(activeScene->Roots(), visit);
	if(!found && persistentScene)
		VisitActive(persistentScene->Roots(), visit);
	return found;
}

template <class T>
std::vector<T *> Engine::FindObjectsOfType() const
{
	std::vector<T *> found;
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
