// Renders sound recipes to WAV files, so they can be listened to and checked
// (sox file.wav -n stat) without starting the game.
//
//   fb_synth OUT_FOLDER RECIPE.json...
#include "platform/mixer/synth/Synthesizer.h"
#include "platform/mixer/synth/Wav.h"
#include "platform/Files.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char **argv)
{
	if(argc < 3) {
		std::fprintf(stderr, "usage: %s OUT_FOLDER RECIPE.json...\n", argv[0]);
		return 2;
	}
	std::filesystem::path out = argv[1];
	std::filesystem::create_directories(out);
	int failed = 0;
	for(int i = 2; i < argc; ++i) {
		std::filesystem::path recipe = argv[i];
		auto samples = platform::Synthesizer::RenderFile(recipe);
		auto file = out / recipe.filename().replace_extension(".wav");
		if(!samples || !platform::Files::WriteAtomically(file, platform::Wav::Encode(*samples, platform::Synthesizer::SampleRate))) {
			std::fprintf(stderr, "could not render %s\n", recipe.string().c_str());
			++failed;
		}
	}
	return failed ? 1 : 0;
}
