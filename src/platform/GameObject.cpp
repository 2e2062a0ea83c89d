/*
 * Implements one node of the scene tree: its active state, its place in the world and its
 * children. World values and the active state are not stored but worked out at each call by
 * climbing the parents, so a change higher up shows at once. Children are held in an ordered list
 * with an optional index by name, and the methods that change the list keep both in step.
 * Switching an object or attaching a component also informs the engine, which then updates the
 * components' enabled state.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

GameObject::GameObject(Engine &engine, std::string objectName)
	: owningEngine(&engine), name(std::move(objectName))
{
}

// One switched-off ancestor is enough for false. Destruction is asked of this object alone, not of
// its ancestors.
bool GameObject::ActiveInHierarchy() const
{
	for(const GameObject *object = this; object; object = object->parent)
		if(!object->active)
			return false;
	return !IsDestroyed();
}

namespace {

// Turns x towards y for positive degrees and leaves z alone: (1, 0) by 90 becomes (0, 1).
Vector3 Rotated(Vector3 v, float degrees)
{
	float radians = degrees * std::numbers::pi_v<float> / 180.0f;
	float c = std::cos(radians), s = std::sin(radians);
	return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float WorldRotation(const GameObject *object)
{
	float total = 0;
	for(; object; object = object->Parent())
		total += object->transform.localRotation;
	return total;
}

} // namespace

Vector3 GameObject::WorldScale() const
{
	Vector3 scale = transform.localScale;
	for(const GameObject *up = parent; up; up = up->parent)
		scale = {scale.x * up->transform.localScale->x, scale.y * up->transform.localScale->y,
			scale.z * up->transform.localScale->z};
	return scale;
}

// Scales, then rotates, then adds the parent's position. With a parent at (10, 0), scale 2 and
// rotation 90, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 GameObject::WorldPosition() const
{
	if(!parent)
		return transform.localPosition;
	Vector3 parentScale = parent->WorldScale();
	Vector3 local = transform.localPosition;
	Vector3 scaled{local.x * parentScale.x, local.y * parentScale.y, local.z * parentScale.z};
	return parent->WorldPosition() + Rotated(scaled, WorldRotation(parent));
}

// Undoes WorldPosition's steps in reverse order: (10, 2) under that same parent gives offset (0,
// 2), turned back to (2, 0), divided to (1, 0).
void GameObject::SetWorldPosition(Vector3 position)
{
	if(!parent) {
		transform.localPosition = position;
		return;
	}
	Vector3 parentScale = parent->WorldScale();
	Vector3 offset = Rotated(position - parent->WorldPosition(), -WorldRotation(parent));
	// An axis scaled to 0 has no inverse; 0 keeps infinities out of the transform.
	auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
	transform.localPosition = {divide(offset.x, parentScale.x), divide(offset.y, parentScale.y),
		divide(offset.z, parentScale.z)};
}

Scene *GameObject::OwningScene() const
{
	const GameObject *root = this;
	while(root->parent)
		root = root->parent;
	return root->scene;
}

void GameObject::SetName(std::string newName)
{
	// The parent's index still lists this object under the old name, so it is dropped whole and
	// rebuilt when next needed.
	if(parent)
		parent->childrenByName.reset();
	name = std::move(newName);
}

GameObject *GameObject::FindChild(const std::string &childName) const
{
	// An index once made stays in use even if the list shrinks below the threshold. Both searches
	// skip destroyed children, which remain listed until pruned.
	if(children.size() < indexFrom && !childrenByName) {
		for(const auto &child : children)
			if(child->name == childName && !child->IsDestroyed())
				return child.get();
		return nullptr;
	}
	if(!childrenByName) {
		childrenByName = std::make_unique<std::unordered_map<std::string, std::vector<GameObject *>>>();
		for(const auto &child : children)
			(*childrenByName)[child->name].push_back(child.get());
	}
	auto found = childrenByName->find(childName);
	if(found == childrenByName->end())
		return nullptr;
	for(GameObject *child : found->second)
		if(!child->IsDestroyed())
			return child;
	return nullptr;
}

void GameObject::AddChild(std::shared_ptr<GameObject> child)
{
	// The index comes first: after the move below, `child` is empty.
	if(childrenByName)
		(*childrenByName)[child->name].push_back(child.get());
	children.push_back(std::move(child));
}

std::shared_ptr<GameObject> GameObject::RemoveChild(const GameObject &child)
{
	auto found = std::find_if(children.begin(), children.end(), [&](const auto &held) { return held.get() == &child; });
	if(found == children.end())
		return nullptr;
	// Taken out before the erase so that the object outlives its list entry; its name is still
	// read below, and the caller receives ownership.
	auto owned = std::move(*found);
	children.erase(found);
	if(childrenByName) {
		auto named = childrenByName->find(child.name);
		if(named != childrenByName->end()) {
			std::erase(named->second, &child);
			if(named->second.empty())
				childrenByName->erase(named);
		}
	}
	return owned;
}

// The index holds plain pointers and is read after the list has let its children go, so the caller
// must keep the destroyed ones alive until this returns, as the engine's graveyard does.
void GameObject::RemoveDestroyedChildren()
{
	std::erase_if(children, [](const auto &child) { return child->IsDestroyed(); });
	if(!childrenByName)
		return;
	for(auto named = childrenByName->begin(); named != childrenByName->end();) {
		std::erase_if(named->second, [](const GameObject *child) { return child->IsDestroyed(); });
		named = named->second.empty() ? childrenByName->erase(named) : std::next(named);
	}
}

void GameObject::SetActive(bool isActive)
{
	if(active == isActive)
		return;
	// Taken before the flag changes. Under a switched-off parent both answers are false, so the
	// flag is stored but no component is refreshed.
	bool before = ActiveInHierarchy();
	active = isActive;
	owningEngine->NoteStructureChange();
	if(ActiveInHierarchy() != before)
		owningEngine->RefreshTree(*this);
}

// The order matters: the owner is set before the engine or the component's own code sees it, and
// Awake runs before Refresh, which may call OnEnable. Awake runs even when the object is inactive.
Component &GameObject::Attach(std::shared_ptr<Component> component)
{
	component->owner = this;
	components.push_back(component);
	owningEngine->Register(*component);
	component->Awake();
	owningEngine->Refresh(*component);
	return *component;
}

} // namespace platform
