/*
 * Works out an object's active state, scene and world placement by walking up its parents on each
 * call; nothing is cached, so a change to a parent shows at once. SetActive and Attach also tell
 * the engine, which brings the components up to date.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

#include <cmath>
#include <numbers>

namespace platform {

GameObject::GameObject(Engine &engine, std::string objectName)
	: owningEngine(&engine), name(std::move(objectName))
{
}

bool GameObject::ActiveInHierarchy() const
{
	for(const GameObject *object = this; object; object = object->parent)
		if(!object->active)
			return false;
	return !IsDestroyed();
}

namespace {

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

// Scales, then rotates, then moves. A local (1, 0) under a root at (10, 5) with scale 2 and
// rotation 90 becomes (2, 0), then (0, 2), then (10, 7).
Vector3 GameObject::WorldPosition() const
{
	if(!parent)
		return transform.localPosition;
	Vector3 parentScale = parent->WorldScale();
	Vector3 local = transform.localPosition;
	Vector3 scaled{local.x * parentScale.x, local.y * parentScale.y, local.z * parentScale.z};
	return parent->WorldPosition() + Rotated(scaled, WorldRotation(parent));
}

void GameObject::SetWorldPosition(Vector3 position)
{
	if(!parent) {
		transform.localPosition = position;
		return;
	}
	Vector3 parentScale = parent->WorldScale();
	Vector3 offset = Rotated(position - parent->WorldPosition(), -WorldRotation(parent));
	// Undoes WorldPosition in reverse order. An axis the parent scales to 0 has no inverse, so its
	// local value becomes 0 instead of infinity.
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

// Looks at direct children only and returns the first match; the pointer does not own the child.
GameObject *GameObject::FindChild(const std::string &childName) const
{
	for(const auto &child : children)
		if(child->name == childName && !child->IsDestroyed())
			return child.get();
	return nullptr;
}

void GameObject::SetActive(bool isActive)
{
	if(active == isActive)
		return;
	// Taken before the flag changes. Under an inactive parent both answers are false, so the tree
	// is not refreshed.
	bool before = ActiveInHierarchy();
	active = isActive;
	owningEngine->NoteStructureChange();
	if(ActiveInHierarchy() != before)
		owningEngine->RefreshTree(*this);
}

Component &GameObject::Attach(std::shared_ptr<Component> component)
{
	// The owner and the list entry are set before Awake runs, so Awake can already reach its
	// object and find the component there.
	component->owner = this;
	components.push_back(component);
	owningEngine->Register(*component);
	component->Awake();
	owningEngine->Refresh(*component);
	return *component;
}

} // namespace platform
