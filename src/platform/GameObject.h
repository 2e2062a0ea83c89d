#pragma once

#include "platform/Component.h"
#include "platform/ComponentType.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Watched.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;
class Scene;

// Position, scale and rotation about z of an object, relative to its parent.
struct Transform {
	Watched<Vector3> localPosition;
	Watched<Vector3> localScale{Vector3{1, 1, 1}};
	Watched<float> localRotation; // degrees about z
};

// An object of the scene tree: a name, an active flag, a transform, children
// and components. Objects are made by the engine (CreateObject, Instantiate)
// and destroyed through it; destruction takes effect at the end of the frame.
class GameObject : public Object {
public:
	GameObject(Engine &engine, std::string name);

	const std::string &Name() const { return name; }
	void SetName(std::string newName);

	bool ActiveSelf() const { return active; }
	bool ActiveInHierarchy() const;
	// Switches the components below on or off (OnEnable, OnDisable) when
	// that changes whether this object is active in the hierarchy.
	void SetActive(bool isActive);

	Transform transform;
	Vector3 WorldPosition() const;
	void SetWorldPosition(Vector3 position);
	Vector3 WorldScale() const;

	GameObject *Parent() const { return parent; }
	const std::vector<std::shared_ptr<GameObject>> &Children() const { return children; }
	// The first child of that name that is not destroyed. A long list is
	// searched through an index by name (a registry of thousands of
	// properties is looked up once for each), made at its first search.
	GameObject *FindChild(const std::string &childName) const;
	// The loaded scene this object belongs to (its root's).
	Scene *OwningScene() const;
	Engine &engine() const { return *owningEngine; }

	template <class T, class... Args>
	T &AddComponent(Args &&...args);
	template <class T>
	T *GetComponent() const;
	// Components of type T on this object and every object below it, parent
	// before children and siblings in order; active objects only unless asked.
	template <class T>
	std::vector<T *> GetComponentsInChildren(bool includeInactive = false) const;
	template <class T>
	T *GetComponentInChildren(bool includeInactive = false) const;

	const std::vector<std::shared_ptr<Component>> &Components() const { return components; }

private:
	friend class Engine;

	Component &Attach(std::shared_ptr<Component> component);
	// Every change to `children` goes through these, so that the index by
	// name stays true.
	void AddChild(std::shared_ptr<GameObject> child);
	std::shared_ptr<GameObject> RemoveChild(const GameObject &child);
	// One pass over the list for a whole batch destroyed together.
	void RemoveDestroyedChildren();
	template <class T>
	void Collect(std::vector<T *> &found, bool includeInactive) const;

	Engine *owningEngine;
	std::string name;
	bool active = true;
	GameObject *parent = nullptr;
	Scene *scene = nullptr; // set on root objects only
	std::vector<std::shared_ptr<GameObject>> children;
	std::vector<std::shared_ptr<Component>> components;
	// Children by name, each name's in child order; none until a long list
	// is first searched, and none again after a child's rename (rare).
	static constexpr std::size_t indexFrom = 32;
	mutable std::unique_ptr<std::unordered_map<std::string, std::vector<GameObject *>>> childrenByName;
};

template <class T, class... Args>
T &GameObject::AddComponent(Args &&...args)
{
	static_assert(std::is_base_of_v<Component, T>);
	auto component = std::make_shared<T>(std::forward<Args>(args)...);
	T &added = *component;
	// Through the base: a class of the game may have members of these names.
	Component &base = added;
	base.typeId = ComponentType::Id<T>();
	// A class that keeps the default Update has nothing to do each frame.
	base.updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
	Attach(std::move(component));
	return added;
}

template <class T>
T *GameObject::GetComponent() const
{
	for(const auto &component : components)
		if(!component->IsDestroyed())
			if(auto *match = ComponentType::Cast<T>(*component))
				return match;
	return nullptr;
}

template <class T>
void GameObject::Collect(std::vector<T *> &found, bool includeInactive) const
{
	if(!includeInactive && !active)
		return;
	for(const auto &component : components)
		if(!component->IsDestroyed())
			if(auto *match = ComponentType::Cast<T>(*component))
				found.push_back(match);
	for(const auto &child : children)
		if(!child->IsDestroyed())
			child->Collect(found, includeInactive);
}

template <class T>
std::vector<T *> GameObject::GetComponentsInChildren(bool includeInactive) const
{
	std::vector<T *> found;
	if(includeInactive || ActiveInHierarchy())
		Collect(found, includeInactive);
	return found;
}

template <class T>
T *GameObject::GetComponentInChildren(bool includeInactive) const
{
	auto found = GetComponentsInChildren<T>(includeInactive);
	return found.empty() ? nullptr : found.front();
}

} // namespace platform
