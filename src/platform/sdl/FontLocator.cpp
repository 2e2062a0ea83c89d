/*
 * Looks for a usable font file on disk and for the bold face beside it. Find walks the list from
 * Candidates in order and returns the first regular file, without opening it as a font; Unusable
 * does open it, and so catches a file of the wrong kind.
 */
#include "platform/sdl/FontLocator.h"

#include "platform/Log.h"

#include <SDL_ttf.h>

#include <cstdlib>

namespace platform {

std::vector<std::filesystem::path> FontLocator::Candidates(const std::filesystem::path &requested)
{
	std::vector<std::filesystem::path> candidates;
	if(!requested.empty())
		candidates.push_back(requested);
	// A variable that is set but empty counts as not set.
	if(const char *fromEnvironment = std::getenv("FIVEBANNERS_FONT"); fromEnvironment && *fromEnvironment)
		candidates.emplace_back(fromEnvironment);
	for(const char *path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
			"/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf",
			"/usr/share/fonts/truetype/freefont/FreeSans.ttf",
			"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
		candidates.emplace_back(path);
	return candidates;
}

std::optional<std::filesystem::path> FontLocator::Find(const std::filesystem::path &requested)
{
	// With an error code, a path that cannot be examined counts as no match instead of throwing.
	std::error_code error;
	auto candidates = Candidates(requested);
	for(const auto &candidate : candidates)
		if(std::filesystem::is_regular_file(candidate, error))
			return candidate;
	std::string tried;
	for(const auto &candidate : candidates)
		tried += (tried.empty() ? "" : ", ") + candidate.string();
	Log::Error("No font found (tried " + tried + "); texts will not be drawn. Install fonts-dejavu-core, or give "
		"--font FILE or FIVEBANNERS_FONT.");
	return std::nullopt;
}

std::optional<std::string> FontLocator::Unusable(const std::filesystem::path &file)
{
	std::error_code error;
	if(!std::filesystem::exists(file, error))
		return "is missing";
	if(!std::filesystem::is_regular_file(file, error))
		return "is not a file";
	// SDL_ttf counts its starts, so this pair leaves a renderer already running as it was.
	if(TTF_Init() != 0)
		return std::string("cannot be tried: the text renderer does not start (") + TTF_GetError() + ")";
	std::optional<std::string> problem;
	if(TTF_Font *font = TTF_OpenFont(file.string().c_str(), 16))
		TTF_CloseFont(font);
	else
		problem = std::string("is not a font the game can read (") + TTF_GetError() + ")";
	TTF_Quit();
	return problem;
}

std::optional<std::filesystem::path> FontLocator::BoldOf(const std::filesystem::path &regular)
{
	std::string stem = regular.stem().string();
	// LiberationSans-Regular loses its suffix and gives LiberationSans-Bold; DejaVuSans has none
	// to lose, so the empty suffix gives DejaVuSans-Bold.
	for(const char *suffix : {"-Regular", ""}) {
		std::string base = stem;
		std::string cut = suffix;
		if(!cut.empty()) {
			if(base.size() <= cut.size() || base.compare(base.size() - cut.size(), cut.size(), cut) != 0)
				continue;
			base.erase(base.size() - cut.size());
		}
		auto bold = regular.parent_path() / (base + "-Bold" + regular.extension().string());
		std::error_code error;
		if(std::filesystem::is_regular_file(bold, error))
			return bold;
	}
	return std::nullopt;
}

} // namespace platform
