#include "platform/Component.h"

#include "platform/Engine.h"

namespace platform {

Engine &Component::engine() const
{
	return owner->engine();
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
