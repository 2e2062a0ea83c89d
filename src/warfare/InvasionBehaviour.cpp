#include "warfare/InvasionBehaviour.h"

#include "core/BattleInformation.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <vector>

namespace {

bool IsTarget(const Property &neighbour)
{
	return neighbour.dominated && neighbour.GetSoldiers(SoldierType::ToGetOut) == 0;
}

} // namespace

void InvasionBehaviour::Start()
{
	_thisProperty = gameObject().GetComponent<Property>();
	if(!_thisProperty)
		platform::Log::Warning("InvasionBehaviour: " + gameObject().Name() + " is no property; it never invades.");
	TimerPanel::OnDayEnd.Subscribe<&InvasionBehaviour::OnDayEnd>(this);
}

void InvasionBehaviour::OnDayEnd()
{
	AttemptInvasion();
}

bool InvasionBehaviour::HasDominatedNeighbor() const
{
	for(const auto &neighbour : _thisProperty->Neighbors)
		if(neighbour && IsTarget(*neighbour))
			return true;
	return false;
}

Property *InvasionBehaviour::GetRandomDominatedNeighbor()
{
	std::vector<Property *> targets;
	for(const auto &neighbour : _thisProperty->Neighbors)
		if(neighbour && IsTarget(*neighbour))
			targets.push_back(neighbour.Get());
	if(targets.empty())
		return nullptr;
	return targets[static_cast<std::size_t>(engine().Rng().Range(0, static_cast<int>(targets.size())))];
}

// The chance is drawn only for a property that could invade, so the
// generator's draws follow the map's state and a seeded run repeats.
void InvasionBehaviour::AttemptInvasion()
{
	auto *self = _thisProperty.Get();
	if(!self || self->dominated || !HasDominatedNeighbor() || self->GetSoldiers(SoldierType::Enemy) != 0)
		return;
	if(engine().Rng().Value() >= PropertyManager::Instance().invasionChancePerProperty)
		return;
	std::int32_t garrison = self->GetSoldiers(SoldierType::InProperty);
	if(garrison < 1)
		return;
	// A quarter is a barracks: it attacks whatever the odds.
	if(self->type != PropertyType::quarter) {
		Property *probe = GetRandomDominatedNeighbor();
		if(!probe || garrison <= probe->GetSoldiers(SoldierType::InProperty) / 2)
			return;
	}
	PerformInvasion();
}

// The target is drawn again: the one attacked need not be the one that
// passed the strength test.
void InvasionBehaviour::PerformInvasion()
{
	auto *self = _thisProperty.Get();
	Property *target = GetRandomDominatedNeighbor();
	if(!self || !target)
		return;
	std::int32_t garrison = self->GetSoldiers(SoldierType::InProperty);
	BattleInformation record(self->kingdom, target->kingdom, garrison, target->GetSoldiers(SoldierType::InProperty));
	target->AddSoldiers(SoldierType::Enemy, garrison, record);
	self->AddSoldiers(SoldierType::ToGetOut, garrison);
}
