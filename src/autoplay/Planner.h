#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class HappeningWindowAnswer;
class PlayerHands;
class Property;
class RealmView;

// A strategy of the computer player: the day's moves, made once at the
// start of every day the clock runs, and the answer to a happening. The
// tactics the strategies share (attacks, moving soldiers, upgrades,
// give-ups) are here; each strategy puts them together with its own
// numbers. Every choice is made from what the screen shows and breaks ties
// by registry order, so a seed plays the same game every time.
class Planner {
public:
	virtual ~Planner() = default;

	// `day` is the game's day, as the top bar shows it.
	virtual void PlayDay(PlayerHands &hands, const RealmView &realm, std::int32_t day) = 0;
	// The row to tap: the one whose event does the kingdom most good, the
	// first of equals.
	virtual std::size_t ChooseAnswer(const std::vector<HappeningWindowAnswer *> &rows) const;

	// The soldiers a held property keeps at home.
	using Keep = std::function<std::int32_t(const Property &)>;
	// Soldiers beyond the keep and the property's standing orders.
	static std::int32_t Spare(const Property &property, const Keep &keep);

	// Attacks, one after another, the weakest foreign neighbour that the
	// spare soldiers of the held properties next to it can very likely
	// beat, sending a quarter more than the odds ask so the survivors can
	// hold it; at most `most` targets. Gives the targets attacked.
	static std::vector<Property *> AttackWeakest(PlayerHands &hands, const RealmView &realm, const Keep &keep, int most);
	// Every held property away from the goal (`steps` above 0) sends its
	// spare soldiers one step nearer to it, when they are at least `least`.
	static void MoveSpareToward(PlayerHands &hands, const RealmView &realm,
		const std::unordered_map<const Property *, int> &steps, const Keep &keep, std::int32_t least = 3);
	// Upgrades, best first, the held properties that `worth` rates above 0
	// and whose price leaves a reserve in the stocks; at most `most`.
	static int UpgradeBest(PlayerHands &hands, const RealmView &realm, const std::function<double(const Property &)> &worth,
		int most);
	// When the gold or the population is about to run out, gives up the
	// held property that costs most of it; whether one was given up.
	static bool GiveUpCostliest(PlayerHands &hands, const RealmView &realm);

	// What the next level adds to a day's production of each kind.
	struct Gain {
		std::int32_t gold = 0, food = 0, building = 0, soldiers = 0;
	};
	static Gain NextLevelGain(const Property &property);
	// What an answer's event would bring over its whole run, in one figure.
	static double AnswerWorth(const HappeningWindowAnswer &row);
};
