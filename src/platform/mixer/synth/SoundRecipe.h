#pragma once

#include "platform/mixer/synth/SoundVoice.h"
#include "platform/design/DesignNode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A sound as its recipe (assets/sounds/*.json) describes it, read and
// checked, ready for the synthesiser: its length, whether it loops, its
// peak, an optional room, and its voices with every track already expanded
// into one voice per note.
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
// "legato", "gain", "transpose" (semitones), "repeat", "instrument" (a voice
// without start, length and frequency) and "notes" ("D4:1 F#4+A4:0.5@0.8 r:2 |":
// note or chord, beats, level).
struct SoundRecipe {
	struct Room {
		float mix = 0.2f, room = 0.6f, damp = 0.4f;
	};

	float length = 1;
	bool loop = false;
	float peak = 0.8f;
	std::optional<Room> reverb;
	std::vector<SoundVoice> voices;

	// Every fault is reported with its key path; a bad value keeps its
	// default, a bad voice or note is left out. None without a length or a
	// list of voices, which nothing can stand in for.
	static std::optional<SoundRecipe> Read(const DesignNode &root);
	// Reads a recipe file, named `name` in reports; none when it cannot be
	// read at all or has no length or voices.
	static std::optional<SoundRecipe> Load(const std::filesystem::path &file, const std::string &name,
		DesignReport &report);
};

} // namespace platform
