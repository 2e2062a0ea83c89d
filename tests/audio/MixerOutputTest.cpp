#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/mixer/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

namespace {

// SDL's disk driver writes what the mixer plays to a file, in real time: a
// way to hear, without a sound card, that a sound really played and that
// stopping the bus faded it instead of cutting it.
TEST(MixerOutputTest, AStoppedSoundFadesOutOnTheRealMixer)
{
	std::random_device seed;
	auto folder = std::filesystem::temp_directory_path() / ("fivebanners-mixer-" + std::to_string(seed()));
	std::filesystem::create_directories(folder);
	auto output = folder / "played.raw";
	std::ofstream(folder / "tone.json") << R"({"length": 1.0, "loop": true, "peak": 0.8, "voices": [
		{"type": "tone", "frequency": 440, "length": 1.0, "attack": 0.01, "release": 0.01, "gain": 1}]})";
	std::ofstream(folder / "project.json") << R"({"sounds": ".", "buses": ["bus:/", "bus:/music"],
		"vcas": ["vca:/music"], "events": [{"path": "event:/music/tone", "sounds": ["tone"], "bus": "bus:/music",
		"vca": "vca:/music", "loop": true, "fadeOut": 0.4}]})";

	setenv("SDL_AUDIODRIVER", "disk", 1);
	setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
	setenv("FIVEBANNERS_CACHE_DIR", (folder / "cache").c_str(), 1);
	{
		platform::Random random(1);
		platform::AudioSystem audio(random);
		audio.Open(folder / "project.json", platform::MixerAudioBackend::Open);
		if(audio.Journal()) {
			unsetenv("SDL_AUDIODRIVER");
			unsetenv("FIVEBANNERS_CACHE_DIR");
			GTEST_SKIP() << "SDL's disk audio driver is not available here";
		}
		auto tone = audio.CreateInstance("event:/music/tone");
		// Music started before its sound is made counts as playing and starts
		// at the first frame after.
		tone.Start();
		EXPECT_TRUE(tone.IsPlaying());
		dynamic_cast<platform::MixerAudioBackend &>(audio.Backend()).WaitUntilPrepared();
		audio.Update();
		std::this_thread::sleep_for(std::chrono::milliseconds(500));
		audio.StopBus("bus:/", platform::StopMode::AllowFadeOut);
		std::this_thread::sleep_for(std::chrono::milliseconds(700));
		EXPECT_FALSE(tone.IsPlaying());
	}
	unsetenv("SDL_AUDIODRIVER");
	unsetenv("SDL_DISKAUDIOFILE");
	unsetenv("FIVEBANNERS_CACHE_DIR");
	// The sound made is kept for the next start.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "cache" / "sounds"), {}), 1);

	// Signed 16-bit stereo at 44.1 kHz, as the mixer was opened; level per 10 ms.
	std::ifstream in(output, std::ios::binary);
	std::vector<std::int16_t> samples;
	for(std::int16_t sample; in.read(reinterpret_cast<char *>(&sample), sizeof sample);)
		samples.push_back(sample);
	const std::size_t window = 441 * 2;
	std::vector<double> levels;
	for(std::size_t at = 0; at + window <= samples.size(); at += window) {
		double sum = 0;
		for(std::size_t i = at; i < at + window; ++i)
			sum += double(samples[i]) * samples[i];
		levels.push_back(std::sqrt(sum / window) / 32768);
	}
	std::filesystem::remove_all(folder);
	ASSERT_FALSE(levels.empty());

	double loudest = *std::max_element(levels.begin(), levels.end());
	EXPECT_GT(loudest, 0.2) << "the tone was not heard";
	std::size_t lastLoud = 0, silentAfter = levels.size();
	for(std::size_t i = 0; i < levels.size(); ++i)
		if(levels[i] > loudest * 0.9)
			lastLoud = i;
	for(std::size_t i = lastLoud; i < levels.size(); ++i)
		if(levels[i] < loudest * 0.02) {
			silentAfter = i;
			break;
		}
	ASSERT_LT(silentAfter, levels.size()) << "the tone never stopped";
	// A 0.4 s fade takes the level from 90 % to silence over well above 0.2 s;
	// a cut would do it within one or two windows.
	EXPECT_GE(silentAfter - lastLoud, 20u);
	EXPECT_LE(silentAfter - lastLoud, 60u);
}

TEST(MixerOutputTest, WithoutADeviceTheGameCarriesOnSilentlyAndSaysWhyOnce)
{
	setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
	platform::LogCapture log;
	platform::Random random(1);
	platform::AudioSystem audio(random);
	audio.Open(std::filesystem::path(FB_CONTENT_DIR) / "audio" / "project.json", platform::MixerAudioBackend::Open);
	unsetenv("SDL_AUDIODRIVER");
	ASSERT_NE(audio.Journal(), nullptr);
	ASSERT_EQ(log.Lines().size(), 1u);
	EXPECT_EQ(log.Lines()[0].level, platform::Log::Level::Warning);
	EXPECT_TRUE(log.Contains("No sound: the audio device could not be opened"));
	auto music = audio.CreateInstance("event:/music/menuBG");
	music.Start();
	EXPECT_EQ(audio.Journal()->Starts("event:/music/menuBG"), 1);
}

} // namespace
