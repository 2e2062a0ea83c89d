/*
 * Checks the synthesiser from note names to finished samples: pitches, the shipped recipes, loop
 * seams, stopping, faulty recipes and the WAV form. Peak and LargestStep reduce a sound to one
 * number each, its loudness and its roughest jump, since a click shows up as a large step between
 * neighbouring samples. Recipes written inside a test go through ReadRecipe, which keeps the
 * faults found beside the recipe.
 */
#include "platform/Log.h"
#include "platform/mixer/synth/Synthesizer.h"
#include "platform/mixer/synth/Wav.h"

#include "platform/design/DesignNode.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

using platform::Synthesizer;

namespace {

// The recipes lie in the assets folder beside the content folder, not inside it.
const std::filesystem::path Recipes = std::filesystem::path(FB_CONTENT_DIR) / ".." / "assets" / "sounds";

float Peak(const std::vector<float> &samples)
{
	float peak = 0;
	for(float sample : samples)
		peak = std::max(peak, std::fabs(sample));
	return peak;
}

// The greatest jump between two neighbours; a sound of fewer than two samples gives 0.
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
	// Each semitone is a factor of 2^(1/12) from A4 at 440 Hz. C4 lies 9 semitones below it: 440 *
	// 2^(-9/12) = 261.63.
	for(auto [name, hertz] : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.63f}, Case{"F#4", 369.99f},
		Case{"Bb3", 233.08f}, Case{"E2", 82.41f}})
		EXPECT_NEAR(*Synthesizer::NoteFrequency(name), hertz, 0.02f) << name;
	// "A" and "A#" are refused for want of an octave, "H4" for its letter.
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
		// Parsed a second time as plain JSON, so the length and loop are compared with the file's
		// own words and not with the synthesiser's reading of them.
		auto recipe = nlohmann::json::parse(std::ifstream(item.path()));
		auto samples = Synthesizer::RenderFile(item.path());
		ASSERT_TRUE(samples) << name;
		float seconds = static_cast<float>(samples->size()) / Synthesizer::SampleRate;
		EXPECT_NEAR(seconds, recipe["length"].get<float>(), 0.001f) << name;
		float peak = Peak(*samples);
		EXPECT_LT(peak, 1.0f) << name;
		// A lower bound as well, so that a recipe rendering to near silence fails too.
		EXPECT_GT(peak, 0.3f) << name;
		if(recipe.value("loop", false)) {
			EXPECT_GE(seconds, 20.0f) << name;
			// The seam of the loop is no rougher than the music inside it.
			float seam = std::fabs(samples->front() - samples->back());
			// When a loop repeats, its last sample is followed by its first. That jump must stay
			// below half the greatest one inside the piece, or the repeat could be heard.
			EXPECT_LT(seam, LargestStep(*samples) * 0.5f) << name;
		}
		else
			EXPECT_LT(std::fabs(samples->back()), 0.001f) << name << " ends with a click";
	}
	// Guards against a folder that is missing some recipes, or in which none were found and
	// nothing was checked. Change the number when a recipe is added or removed.
	EXPECT_EQ(recipes, 22);
}

// A recipe read from text, and what reading it reported.
struct ReadRecipe {
	// The recipe stays empty when the text does not parse or the reader gives none; the report can
	// hold faults in either case, also beside a usable recipe.
	explicit ReadRecipe(const std::string &text)
	{
		if(auto root = platform::DesignNode::Parse(text, "sounds/test.json", report))
			recipe = platform::SoundRecipe::Read(*root);
	}
	std::optional<platform::SoundRecipe> recipe;
	platform::DesignReport report;
};

TEST(SynthesizerTest, LoopingWrapsTailsOntoTheStartSoTheSeamIsSmooth)
{
	// A held sine whose length is no whole number of cycles: cut, it would
	// jump at the loop point; wrapped, the end's release overlaps the attack.
	ReadRecipe read(R"({"length": 1.0, "loop": true, "peak": 0.5, "voices": [
		{"type": "tone", "frequency": 220.5, "length": 1.0, "attack": 0.05, "release": 0.05, "gain": 1}]})");
	ASSERT_TRUE(read.recipe);
	EXPECT_TRUE(read.report.Empty());
	auto samples = Synthesizer::Render(*read.recipe);
	// The first 100 samples are put after the end, so LargestStep meets the seam as one more pair
	// of neighbours.
	auto wrapped = samples;
	wrapped.insert(wrapped.end(), samples.begin(), samples.begin() + 100);
	// The steepest step of a sine is the phase gained per sample, 2 * pi * frequency / rate, times
	// its amplitude, here the recipe's peak of 0.5. A fifth more is allowed below; a jump at the
	// seam would exceed that.
	float sineStep = 2 * 3.14159f * 220.5f / Synthesizer::SampleRate * 0.5f;
	EXPECT_LT(LargestStep(wrapped), sineStep * 1.2f);
}

TEST(SynthesizerTest, RenderingGivesUpOnceAskedToStop)
{
	ReadRecipe read(R"({"length": 1.0, "voices": [{"type": "noise"}, {"type": "tone"}]})");
	ASSERT_TRUE(read.recipe);
	// Raised before rendering starts, so the outcome does not depend on timing.
	std::atomic<bool> stop{true};
	EXPECT_TRUE(Synthesizer::Render(*read.recipe, &stop).empty());
	stop = false;
	// The same recipe renders in full once the flag is down, one second being as many samples as
	// the rate, so the empty result above was the flag's doing.
	EXPECT_EQ(Synthesizer::Render(*read.recipe, &stop).size(), std::size_t(Synthesizer::SampleRate));
}

TEST(SynthesizerTest, BrokenRecipesAreReportedByKeyPath)
{
	struct Case {
		const char *text;
		const char *path;
		const char *reason;
		bool usable; // still a sound, with the fault left out or defaulted
	};
	// A length of 0 is out of range but leaves a usable recipe, while a missing length or list of
	// voices leaves none. Paths count from 0: "voices[0].frequency[1]" is the second number of the
	// first voice's pair.
	const Case cases[] = {
		{R"({"length": 0, "voices": []})", "length", "outside 0.001 to 600", true},
		{R"({"voices": 5})", "voices", "a list", false},
		{R"({"voices": []})", "length", "is missing", false},
		{R"({"length": 1})", "voices", "is missing", false},
		{R"({"length": 1, "voices": [{"type": "kazoo"}]})", "voices[0].type", "\"tone\"", true},
		{R"({"length": 1, "voices": [{"type": "track", "notes": "A4 Q9:1"}]})", "voices[0].notes", "'Q9' is not a note",
			true},
		{R"({"length": 1, "voices": [{"type": "track", "notes": "A4:x"}]})", "voices[0].notes", "'A4:x' has no length",
			true},
		{R"({"length": 1, "voices": [{"type": "track"}]})", "voices[0].notes", "is missing", true},
		{R"({"length": 1, "voices": [{"frequency": "high"}]})", "voices[0].frequency", "a number or a pair", true},
		{R"({"length": 1, "voices": [{"frequency": [100, 90000]}]})", "voices[0].frequency[1]", "outside 1 to 20000", true},
		{R"({"length": 1, "voices": [7]})", "voices[0]", "an object", true},
		{R"({"length": 1, "voices": [{"gian": 0.5}]})", "voices[0].gian", "unknown key", true},
		{R"({"length": 1, "voices": [], "reverb": {"mix": 2}})", "reverb.mix", "outside 0 to 1", true},
		{R"({"length": 1, "voices": [{"type": "metal", "partials": [[1, 0.5], [2]]}]})", "voices[0].partials[1]",
			"a pair", true},
	};
	for(const auto &[text, path, reason, usable] : cases) {
		ReadRecipe read(text);
		EXPECT_EQ(read.recipe.has_value(), usable) << text;
		bool found = false;
		// File and path must match exactly and the reason only in part. Other problems may stand
		// beside the expected one.
		for(const auto &problem : read.report.Problems())
			found |= problem.file == "sounds/test.json" && problem.path == path
				&& problem.reason.find(reason) != std::string::npos;
		EXPECT_TRUE(found) << text << "\n" << (read.report.Empty() ? "" : read.report.Problems()[0].Describe());
	}
	platform::LogCapture log;
	// Rendering straight from a file has no report to fill, so the fault has to reach the log.
	EXPECT_FALSE(Synthesizer::RenderFile("/nonexistent/recipe.json"));
	EXPECT_FALSE(log.Lines().empty());
}

TEST(SynthesizerTest, WavKeepsTheSamplesThroughEncoding)
{
	// Includes both ends of the range, 1 and -1, where a conversion to whole numbers could
	// overflow and flip the sign.
	std::vector<float> samples{0, 0.5f, -0.5f, 1, -1, 0.25f};
	int rate = 0;
	auto back = platform::Wav::Decode(platform::Wav::Encode(samples, 22050), &rate);
	ASSERT_TRUE(back);
	EXPECT_EQ(rate, 22050);
	ASSERT_EQ(back->size(), samples.size());
	for(std::size_t i = 0; i < samples.size(); ++i)
		EXPECT_NEAR((*back)[i], samples[i], 1.0f / 32000);
	// Only the opening tag of a WAV: too short to hold a header, so it is refused.
	EXPECT_FALSE(platform::Wav::Decode("RIFF"));
}

} // namespace
