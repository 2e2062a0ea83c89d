/*
 * Converts between float samples and the bytes of a WAV file with a fixed 44-byte header. Put and
 * Get handle the little-endian numbers for both directions, so Encode and Decode must agree on the
 * header's offsets.
 */
#include "platform/mixer/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

void Put(std::string &out, std::uint32_t value, int bytes)
{
	for(int i = 0; i < bytes; ++i)
		out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(std::string_view in, std::size_t at, int bytes)
{
	std::uint32_t value = 0;
	// The step through unsigned char keeps bytes from 0x80 up from being sign-extended over the
	// higher bits.
	for(int i = 0; i < bytes; ++i)
		value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
	return value;
}

} // namespace

std::string Wav::Encode(const std::vector<float> &samples, int sampleRate)
{
	auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
	std::string out = "RIFF";
	// The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36: one second at 44100 Hz
	// has 88200 data bytes and stores 88236.
	Put(out, 36 + dataBytes, 4);
	out += "WAVEfmt ";
	Put(out, 16, 4);
	Put(out, 1, 2);   // PCM
	Put(out, 1, 2);   // mono
	Put(out, static_cast<std::uint32_t>(sampleRate), 4);
	Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
	Put(out, 2, 2);
	Put(out, 16, 2);
	out += "data";
	Put(out, dataBytes, 4);
	out.reserve(out.size() + dataBytes);
	for(float sample : samples) {
		// Clamped first, so that an overshoot stays at full level instead of wrapping to the
		// opposite sign.
		long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
		Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(quantised))), 2);
	}
	return out;
}

std::optional<std::vector<float>> Wav::Decode(std::string_view bytes, int *sampleRate)
{
	if(bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt "
		|| Get(bytes, 20, 2) != 1 || Get(bytes, 22, 2) != 1 || Get(bytes, 34, 2) != 16 || bytes.substr(36, 4) != "data")
		return std::nullopt;
	// The smaller of the stated and the present size wins, so a file cut short yields the samples
	// it has; an odd last byte is dropped.
	std::size_t count = std::min<std::size_t>(Get(bytes, 40, 4), bytes.size() - 44) / 2;
	if(sampleRate)
		*sampleRate = static_cast<int>(Get(bytes, 24, 4));
	std::vector<float> samples(count);
	for(std::size_t i = 0; i < count; ++i)
		samples[i] = static_cast<float>(static_cast<std::int16_t>(Get(bytes, 44 + 2 * i, 2))) / 32767.0f;
	return samples;
}

} // namespace platform
