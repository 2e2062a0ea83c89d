#pragma once

// The side of the battle manager that the day clock's battle time reaches:
// fight the listed properties, then raise OnBattleEnded; and that the end of
// a game reaches, to stop every battle for good. The warfare library
// provides it; the GameManager, the day clock and the end screens find it by
// a scene search.
class BattleStarter {
public:
	virtual ~BattleStarter() = default;
	virtual void BeginBattles() = 0;
	virtual void StopBattles() = 0;
	// True from the start of the battle sequence to the end of its last battle.
	virtual bool Fighting() const = 0;
};
