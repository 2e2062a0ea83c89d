/*
 * Reads one voice from its design node, starting from the defaults in SoundVoice and overwriting
 * those whose keys are present. The limits applied here are what the synthesiser's arithmetic
 * counts on, since it divides by some of these values without checking them again.
 */
#include "platform/mixer/synth/SoundVoice.h"

#include <algorithm>

namespace platform {
namespace {

// A number, or a [from, to] pair for a sweep.
void ReadRange(const DesignNode &node, float min, float max, float &from, float &to)
{
	// Both ends fall back to the value `from` had on entry, so they are collected before either is
	// assigned. The callers' lower limits are above zero because the glide between the ends raises
	// to / from to a power.
	if(node.IsList() && node.Size() == 2) {
		std::vector<float> pair;
		for(const DesignNode &end : node)
			pair.push_back(end.Float(min, max, from));
		from = pair[0];
		to = pair[1];
		return;
	}
	if(!node.IsNumber()) {
		node.Report("must be a number or a pair of numbers [from, to]");
		return;
	}
	// Equal ends mean no sweep.
	from = to = node.Float(min, max, from);
}

// A pair of numbers, each with its own range.
bool ReadPair(const DesignNode &node, float firstMax, float secondMax, float &first, float &second)
{
	if(!node.IsList() || node.Size() != 2) {
		node.Report("must be a pair of numbers");
		return false;
	}
	// Counts the parts, as the loop itself does not tell the first from the second.
	std::size_t at = 0;
	for(const DesignNode &part : node)
		if(at++ == 0)
			first = part.Float(0, firstMax, first);
		else
			second = part.Float(0, secondMax, second);
	return true;
}

} // namespace

SoundVoice SoundVoice::Read(const DesignNode &node, std::uint32_t seed)
{
	SoundVoice voice;
	voice.seed = seed;
	for(const DesignNode &child : node) {
		const std::string &key = child.Key();
		if(key == "type")
			continue;
		// Attack and release have floors: a release of 0 would be divided by in the envelope, and
		// very short ramps click. The filter names start one place after None in FilterKind, so
		// "lowpass" is index 0 plus 1, and the fallback of -1 becomes None. A sweep of 0 stands
		// for the voice's length. A drop of at least 1 means a drum starts at or above its
		// frequency: 3 at 50 Hz starts at 150 Hz.
		if(key == "start")
			voice.start = child.Duration(600, voice.start);
		else if(key == "length")
			voice.length = child.Duration(600, voice.length);
		else if(key == "gain")
			voice.gain = child.Float(0, 4, voice.gain);
		else if(key == "frequency")
			ReadRange(child, 1, 20000, voice.frequency, voice.frequencyEnd);
		else if(key == "attack")
			voice.attack = std::max(0.0005f, child.Duration(60, voice.attack));
		else if(key == "decay")
			voice.decay = child.Duration(60, voice.decay);
		else if(key == "release")
			voice.release = std::max(0.002f, child.Duration(60, voice.release));
		else if(key == "wave")
			voice.wave = static_cast<Wave>(child.OneOf({"sine", "triangle", "saw", "square"}, 0));
		else if(key == "detune")
			voice.detune = child.Float(-1200, 1200, 0);
		else if(key == "vibrato")
			ReadPair(child, 50, 1, voice.vibratoRate, voice.vibratoDepth);
		else if(key == "filter")
			voice.filter = static_cast<FilterKind>(child.OneOf({"lowpass", "bandpass", "highpass"}, -1) + 1);
		else if(key == "cutoff")
			ReadRange(child, 10, 22000, voice.cutoff, voice.cutoffEnd);
		else if(key == "q")
			voice.q = child.Float(0.05f, 20, voice.q);
		else if(key == "sweep")
			voice.sweep = child.Duration(600, 0);
		else if(key == "partials") {
			if(!child.ExpectList())
				continue;
			for(const DesignNode &partial : child) {
				// With a level of 0 as the default, a partial whose level is bad adds no sound.
				float ratio = 1, level = 0;
				if(ReadPair(partial, 64, 4, ratio, level))
					voice.partials.emplace_back(ratio, level);
			}
		}
		else if(key == "brightness")
			voice.brightness = child.Float(0, 1, voice.brightness);
		else if(key == "drop")
			voice.drop = child.Float(1, 16, voice.drop);
		else if(key == "noise")
			voice.noise = child.Float(0, 4, 0);
		else
			child.ReportUnknown();
	}
	return voice;
}

} // namespace platform
