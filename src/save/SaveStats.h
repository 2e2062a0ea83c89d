#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The end screen's figures that the save file has no room for (its layout is
// fixed): the battles won and lost in the whole game. They are kept beside
// the save in a small JSON file, written after it and deleted with it, so
// that a continued game ends on the figures it would have had played
// straight through. The days played come from the save's own day.
struct SaveStats {
	std::int32_t battlesWon = 0;
	std::int32_t battlesLost = 0;

	std::string ToJson() const;
	// None when the text is not such a file; the reason says why.
	static std::optional<SaveStats> FromJson(std::string_view text, std::string &reason);

	bool operator==(const SaveStats &) const = default;
};
