#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Finds the font file the UI draws with. No font ships with the game; it uses
// one the system has, one that covers Portuguese (DejaVu Sans from Debian's
// fonts-dejavu-core by default). The first that exists of: the path given
// (an option), FIVEBANNERS_FONT, then the usual system places.
class FontLocator {
public:
	static std::vector<std::filesystem::path> Candidates(const std::filesystem::path &requested);
	// None, with a log line saying what was tried, when no candidate exists.
	static std::optional<std::filesystem::path> Find(const std::filesystem::path &requested);
	// Why the file cannot be the font ("is missing", "is not a font..."), or
	// none when it can: a font given by name is checked before the run, so
	// that it is never silently another one, nor no text at all.
	static std::optional<std::string> Unusable(const std::filesystem::path &file);
	// The bold face next to a regular one (DejaVuSans.ttf -> DejaVuSans-Bold.ttf), when there is one.
	static std::optional<std::filesystem::path> BoldOf(const std::filesystem::path &regular);
};

} // namespace platform
