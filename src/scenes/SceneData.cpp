/*
 * Reads design data leniently: each failure is logged and replaced by a default, so callers get a
 * usable value.
 */
#include "scenes/SceneData.h"

#include "platform/JsonFile.h"
#include "platform/Log.h"


nlohmann::json ReadSceneData(const std::filesystem::path &file)
{
	std::string problem;
	auto parsed = platform::ReadJsonFile(file, problem);
	if(!parsed)
		platform::Log::Error("Design data " + file.string() + " could not be read (" + problem + "); using defaults.");
	else if(!parsed->is_object())
		platform::Log::Error("Design data " + file.string() + " is not a JSON object; using defaults.");
	else
		return *parsed;
	// An empty object makes each later lookup fall back with its own log entry.
	return nlohmann::json::object();
}

namespace {

template <class Number>
Number Read(const nlohmann::json &data, const std::string &key, Number fallback, const std::string &where)
{
	auto found = data.find(key);
	// Accepts whole and fractional numbers alike; the conversion below cuts off the fraction for
	// ReadInt, so 2.7 becomes 2.
	if(found == data.end() || !found->is_number()) {
		platform::Log::Error(where + ": '" + key + "' is missing or not a number; using "
			+ platform::Log::Number(fallback) + ".");
		return fallback;
	}
	return found->get<Number>();
}

} // namespace

// The fallback's type picks the template's Number, here float.
float ReadFloat(const nlohmann::json &data, const std::string &key, float fallback, const std::string &where)
{
	return Read(data, key, fallback, where);
}

int ReadInt(const nlohmann::json &data, const std::string &key, int fallback, const std::string &where)
{
	return Read(data, key, fallback, where);
}
