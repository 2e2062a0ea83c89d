#include "platform/Log.h"
#include "platform/audio/synth/Synthesizer.h"
#include "platform/audio/synth/Wav.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using platform::Synthesizer;

namespace {

const std::filesystem::path Recipes = std::filesystem::path(FB_CONTENT_DIR) / ".." / "assets" / "sounds";

float Peak(const std::vector<float> &samples)
{
	float peak = 0;
	for(float sample : samples)
		peak = std::max(peak, std::fabs(sample));
	return peak;
}

float LargestStep(const std::vector<float> &samples)
{
	float step = 0;
	for(std::size_t i = 1; i < samples.size(); ++i)
		step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
	return step;
}

TEST(SynthesizerTest, NoteNamesGiveEqualTemperedPitches)
{
	struct Case {
		const char *name;
		float hertz;
	};
	for(auto [name, hertz] : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.63f}, Case{"F#4", 369.99f},
		Case{"Bb3", 233.08f}, Case{"E2", 82.41f}})
		EXPECT_NEAR(*Synthesizer::NoteFrequency(name), hertz, 0.02f) << name;
	for(const char *bad : {"", "H4", "A", "A#", "Ax4", "r"})
		EXPECT_FALSE(Synthesizer::NoteFrequency(bad)) << bad;
}

TEST(SynthesizerTest, EveryShippedRecipeRendersAtItsLengthAndLevelWithoutClipping)
{
	int recipes = 0;
	for(const auto &item : std::filesystem::directory_iterator(Recipes)) {
		if(item.path().extension() != ".json")
			continue;
		++recipes;
		std::string name = item.path().stem().string();
		auto recipe = nlohmann::json::parse(std::ifstream(item.path()));
		auto samples = Synthesizer::RenderFile(item.path());
		ASSERT_TRUE(samples) << name;
		float seconds = static_cast<float>(samples->size()) / Synthesizer::SampleRate;
		EXPECT_NEAR(seconds, recipe["length"].get<float>(), 0.001f) << name;
		float peak = Peak(*samples);
		EXPECT_LT(peak, 1.0f) << name;
		EXPECT_GT(peak, 0.3f) << name;
		if(recipe.value("loop", false)) {
			EXPECT_GE(seconds, 20.0f) << name;
			// The seam of the loop is no rougher than the music inside it.
			float seam = std::fabs(samples->front() - samples->back());
			EXPECT_LT(seam, LargestStep(*samples) * 0.5f) << name;
		}
		else
			EXPECT_LT(std::fabs(samples->back()), 0.001f) << name << " ends with a click";
	}
	EXPECT_EQ(recipes, 17);
}

TEST(SynthesizerTest, LoopingWrapsTailsOntoTheStartSoTheSeamIsSmooth)
{
	// A held sine whose length is no whole number of cycles: cut, it would
	// jump at the loop point; wrapped, the end's release overlaps the attack.
	auto recipe = nlohmann::json::parse(R"({"length": 1.0, "loop": true, "peak": 0.5, "voices": [
		{"type": "tone", "frequency": 220.5, "length": 1.0, "attack": 0.05, "release": 0.05, "gain": 1}]})");
	auto samples = Synthesizer::Render(recipe, "test");
	ASSERT_TRUE(samples);
	auto wrapped = *samples;
	wrapped.insert(wrapped.end(), samples->begin(), samples->begin() + 100);
	float sineStep = 2 * 3.14159f * 220.5f / Synthesizer::SampleRate * 0.5f;
	EXPECT_LT(LargestStep(wrapped), sineStep * 1.2f);
}

TEST(SynthesizerTest, BrokenRecipesAreReportedNotRendered)
{
	// Each is reported by the key that is wrong.
	const std::pair<const char *, const char *> cases[] = {
		{R"({"length": 0, "voices": []})", "'length' must be above 0 and up to 600 seconds, not 0"},
		{R"({"voices": 5})", "'voices' must be a list of voices, not 5; 'length' is missing"},
		{R"({"length": 1})", "'voices' is missing"},
		{R"({"length": 1, "voices": [{"type": "kazoo"}]})", "voice 1: "},
		{R"({"length": 1, "voices": [{"type": "tone"}, {"type": "track", "notes": "Q9:1"}]})", "voice 2: 'Q9' is not a note"},
		{R"({"length": 1, "voices": [{"frequency": "high"}]})", "voice 1: 'frequency' must be a number or a pair"},
		{R"({"length": 1, "voices": [7]})", "voice 1: a voice must be an object, not 7"},
	};
	for(const auto &[text, reason] : cases) {
		platform::LogCapture log;
		EXPECT_FALSE(Synthesizer::Render(nlohmann::json::parse(text), "test")) << text;
		EXPECT_TRUE(log.Contains(std::string("The sound recipe test cannot be rendered: ") + reason))
			<< text << "\n" << (log.Lines().empty() ? "" : log.Lines()[0].text);
	}
	platform::LogCapture log;
	EXPECT_FALSE(Synthesizer::RenderFile("/nonexistent/recipe.json"));
	EXPECT_TRUE(log.Contains("could not be opened"));
}

TEST(SynthesizerTest, WavKeepsTheSamplesThroughEncoding)
{
	std::vector<float> samples{0, 0.5f, -0.5f, 1, -1, 0.25f};
	int rate = 0;
	auto back = platform::Wav::Decode(platform::Wav::Encode(samples, 22050), &rate);
	ASSERT_TRUE(back);
	EXPECT_EQ(rate, 22050);
	ASSERT_EQ(back->size(), samples.size());
	for(std::size_t i = 0; i < samples.size(); ++i)
		EXPECT_NEAR((*back)[i], samples[i], 1.0f / 32000);
	EXPECT_FALSE(platform::Wav::Decode("RIFF"));
}

} // namespace
