/*
 * Reads the whole file into memory before parsing, so a parse failure comes back as nullopt with
 * the parser's own message in `problem`, which a success leaves untouched.
 */
#include "platform/JsonFile.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path &file, std::string &problem)
{
	std::ifstream in(file, std::ios::binary);
	if(!in) {
		problem = "the file is missing";
		return std::nullopt;
	}
	std::ostringstream text;
	text << in.rdbuf();
	try {
		return nlohmann::json::parse(text.str());
	}
	catch(const nlohmann::json::exception &error) {
		problem = error.what();
		return std::nullopt;
	}
}

} // namespace platform
