#pragma once

#include <optional>
#include <string_view>

// How the computer player plays the player's kingdom: `idle` does nothing
// but answer happenings with their first answer, `greedy` grows production
// and attacks the weakest neighbour it can beat, `turtle` fills its castles
// and attacks only late.
enum class AutoPlayStrategy { idle, greedy, turtle };

// The strategy's name as the command line spells it.
std::string_view StrategyName(AutoPlayStrategy strategy);
std::optional<AutoPlayStrategy> StrategyFromName(std::string_view name);
