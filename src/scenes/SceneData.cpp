#include "scenes/SceneData.h"

#include "platform/Log.h"

#include <fstream>

nlohmann::json ReadSceneData(const std::filesystem::path &file)
{
	std::ifstream in(file);
	if(!in) {
		platform::Log::Error("Design data " + file.string() + " is missing; using defaults.");
		return nlohmann::json::object();
	}
	try {
		auto parsed = nlohmann::json::parse(in);
		if(parsed.is_object())
			return parsed;
		platform::Log::Error("Design data " + file.string() + " is not a JSON object; using defaults.");
	}
	catch(const nlohmann::json::parse_error &problem) {
		platform::Log::Error("Design data " + file.string() + " could not be read: " + problem.what()
			+ "; using defaults.");
	}
	return nlohmann::json::object();
}

namespace {

template <class Number>
Number Read(const nlohmann::json &data, const std::string &key, Number fallback, const std::string &where)
{
	auto found = data.find(key);
	if(found == data.end() || !found->is_number()) {
		platform::Log::Error(where + ": '" + key + "' is missing or not a number; using "
			+ std::to_string(fallback) + ".");
		return fallback;
	}
	return found->get<Number>();
}

} // namespace

float ReadFloat(const nlohmann::json &data, const std::string &key, float fallback, const std::string &where)
{
	return Read(data, key, fallback, where);
}

int ReadInt(const nlohmann::json &data, const std::string &key, int fallback, const std::string &where)
{
	return Read(data, key, fallback, where);
}
