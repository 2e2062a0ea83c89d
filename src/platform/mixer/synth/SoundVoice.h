#pragma once

#include "platform/design/DesignNode.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// One voice of a sound recipe, placed in time: a tone with pitch and filter
// sweeps, filtered noise, struck metal, a plucked string or a drum. A
// track's notes become voices of its instrument.
struct SoundVoice {
	enum class Kind { Tone, Noise, Metal, Pluck, Drum };
	enum class Wave { Sine, Triangle, Saw, Square };
	enum class FilterKind { None, LowPass, BandPass, HighPass };

	Kind kind = Kind::Tone;
	Wave wave = Wave::Sine;
	float start = 0, length = 0.2f, gain = 0.5f;
	float frequency = 440, frequencyEnd = 440;
	float attack = 0.005f, decay = 0, release = 0.05f;
	float detune = 0;
	float vibratoRate = 0, vibratoDepth = 0;
	FilterKind filter = FilterKind::None;
	float cutoff = 20000, cutoffEnd = 20000, q = 0.707f;
	float sweep = 0;
	std::vector<std::pair<float, float>> partials;
	float brightness = 0.5f, drop = 3, noise = 0;
	std::uint32_t seed = 1;

	// Reads the voice's keys, `type` aside (the recipe reads it, since a
	// track is no voice).
	static SoundVoice Read(const DesignNode &node, std::uint32_t seed);
};

} // namespace platform
