/*
 * Runs the scene graph of a running program. Each Frame applies a waiting scene load, starts new
 * components, steps physics, input routing, updates, tweens and sequences, and then frees what was
 * destroyed. Creation takes effect at once, while destruction and scene loads are queued and
 * carried out at fixed points of the frame, so code in the middle of a pass keeps valid pointers.
 * The scene tree owns the objects; the flat lists of live objects, components and updaters hold
 * bare pointers, which FlushDestroyed clears of the dead before it lets the memory go.
 */
#include "platform/Engine.h"

#include "platform/Log.h"

#include <algorithm>
#include <unordered_set>

namespace platform {
namespace {

// Not owning: the constructor sets it and the destructor of the same engine clears it.
Engine *current = nullptr;

} // namespace

Engine::Engine(EngineOptions options)
	: random(options.seed), files(options.dataFolder), settings(options.dataFolder / "settings.json")
{
	if(current)
		Log::Error("A second engine was created while one exists; the newest one is now current.");
	current = this;
}

Engine::~Engine()
{
	// Sequences stop first, so none is left to run while the scenes are torn down. `current` is
	// cleared last, because OnDestroy handlers may still ask for the current engine.
	sequences.StopEverything();
	UnloadToFixedPoint({activeScene.get(), persistentScene.get()});
	tweens.KillAll();
	// An engine that a newer one has replaced as current leaves the newer one in place.
	if(current == this)
		current = nullptr;
}

Engine &Engine::Current()
{
	// Needs a living engine; where there may be none, HasCurrent must be asked first.
	return *current;
}

bool Engine::HasCurrent()
{
	return current != nullptr;
}

void Engine::AddScene(std::string name, SceneBuilder builder)
{
	sceneList.push_back({std::move(name), std::move(builder)});
}

int Engine::SceneIndex(std::string_view name) const
{
	// The first match wins, so of two scenes with the same name the later one can be reached by
	// index alone.
	for(std::size_t i = 0; i < sceneList.size(); ++i)
		if(sceneList[i].name == name)
			return static_cast<int>(i);
	return -1;
}

bool Engine::LoadScene(std::string_view name)
{
	int index = SceneIndex(name);
	if(index < 0) {
		Log::Error("There is no scene named '" + std::string(name) + "' in the scene list.");
		return false;
	}
	return LoadScene(index);
}

bool Engine::LoadScene(int index)
{
	if(index < 0 || index >= SceneCount()) {
		Log::Error("There is no scene at index " + std::to_string(index) + " of the scene list.");
		return false;
	}
	// Only noted here and carried out by ApplyPendingLoad, so the caller's own scene outlives this
	// call. A second request before then replaces the first.
	pendingLoad = index;
	return true;
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(std::string_view name)
{
	auto load = std::make_shared<SceneLoad>();
	int index = SceneIndex(name);
	if(index < 0) {
		Log::Error("There is no scene named '" + std::string(name) + "' in the scene list.");
		// A failed load is handed back as done, so that a sequence waiting on it does not wait
		// forever.
		load->done = true;
		return load;
	}
	// A newer request takes the place of one still waiting, whose handle is marked done to release
	// its waiters although its scene is not loaded.
	if(asyncLoad)
		asyncLoad->done = true;
	asyncLoad = load;
	pendingAsyncLoad = index;
	// The first Frame end to see the request counts this down from 1 to 0 and shows progress 0.9;
	// the next one turns it into an ordinary pending load and applies it.
	asyncFramesLeft = 1;
	return load;
}

GameObject &Engine::CreateObject(std::string name, GameObject *parent)
{
	auto object = std::make_shared<GameObject>(*this, std::move(name));
	GameObject &created = *object;
	// Listed by bare pointer: the parent or the scene takes ownership below, and FlushDestroyed
	// removes the entry before the object is freed.
	liveObjects.push_back(&created);
	NoteStructureChange();
	if(parent) {
		object->parent = parent;
		parent->AddChild(std::move(object));
	}
	else {
		// An object made before any scene is loaded still needs an owner, so a nameless-purpose
		// scene with index -1, outside the scene list, is made for it.
		if(!activeScene)
			activeScene = std::make_unique<Scene>("Untitled", -1);
		object->scene = activeScene.get();
		activeScene->roots.push_back(std::move(object));
	}
	return created;
}

GameObject &Engine::Instantiate(const Template &from, GameObject *parent)
{
	GameObject &created = CreateObject(from.name, parent);
	// The object is already in the tree when its builder runs, so the builder can rely on its
	// parent.
	if(from.build)
		from.build(created);
	return created;
}

void Engine::Destroy(GameObject &object)
{
	if(object.destroyed || object.destroyQueued)
		return;
	// The flag makes a second Destroy in the same frame harmless. The queue holds a weak
	// reference, so it does not keep the target alive.
	object.destroyQueued = true;
	destroyQueue.push_back(object.weak_from_this());
}

void Engine::Destroy(Component &component)
{
	if(component.destroyed || component.destroyQueued)
		return;
	component.destroyQueued = true;
	destroyQueue.push_back(component.weak_from_this());
}

void Engine::SetParent(GameObject &object, GameObject *parent)
{
	// Walks up from the new parent: meeting the object itself would close a loop, and the walks up
	// and down the tree would never end.
	for(auto *up = parent; up; up = up->parent)
		if(up == &object) {
			Log::Error("Refused to make '" + object.name + "' a child of itself or of its own child.");
			return;
		}
	// Ownership is held here between leaving the old list and joining the new one; without it the
	// object would be freed on the way.
	std::shared_ptr<GameObject> owned;
	if(object.parent)
		owned = object.parent->RemoveChild(object);
	else {
		auto &roots = object.scene->roots;
		auto found = std::find_if(roots.begin(), roots.end(), [&](const auto &root) { return root.get() == &object; });
		if(found != roots.end()) {
			owned = std::move(*found);
			roots.erase(found);
		}
	}
	if(!owned)
		return;
	Scene *scene = object.OwningScene();
	// Compared after the move: handlers run only if the new place changes the activity, as when an
	// active object goes below an inactive parent.
	bool wasActive = object.ActiveInHierarchy();
	if(parent) {
		object.parent = parent;
		// Only a root carries its scene; an object below a parent belongs to the scene of its
		// root.
		object.scene = nullptr;
		parent->AddChild(std::move(owned));
	}
	else {
		object.parent = nullptr;
		object.scene = scene;
		scene->roots.push_back(std::move(owned));
	}
	NoteStructureChange();
	if(object.ActiveInHierarchy() != wasActive)
		RefreshTree(object);
}

void Engine::Refresh(Component &component)
{
	bool on = component.IsActiveAndEnabled();
	if(on == component.switchedOn)
		return;
	// Set before the handler runs, so a handler that leads back here for the same component finds
	// nothing to change and is not called twice.
	component.switchedOn = on;
	// Coming on is what makes a component ready to start.
	if(on && !component.started)
		notStarted.push_back(&component);
	if(on)
		component.OnEnable();
	else
		component.OnDisable();
}

void Engine::RefreshTree(GameObject &object)
{
	// Copies: a handler may add, remove or move components and children.
	for(auto &component : std::vector(object.components))
		Refresh(*component);
	for(auto &child : std::vector(object.children))
		RefreshTree(*child);
}

void Engine::DontDestroyOnLoad(GameObject &object)
{
	// Scenes list roots only, so a child is first made a root; its own children come along with
	// it.
	if(object.parent)
		SetParent(object, nullptr);
	if(!persistentScene)
		persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
	if(object.scene == persistentScene.get())
		return;
	auto &roots = object.scene->roots;
	auto found = std::find_if(roots.begin(), roots.end(), [&](const auto &root) { return root.get() == &object; });
	if(found == roots.end())
		return;
	auto owned = *found;
	roots.erase(found);
	object.scene = persistentScene.get();
	persistentScene->roots.push_back(std::move(owned));
	NoteStructureChange();
}

void Engine::Register(Component &component)
{
	component.creationOrder = nextCreationOrder++;
	// The rank belongs to the class and is copied at registration; a class without one gets 0.
	auto rank = startRanks.find(component.typeId);
	component.startRank = rank == startRanks.end() ? 0 : rank->second;
	liveComponents.push_back(&component);
	auto type = static_cast<std::size_t>(component.typeId);
	// The type number is the index, so the list grows to reach it: number 7 needs eight entries.
	if(byType.size() <= type)
		byType.resize(type + 1);
	byType[type].push_back(&component);
	if(component.updates)
		updaters.push_back(&component);
	NoteStructureChange();
}

bool Engine::ComesBefore(const Component &a, const Component &b) const
{
	// Components of one object go by age; those of different objects go by their places in the
	// tree, whatever their age.
	if(a.owner == b.owner)
		return a.creationOrder < b.creationOrder;
	return TreeOrderBefore(*a.owner, *b.owner);
}

bool Engine::TreeOrderBefore(const GameObject &a, const GameObject &b) const
{
	if(&a == &b)
		return false;
	// The path from the root down to the object, so two paths can be compared from the front.
	auto chain = [](const GameObject &object) {
		std::vector<const GameObject *> up;
		for(const GameObject *at = &object; at; at = at->parent)
			up.push_back(at);
		std::reverse(up.begin(), up.end());
		return up;
	};
	auto first = chain(a), second = chain(b);
	auto indexIn = [](const std::vector<std::shared_ptr<GameObject>> &siblings, const GameObject *object) {
		auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto &held) { return held.get() == object; });
		return at - siblings.begin();
	};
	if(first.front() != second.front()) {
		auto sceneRank = [this](const GameObject *root) {
			// The active scene's objects come before the persistent ones.
			return root->scene == activeScene.get() ? 0 : root->scene == persistentScene.get() ? 1 : 2;
		};
		int rankA = sceneRank(first.front()), rankB = sceneRank(second.front());
		if(rankA != rankB || !first.front()->scene)
			return rankA < rankB;
		const auto &roots = first.front()->scene->roots;
		return indexIn(roots, first.front()) < indexIn(roots, second.front());
	}
	// Skips the shared ancestors. For paths R, A, C and R, B it stops at depth 1, and A and B are
	// compared by their places among R's children.
	std::size_t depth = 1;
	while(depth < first.size() && depth < second.size() && first[depth] == second[depth])
		++depth;
	// One is the other's ancestor: parents come before their children.
	if(depth == first.size() || depth == second.size())
		return first.size() < second.size();
	const auto &siblings = first[depth - 1]->children;
	return indexIn(siblings, first[depth]) < indexIn(siblings, second[depth]);
}

void Engine::Frame(float frameDuration)
{
	++frameCount;
	unscaledDeltaTime = frameDuration;
	// With a time scale of 0.5 a frame of 0.02 s moves the game by 0.01 s; at 0 the game's time
	// stands still while frames go on.
	deltaTime = frameDuration * timeScale;
	time += deltaTime;
	sequences.BeginFrame(frameCount, time);

	// Before the start pass, so a scene asked for between frames is built and started within this
	// frame. The second call at the end builds one asked for during the frame, whose components
	// start in the next.
	ApplyPendingLoad();
	audio.Update();
	if(input.HasPendingEvents())
		sceneChanged = true;
	input.BeginFrame();
	if(!input.Touches().empty())
		sceneChanged = true;
	RunStartPass();
	physics.Step(*this);
	pointers.Route(*this);
	UpdatePass();
	// Asked before the advance, so a tween that ends in this very step still counts as a change.
	if(tweens.Running() > 0)
		sceneChanged = true;
	tweens.Advance(deltaTime);
	sequences.ResumeFrameWaits();
	sequences.ResumeEndOfFrame();
	FlushDestroyed();

	if(pendingAsyncLoad) {
		if(asyncFramesLeft-- > 0)
			asyncLoad->progress = 0.9f;
		else {
			// The waiting request is cleared together with this, which tells ApplyPendingLoad that
			// the load it applies is the asynchronous one.
			pendingLoad = *pendingAsyncLoad;
			pendingAsyncLoad.reset();
		}
	}
	ApplyPendingLoad();
}

void Engine::RunStartPass()
{
	// A heap on (rank, creation order) of the components switched on since
	// the last pass: those made or switched on by a Start join it and take
	// their turn by the same order. Components waiting to be switched on are
	// not looked at; Refresh lists them when they come on.
	if(notStarted.empty())
		return;
	// The standard heap keeps its greatest element on top, so the comparison is reversed: the
	// lowest rank, and within it the oldest component, comes out first.
	auto later = [](const Component *a, const Component *b) {
		return a->startRank != b->startRank ? a->startRank > b->startRank : a->creationOrder > b->creationOrder;
	};
	std::vector<Component *> heap;
	auto takeNewcomers = [&] {
		for(Component *component : notStarted) {
			heap.push_back(component);
			std::push_heap(heap.begin(), heap.end(), later);
		}
		notStarted.clear();
	};
	takeNewcomers();
	while(!heap.empty()) {
		std::pop_heap(heap.begin(), heap.end(), later);
		Component *component = heap.back();
		heap.pop_back();
		// Switched off again since: Refresh lists it anew when it comes back on.
		if(component->destroyed || component->started || !component->IsActiveAndEnabled())
			continue;
		// Set before Start, so a component listed twice, after going off and on again, is started
		// once.
		component->started = true;
		component->Start();
		takeNewcomers();
	}
}

void Engine::UpdatePass()
{
	// Components added during the pass are not started yet and so are skipped.
	std::size_t count = updaters.size();
	// By index, not iterator: an Update that adds components may make the list move in memory.
	for(std::size_t i = 0; i < count; ++i) {
		Component *component = updaters[i];
		if(component->started && component->enabled && !component->destroyed && component->owner->ActiveInHierarchy())
			component->Update();
	}
}

void Engine::DestroyNow(Component &component, bool detach)
{
	if(component.destroyed)
		return;
	// Keeps the pair whole: a component that was on hears OnDisable before OnDestroy, one that was
	// off hears OnDestroy alone.
	if(component.switchedOn) {
		component.switchedOn = false;
		component.OnDisable();
	}
	component.OnDestroy();
	sequences.StopAll(component);
	component.destroyed = true;
	NoteStructureChange();
	// Keeps the memory alive until FlushDestroyed has taken the bare pointers out of the engine's
	// lists.
	graveyard.push_back(component.shared_from_this());
	if(detach)
		std::erase_if(component.owner->components, [&](const auto &held) { return held.get() == &component; });
}

// Without `detach` the object stays in its parent's list, marked destroyed,
// for the caller to take a whole batch out in one pass: taking each out alone
// walks the list once per object, and a map's thousands of siblings go at once.
void Engine::DestroyNow(GameObject &object, bool detach)
{
	if(object.destroyed)
		return;
	auto keepAlive = object.shared_from_this();
	graveyard.push_back(keepAlive);
	// The object's own components go before its children, from copies, since OnDestroy handlers
	// may change either list.
	for(auto &component : std::vector(object.components))
		DestroyNow(*component, false);
	std::erase_if(object.components, [](const auto &component) { return component->destroyed; });
	for(auto &child : std::vector(object.children))
		DestroyNow(*child, false);
	object.RemoveDestroyedChildren();
	object.destroyed = true;
	NoteStructureChange();
	if(detach)
		RemoveDestroyedSiblings(object);
}

void Engine::RemoveDestroyedSiblings(GameObject &object)
{
	if(object.parent)
		object.parent->RemoveDestroyedChildren();
	else if(object.scene)
		std::erase_if(object.scene->roots, [](const auto &root) { return root->destroyed; });
}

void Engine::FlushDestroyed()
{
	// Handlers may queue further objects while a batch dies; the loop takes them in the same
	// flush.
	while(!destroyQueue.empty()) {
		auto queue = std::move(destroyQueue);
		destroyQueue.clear();
		// Each list that lost objects is cleaned once, after the whole batch.
		std::vector<std::shared_ptr<GameObject>> lostSiblings;
		for(auto &weak : queue) {
			auto target = weak.lock();
			if(!target)
				continue;
			if(auto *object = dynamic_cast<GameObject *>(target.get())) {
				if(object->destroyed)
					continue;
				DestroyNow(*object, false);
				lostSiblings.push_back(std::static_pointer_cast<GameObject>(target));
			}
			else if(auto *component = dynamic_cast<Component *>(target.get()))
				DestroyNow(*component, true);
		}
		std::unordered_set<const void *> cleaned;
		for(const auto &object : lostSiblings) {
			// The owner of the list serves as its key: a hundred dead children of one parent cost
			// one pass over its list.
			const void *list = object->parent ? static_cast<const void *>(object->parent) : object->scene;
			if(cleaned.insert(list).second)
				RemoveDestroyedSiblings(*object);
		}
	}
	if(graveyard.empty())
		return;
	// The lists must be purged before the graveyard is emptied, or the checks would read freed
	// memory.
	auto isDead = [](const auto *object) { return object->destroyed; };
	std::erase_if(liveComponents, isDead);
	std::erase_if(updaters, isDead);
	std::erase_if(notStarted, isDead);
	std::erase_if(liveObjects, isDead);
	for(auto &listed : byType)
		std::erase_if(listed, isDead);
	graveyard.clear();
}

bool Engine::UnloadToFixedPoint(std::initializer_list<Scene *> scenes)
{
	// OnDestroy handlers may create objects (a manager looked up on the way
	// out), and those land in the active scene, the one being unloaded: keep
	// unloading until nothing is left, but never forever.
	for(int round = 0; round < maxUnloadRounds; ++round) {
		bool any = false;
		for(Scene *scene : scenes)
			if(scene && !scene->roots.empty()) {
				any = true;
				for(auto &root : std::vector(scene->roots))
					Destroy(*root);
			}
		if(!any)
			return true;
		FlushDestroyed();
	}
	// The last round allowed may have emptied the scenes, so they are looked at once more before
	// giving up.
	for(Scene *scene : scenes)
		if(scene && !scene->roots.empty())
			return false;
	return true;
}

void Engine::ApplyPendingLoad()
{
	if(!pendingLoad)
		return;
	int index = *pendingLoad;
	// Cleared before the unload, so that a load asked for by an OnDestroy handler is kept for the
	// next call.
	pendingLoad.reset();
	if(activeScene && !UnloadToFixedPoint({activeScene.get()}))
		Log::Error("Objects kept creating objects while the scene '" + activeScene->Name()
			+ "' unloaded; the last ones are kept in the next scene.");
	// Freeing what is left with the old scene would leave the engine listing
	// its components: it goes on in the new scene instead.
	auto unloaded = std::exchange(activeScene, std::make_unique<Scene>(sceneList[index].name, index));
	if(unloaded)
		for(auto &root : std::exchange(unloaded->roots, {})) {
			root->scene = activeScene.get();
			activeScene->roots.push_back(std::move(root));
		}
	// If a plain load comes first while an asynchronous one still waits, its handle is left open
	// for its own scene.
	if(asyncLoad && !pendingAsyncLoad) {
		asyncLoad->progress = 1;
		asyncLoad->done = true;
		asyncLoad.reset();
	}
	NoteStructureChange();
	timeScale = 1;
	sceneList[index].builder(*this);
}

void Engine::Quit()
{
	quitRequested = true;
	// Goes over a copy, as handlers may create components. Switched-off ones are told too, unlike
	// at a pause.
	for(Component *component : std::vector(liveComponents))
		if(!component->destroyed)
			component->OnApplicationQuit();
}

void Engine::SetApplicationPaused(bool paused)
{
	// Repeated reports of the same state are dropped, so handlers hear changes only.
	if(paused == applicationPaused)
		return;
	applicationPaused = paused;
	for(Component *component : std::vector(liveComponents))
		if(!component->destroyed && component->switchedOn)
			component->OnApplicationPause(paused);
}

} // namespace platform
