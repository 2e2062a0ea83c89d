#include "platform/sdl/DesktopFolders.h"

#include "platform/Log.h"
#include "platform/web/WebPage.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// The desktop's data folder for the game, and the name that older versions
// gave both the maker's folder and the game's inside it.
constexpr const char *DesktopFolderName = "fivebanners";
constexpr const char *FormerFolderName = "FiveBanners";

} // namespace

std::filesystem::path DesktopFolders::FormerDataFolder(const std::filesystem::path &folder)
{
	if constexpr(WebPage::InPage)
		return {};
	// Asked without making it: SDL creates the folder it names.
	char *preference = SDL_GetPrefPath("", DesktopFolderName);
	if(!preference)
		return {};
	std::filesystem::path today = preference;
	SDL_free(preference);
	std::error_code error;
	if(!std::filesystem::equivalent(today, folder, error))
		return {};
	return today.parent_path().parent_path() / FormerFolderName / FormerFolderName;
}

std::filesystem::path DesktopFolders::DataFolder(const std::string &overrideFolder)
{
	std::filesystem::path chosen;
	if(!overrideFolder.empty())
		chosen = overrideFolder;
	else if(const char *fromEnvironment = std::getenv("FIVEBANNERS_DATA_DIR"); fromEnvironment && *fromEnvironment)
		chosen = fromEnvironment;
	else if(WebPage::InPage)
		chosen = WebPage::DataFolder;
	else if(char *preference = SDL_GetPrefPath("", DesktopFolderName)) {
		chosen = preference;
		SDL_free(preference);
	}
	else
		chosen = std::filesystem::current_path() / "userdata";

	std::error_code error;
	std::filesystem::create_directories(chosen, error);
	if(error)
		Log::Error("Could not create the data folder " + chosen.string() + ": " + error.message());
	return chosen;
}

std::filesystem::path DesktopFolders::ProgramFolder()
{
	char *base = SDL_GetBasePath();
	if(!base) {
		std::error_code error;
		return std::filesystem::current_path(error);
	}
	std::filesystem::path folder = base;
	SDL_free(base);
	return folder;
}

} // namespace platform
