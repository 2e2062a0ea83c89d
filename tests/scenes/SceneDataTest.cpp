/*
 * Checks that a number missing from scene data falls back to the caller's value with a logged
 * warning.
 */
#include "scenes/SceneData.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneData, AFallbackIsSaidAsThePersonWroteIt)
{
	platform::LogCapture log;
	auto data = nlohmann::json::parse(R"({"dayLength": "long", "castles": 2.5})");
	EXPECT_FLOAT_EQ(ReadFloat(data, "dayLength", 8.0f, "clock.json"), 8.0f);
	EXPECT_EQ(ReadInt(data, "soldiers", 14, "property.json"), 14);
	// The float 8.0f is logged as 8; the dot ends the sentence.
	EXPECT_TRUE(log.Contains("clock.json: 'dayLength' is missing or not a number; using 8.")) << log.Lines()[0].text;
	EXPECT_TRUE(log.Contains("property.json: 'soldiers' is missing or not a number; using 14."));
}

} // namespace
