#include "platform/Files.h"

#include "platform/Log.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

Files::Files(std::filesystem::path dataFolder)
	: folder(std::move(dataFolder))
{
}

std::optional<std::filesystem::path> Files::PathOf(std::string_view name) const
{
	if(name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos
			|| name.find('\\') != std::string_view::npos) {
		Log::Error("Refused file name outside the data folder: " + std::string(name));
		return std::nullopt;
	}
	return folder / std::string(name);
}

bool Files::Exists(std::string_view name) const
{
	auto path = PathOf(name);
	std::error_code error;
	return path && std::filesystem::is_regular_file(*path, error);
}

bool Files::Delete(std::string_view name) const
{
	auto path = PathOf(name);
	if(!path)
		return false;
	std::error_code error;
	std::filesystem::remove(*path, error);
	if(error)
		Log::Error("Could not delete " + path->string() + ": " + error.message());
	return !error;
}

bool Files::Write(std::string_view name, std::string_view bytes) const
{
	auto path = PathOf(name);
	return path && WriteAtomically(*path, bytes);
}

std::optional<std::string> Files::Read(std::string_view name) const
{
	auto path = PathOf(name);
	if(!path)
		return std::nullopt;
	std::ifstream in(*path, std::ios::binary);
	if(!in)
		return std::nullopt;
	std::ostringstream contents;
	contents << in.rdbuf();
	if(in.bad()) {
		Log::Error("Could not read " + path->string());
		return std::nullopt;
	}
	return contents.str();
}

bool Files::WriteAtomically(const std::filesystem::path &path, std::string_view bytes)
{
	auto temporary = path;
	temporary += ".tmp";
	{
		std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
		out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
		out.flush();
		if(!out) {
			Log::Error("Could not write " + temporary.string());
			std::error_code ignored;
			std::filesystem::remove(temporary, ignored);
			return false;
		}
	}
	std::error_code error;
	std::filesystem::rename(temporary, path, error);
	if(error) {
		Log::Error("Could not replace " + path.string() + ": " + error.message());
		std::filesystem::remove(temporary, error);
		return false;
	}
	return true;
}

std::filesystem::path Files::ResolveDataFolder(const std::string &overrideFolder)
{
	std::filesystem::path chosen;
	if(!overrideFolder.empty())
		chosen = overrideFolder;
	else if(const char *fromEnvironment = std::getenv("FIVEBANNERS_DATA_DIR"); fromEnvironment && *fromEnvironment)
		chosen = fromEnvironment;
	else if(char *preference = SDL_GetPrefPath("FiveBanners", "FiveBanners")) {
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

} // namespace platform
