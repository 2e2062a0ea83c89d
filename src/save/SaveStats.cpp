/*
 * Turns the two battle counts into a small JSON object and back. FromJson gives a result only when
 * both counts pass ReadCount, so a caller gets both figures or none, with the reason filled in.
 */
#include "save/SaveStats.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

// A count the game could have reached: from 0 to the 32-bit edge.
bool ReadCount(const nlohmann::json &file, const char *key, std::int32_t &into, std::string &reason)
{
	auto found = file.find(key);
	// A missing key, a quoted "3" and a 3.0 all end here with the same reason.
	if(found == file.end() || !found->is_number_integer()) {
		reason = std::string("\"") + key + "\" is not a whole number";
		return false;
	}
	// Read as 64 bits so that 2147483648 is seen as too large instead of wrapping to a negative
	// count.
	auto value = found->get<std::int64_t>();
	if(value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
		reason = std::string("\"") + key + "\" is " + std::to_string(value) + ", not a count";
		return false;
	}
	into = static_cast<std::int32_t>(value);
	return true;
}

} // namespace

std::string SaveStats::ToJson() const
{
	return nlohmann::json{{"battlesWon", battlesWon}, {"battlesLost", battlesLost}}.dump(1, '\t') + "\n";
}

std::optional<SaveStats> SaveStats::FromJson(std::string_view text, std::string &reason)
{
	// With false, broken text comes back as a discarded value instead of throwing.
	auto file = nlohmann::json::parse(text, nullptr, false);
	if(file.is_discarded() || !file.is_object()) {
		reason = "it is not a JSON object";
		return std::nullopt;
	}
	SaveStats stats;
	if(!ReadCount(file, "battlesWon", stats.battlesWon, reason) || !ReadCount(file, "battlesLost", stats.battlesLost, reason))
		return std::nullopt;
	return stats;
}
