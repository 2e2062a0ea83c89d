/*
 * Adds echoes to a signal sample by sample: four damped feedback delays run side by side, and
 * their average passes through two all-pass delays in turn. The result holds only the delayed
 * sound.
 */
#include "platform/mixer/synth/Reverb.h"

#include <algorithm>

namespace platform {

// Feedback stays between 0.7 and 0.98, below 1 so the echoes die away; a room of 0.5 gives 0.84.
Reverb::Reverb(float room, float dampValue, int sampleRate)
	: feedback(0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f)), damp(std::clamp(dampValue, 0.0f, 1.0f))
{
	// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not line up.
	float scale = static_cast<float>(sampleRate) / 44100.0f;
	for(int length : {1116, 1188, 1277, 1356})
		combs.push_back({std::vector<float>(static_cast<std::size_t>(static_cast<float>(length) * scale) + 1)});
	for(int length : {556, 441})
		allPasses.push_back({std::vector<float>(static_cast<std::size_t>(static_cast<float>(length) * scale) + 1)});
}

float Reverb::Process(float input)
{
	float out = 0;
	for(auto &comb : combs) {
		float delayed = comb.line[comb.at];
		// Higher damp smooths more, dulling each repeat.
		comb.store = delayed * (1 - damp) + comb.store * damp;
		comb.line[comb.at] = input + comb.store * feedback;
		comb.at = (comb.at + 1) % comb.line.size();
		out += delayed;
	}
	out *= 0.25f;
	for(auto &pass : allPasses) {
		float delayed = pass.line[pass.at];
		pass.line[pass.at] = out + delayed * 0.5f;
		pass.at = (pass.at + 1) % pass.line.size();
		out = delayed - out;
	}
	return out;
}

} // namespace platform
