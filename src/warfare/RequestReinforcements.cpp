/*
 * Tops up a computer-held castle from stronger quarters nearby, at a fixed rhythm of battle ends.
 * Start finds the castle and subscribes; each battle end then checks the counter, gathers the
 * quarters that can give and levels them down in one go.
 */
#include "warfare/RequestReinforcements.h"

#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Property.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Saturating.h"

#include <string>

void RequestReinforcements::Start()
{
	_thisCastle = gameObject().GetComponent<Property>();
	_turnCounter = 0;
	if(!_thisCastle)
		platform::Log::Warning("RequestReinforcements: " + gameObject().Name() + " is no property; it asks for nothing.");
	// The interval is a divisor in OnDayStart, so 0 must not get through.
	if(turnInterval < 1) {
		platform::Log::Warning("RequestReinforcements: turnInterval " + std::to_string(turnInterval) + " on "
			+ gameObject().Name() + " is below 1; it asks every turn.");
		turnInterval = 1;
	}
	TimerPanel::OnBattleEnded.Subscribe<&RequestReinforcements::OnDayStart>(this);
}

void RequestReinforcements::OnDayStart()
{
	// With an interval of 2 the counter values 0, 2 and 4 ask, while 1 and 3 pass.
	if(_thisCastle && !_thisCastle->dominated && _turnCounter % turnInterval == 0)
		RequestSoldiers(GetNeighborBarracksThatCanHelp());
	++_turnCounter;
}

std::vector<Property *> RequestReinforcements::GetNeighborBarracksThatCanHelp() const
{
	std::vector<Property *> helping;
	std::int32_t castle = _thisCastle->GetSoldiers(SoldierType::InProperty);
	// Strictly more than the castle, so each quarter chosen has at least one soldier to give.
	for(const auto &quarter : neighborBarracks)
		if(quarter && !quarter->dominated && quarter->GetSoldiers(SoldierType::InProperty) > castle)
			helping.push_back(quarter.Get());
	return helping;
}

// Every quarter is levelled down to what the castle had before the first
// transfer, not to the castle's growing count.
void RequestReinforcements::RequestSoldiers(const std::vector<Property *> &availableBarracksToHelp)
{
	if(availableBarracksToHelp.empty())
		return;
	std::int32_t before = _thisCastle->GetSoldiers(SoldierType::InProperty);
	// With 10 in the castle and quarters of 30 and 25, the castle is given 20 and then 15, and
	// both quarters keep 10. The surplus is read before the quarter's count is overwritten.
	for(Property *quarter : availableBarracksToHelp) {
		_thisCastle->AddSoldiers(SoldierType::InProperty,
			platform::SaturatingSubtract(quarter->GetSoldiers(SoldierType::InProperty), before));
		quarter->SetSoldiers(SoldierType::InProperty, before);
		quarter->UpdateSoldierInfo();
	}
	_thisCastle->UpdateSoldierInfo();
}
