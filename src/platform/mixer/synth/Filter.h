#pragma once

#include <cmath>
#include <numbers>

namespace platform {

// A state-variable filter (the trapezoidal form, stable under fast cutoff
// sweeps): low-pass, band-pass and high-pass outputs of the same two states.
class Filter {
public:
	enum class Kind { LowPass, BandPass, HighPass };

	Filter(Kind kind, float q) : kind(kind), k(1.0f / (q > 0.05f ? q : 0.05f)) {}

	float Process(float input, float cutoff, float sampleRate)
	{
		// Steady cutoffs are the common case: keep the coefficients.
		if(cutoff != lastCutoff) {
			lastCutoff = cutoff;
			float limited = std::fmin(cutoff, sampleRate * 0.45f);
			float g = std::tan(std::numbers::pi_v<float> * std::fmax(limited, 10.0f) / sampleRate);
			a1 = 1.0f / (1.0f + g * (g + k));
			a2 = g * a1;
			a3 = g * a2;
		}
		float v3 = input - ic2;
		float v1 = a1 * ic1 + a2 * v3;
		float v2 = ic2 + a2 * ic1 + a3 * v3;
		ic1 = 2 * v1 - ic1;
		ic2 = 2 * v2 - ic2;
		switch(kind) {
		case Kind::LowPass: return v2;
		case Kind::BandPass: return v1;
		case Kind::HighPass: return input - k * v1 - v2;
		}
		return v2;
	}

private:
	Kind kind;
	float k;
	float ic1 = 0, ic2 = 0;
	float lastCutoff = -1, a1 = 0, a2 = 0, a3 = 0;
};

} // namespace platform
