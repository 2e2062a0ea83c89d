#pragma once

#include "platform/mixer/synth/SoundRecipe.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Our own small synthesiser: turns a sound recipe (SoundRecipe, read from
// assets/sounds/) into mono samples. Looping recipes wrap every tail past the
// end back onto the start, so the loop point has no seam. The result is
// normalised to the recipe's peak. The same recipe always renders the same
// samples.
//
// Rendering touches nothing but the recipe and its own buffers, so it may
// run on any thread; it logs nothing.
class Synthesizer {
public:
	static constexpr int SampleRate = 44100;

	// Gives up between two voices, with no samples, once `stop` is set.
	static std::vector<float> Render(const SoundRecipe &recipe, const std::atomic<bool> *stop = nullptr);
	// Reads and renders one recipe file, logging its problems; none for a
	// recipe that cannot be read or has no length or voices.
	static std::optional<std::vector<float>> RenderFile(const std::filesystem::path &recipeFile);

	// 440 Hz for "A4"; none for anything that is not a note name.
	static std::optional<float> NoteFrequency(const std::string &name);
};

} // namespace platform
