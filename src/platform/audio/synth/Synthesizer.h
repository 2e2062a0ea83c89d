#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Our own small synthesiser: turns a sound recipe (JSON, in assets/sounds/)
// into mono samples. A recipe is a list of voices placed in time: tones with
// pitch and filter sweeps, filtered noise, struck metal, plucked strings
// and drums, and tracks that play an instrument voice through a line of notes.
// Looping recipes wrap every tail past the end back onto the start, so the
// loop point has no seam. The result is normalised to the recipe's peak.
//
// Recipe keys: "length" (s), "loop", "peak", "reverb" {"mix","room","damp"},
// "voices". Voice keys: "type" (tone, noise, metal, pluck, drum, track),
// "start" (s), "length" (s), "gain", "frequency" (Hz, or [from, to]),
// "attack", "decay", "release" (s), "wave" (sine, triangle, saw, square),
// "detune" (cents of a second oscillator), "vibrato" [rate Hz, depth],
// "filter" (lowpass, bandpass, highpass), "cutoff" (Hz, or [from, to]), "q",
// "sweep" (s over which pitch and cutoff move; default the length),
// "partials" [[ratio, level], ...], "brightness" (0-1), "drop" (a drum's
// pitch fall), "noise" (a drum's rattle). A track has "tempo" (beats a minute),
// "legato", "instrument" (a voice without start, length and frequency) and
// "notes" ("D4:1 F#4+A4:0.5@0.8 r:2 |": note or chord, beats, level).
class Synthesizer {
public:
	static constexpr int SampleRate = 44100;

	// None, with the problem logged, for a recipe it cannot read.
	static std::optional<std::vector<float>> Render(const nlohmann::json &recipe, const std::string &where);
	static std::optional<std::vector<float>> RenderFile(const std::filesystem::path &recipeFile);

	// 440 Hz for "A4"; none for anything that is not a note name.
	static std::optional<float> NoteFrequency(const std::string &name);
};

} // namespace platform
