#pragma once

// The side of the battle manager that the day clock's battle time reaches:
// fight the listed properties, then raise OnBattleEnded. The warfare library
// provides it; the GameManager finds it by a scene search.
class BattleStarter {
public:
	virtual ~BattleStarter() = default;
	virtual void BeginBattles() = 0;
};
