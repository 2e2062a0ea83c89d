/*
 * Forwards a component's requests to the engine through its owning object, so these calls need a
 * component that is already attached.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

Engine &Component::engine() const
{
	return owner->engine();
}

void Component::SetEnabled(bool on)
{
	if(enabled == on)
		return;
	// Set before Refresh, which reads it to choose between OnEnable and OnDisable.
	enabled = on;
	engine().MarkSceneChanged();
	engine().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const
{
	return enabled && !destroyed && owner->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
	return engine().Sequences().Start(std::move(sequence), *this);
}

void Component::StopAllSequences()
{
	engine().Sequences().StopAll(*this);
}

} // namespace platform
