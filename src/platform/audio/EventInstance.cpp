/*
 * Forwards each call on a handle to the AudioSystem that made it, once Live has confirmed that the
 * handle still refers to a usable instance. Otherwise the call does nothing, or answers false or
 * 0.
 */
#include "platform/audio/EventInstance.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

AudioSystem *EventInstance::Live() const
{
	// `generation` is tested before `system` is followed: it expires with the system too, when the
	// pointer would dangle.
	if(!system || generation.expired())
		return nullptr;
	return system->Find(id) && !system->released.contains(id) ? system : nullptr;
}

bool EventInstance::IsValid() const
{
	return Live() != nullptr;
}

void EventInstance::Start() const
{
	if(auto *live = Live())
		live->Start(id);
}

void EventInstance::Stop(StopMode mode) const
{
	if(auto *live = Live())
		live->Stop(id, mode);
}

bool EventInstance::IsPlaying() const
{
	auto *live = Live();
	return live && live->IsPlaying(id);
}

void EventInstance::SetParameterByName(const std::string &name, float value) const
{
	if(auto *live = Live())
		live->SetParameter(id, name, value);
}

float EventInstance::GetParameterByName(const std::string &name) const
{
	auto *live = Live();
	return live ? live->GetParameter(id, name) : 0.0f;
}

void EventInstance::Release() const
{
	if(auto *live = Live())
		live->Release(id);
}

} // namespace platform
