#pragma once

#include <cstdint>

// The computer player's rule of thumb for the dice. Every soldier fights one
// duel, ties go to the defender, and when both sides have survivors the
// points decide; so an attack of as many soldiers as defend wins about half
// the time, and three tenths more soldiers plus two win nine times in ten
// from a handful of defenders to fifty; a fifth more defenders plus two hold
// about as often.
class BattleOdds {
public:
	// The attackers to send so that the attack very likely takes a property
	// with this many defenders.
	static std::int32_t AttackersToBeat(std::int32_t defenders);
	// The garrison that very likely holds against this many attackers.
	static std::int32_t DefendersToHold(std::int32_t attackers);
};
