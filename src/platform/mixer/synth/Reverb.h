#pragma once

#include <vector>

namespace platform {

// A small room: four damped feedback combs in parallel, then two all-passes.
// Enough to put the instruments of a theme in one hall.
class Reverb {
public:
	Reverb(float room, float damp, int sampleRate);
	float Process(float input);

private:
	struct Comb {
		std::vector<float> line;
		std::size_t at = 0;
		float store = 0;
	};
	struct AllPass {
		std::vector<float> line;
		std::size_t at = 0;
	};
	std::vector<Comb> combs;
	std::vector<AllPass> allPasses;
	float feedback;
	float damp;
};

} // namespace platform
