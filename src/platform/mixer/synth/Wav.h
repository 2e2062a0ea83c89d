#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// 16-bit mono PCM in a RIFF/WAVE container: how the synthesiser's sounds
// reach the mixer and the files the sound check renders.
class Wav {
public:
	static std::string Encode(const std::vector<float> &samples, int sampleRate);
	// Reads back what Encode wrote (16-bit mono); none for anything else.
	static std::optional<std::vector<float>> Decode(std::string_view bytes, int *sampleRate = nullptr);
};

} // namespace platform
