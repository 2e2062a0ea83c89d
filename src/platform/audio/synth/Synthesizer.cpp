/*
 * Turns a JSON recipe into a buffer of samples. RenderFile parses the text and passes it to
 * Render, which checks the recipe's own keys, reads each voice into a VoiceSpec (a track becomes
 * one per note) and adds the output of RenderVoice into one mix. Reverb, the closing fade and the
 * scaling to the peak then work on the whole mix, in that order. Helpers report bad input by
 * throwing; Render catches it, logs it and returns nothing, so a caller gets either a complete
 * sound or none.
 */
#include "platform/audio/synth/Synthesizer.h"

#include "platform/Log.h"
#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Reverb.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

namespace platform {
namespace {

constexpr float Rate = static_cast<float>(Synthesizer::SampleRate);
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// A reproducible noise source: the same recipe always renders the same sound.
class Noise {
public:
	// Multiplying spreads neighbouring seeds apart: seed 1 starts at 2654435762 and seed 2 at
	// 1013904227, so voices numbered in sequence do not begin with similar noise.
	explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
	// A xorshift step: the state runs through nonzero 32-bit values, and dividing by 2^31 and
	// subtracting 1 maps them onto -1 to 1.
	float Next()
	{
		state ^= state << 13;
		state ^= state >> 17;
		state ^= state << 5;
		return static_cast<float>(state) / 2147483648.0f - 1.0f;
	}

private:
	std::uint32_t state;
};

// The order must match the `types` list in ReadVoice, which casts a position in that list to this
// enum. WaveShape depends on `waves` in the same way.
enum class VoiceType { Tone, Noise, Metal, Pluck, Drum };
enum class WaveShape { Sine, Triangle, Saw, Square };

// One voice as RenderVoice needs it, with times in seconds and frequencies in hertz. The initial
// values double as the defaults for keys a recipe leaves out.
struct VoiceSpec {
	std::string type;
	VoiceType kind = VoiceType::Tone;
	WaveShape shape = WaveShape::Sine;
	float start = 0, length = 0.2f, gain = 0.5f;
	float frequency = 440, frequencyEnd = 440;
	float attack = 0.005f, decay = 0, release = 0.05f;
	std::string wave = "sine";
	float detune = 0;
	float vibratoRate = 0, vibratoDepth = 0;
	std::string filter;
	float cutoff = 20000, cutoffEnd = 20000, q = 0.707f;
	float sweep = 0;
	std::vector<std::pair<float, float>> partials;
	float brightness = 0.5f, drop = 3, noise = 0;
	std::uint32_t seed = 1;
};

// Reads a number, or a [from, to] pair for a sweep.
void ReadRange(const nlohmann::json &voice, const char *key, float &from, float &to)
{
	// A missing key leaves both ends at the caller's defaults. A single number sets both ends
	// alike, which Glide treats as a steady value.
	auto found = voice.find(key);
	if(found == voice.end())
		return;
	if(found->is_number())
		from = to = found->get<float>();
	else if(found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number()) {
		from = (*found)[0].get<float>();
		to = (*found)[1].get<float>();
	}
	else
		throw std::runtime_error(std::string("'") + key + "' must be a number or a pair of numbers");
}

// Only a missing key gives the fallback; a value of the wrong type throws, and Render adds the
// number of the voice to the message.
float Number(const nlohmann::json &voice, const char *key, float fallback)
{
	auto found = voice.find(key);
	if(found == voice.end())
		return fallback;
	if(!found->is_number())
		throw std::runtime_error(std::string("'") + key + "' must be a number");
	return found->get<float>();
}

// Reads and limits the settings of one voice, or of a track's instrument, for which ExpandTrack
// afterwards replaces start, length and frequency.
VoiceSpec ReadVoice(const nlohmann::json &voice, std::uint32_t seed)
{
	if(!voice.is_object())
		throw std::runtime_error("a voice must be an object");
	VoiceSpec voiceSettings;
	voiceSettings.seed = seed;
	voiceSettings.type = voice.value("type", "tone");
	voiceSettings.start = Number(voice, "start", 0);
	voiceSettings.length = std::max(0.0f, Number(voice, "length", voiceSettings.length));
	voiceSettings.gain = Number(voice, "gain", voiceSettings.gain);
	ReadRange(voice, "frequency", voiceSettings.frequency, voiceSettings.frequencyEnd);
	// The lower limits on attack and release keep Envelope from dividing by zero, and leave even
	// the shortest voice a brief ramp at both ends. A decay of 0 stays allowed and means no decay.
	voiceSettings.attack = std::max(0.0005f, Number(voice, "attack", voiceSettings.attack));
	voiceSettings.decay = std::max(0.0f, Number(voice, "decay", voiceSettings.decay));
	voiceSettings.release = std::max(0.002f, Number(voice, "release", voiceSettings.release));
	voiceSettings.wave = voice.value("wave", voiceSettings.wave);
	voiceSettings.detune = Number(voice, "detune", 0);
	if(auto vibrato = voice.find("vibrato"); vibrato != voice.end() && vibrato->is_array() && vibrato->size() == 2) {
		voiceSettings.vibratoRate = (*vibrato)[0].get<float>();
		voiceSettings.vibratoDepth = (*vibrato)[1].get<float>();
	}
	voiceSettings.filter = voice.value("filter", "");
	ReadRange(voice, "cutoff", voiceSettings.cutoff, voiceSettings.cutoffEnd);
	voiceSettings.q = Number(voice, "q", voiceSettings.q);
	voiceSettings.sweep = Number(voice, "sweep", 0);
	// Each partial is a pair: its frequency as a multiple of the voice's, then its amount. at()
	// throws when either is absent.
	if(auto partials = voice.find("partials"); partials != voice.end() && partials->is_array())
		for(const auto &partial : *partials)
			voiceSettings.partials.emplace_back(partial.at(0).get<float>(), partial.at(1).get<float>());
	voiceSettings.brightness = std::clamp(Number(voice, "brightness", voiceSettings.brightness), 0.0f, 1.0f);
	// At 1 or above, a drum's pitch starts at or over its frequency and falls towards it, never
	// rising.
	voiceSettings.drop = std::max(1.0f, Number(voice, "drop", voiceSettings.drop));
	voiceSettings.noise = Number(voice, "noise", 0);
	static const std::vector<std::string> types{"tone", "noise", "metal", "pluck", "drum"};
	auto type = std::find(types.begin(), types.end(), voiceSettings.type);
	if(type == types.end())
		throw std::runtime_error("unknown voice type '" + voiceSettings.type + "'");
	voiceSettings.kind = static_cast<VoiceType>(type - types.begin());
	static const std::vector<std::string> waves{"sine", "triangle", "saw", "square"};
	auto wave = std::find(waves.begin(), waves.end(), voiceSettings.wave);
	if(wave == waves.end())
		throw std::runtime_error("unknown wave '" + voiceSettings.wave + "'");
	voiceSettings.shape = static_cast<WaveShape>(wave - waves.begin());
	return voiceSettings;
}

// The level of a voice at time t: a linear attack, an optional exponential
// decay, and a linear release once the note's length is over.
float Envelope(const VoiceSpec &voice, float t)
{
	// The three parts multiply, so they may overlap. With an attack of 0.005 the level is 0.5 at
	// 0.0025 s; with a length of 0.2, a release of 0.05 and no decay it is 0.5 again at 0.225 s.
	float level = t < voice.attack ? t / voice.attack : 1.0f;
	if(voice.decay > 0)
		level *= std::exp(-t / voice.decay);
	if(t > voice.length)
		level *= std::max(0.0f, 1.0f - (t - voice.length) / voice.release);
	return level;
}

float Wave(WaveShape shape, float phase)
{
	// Only the fraction of the phase counts, one whole unit being one cycle. The triangle starts
	// at its peak: 1 at cycle 0, -1 at 0.5.
	float cycle = phase - std::floor(phase);
	switch(shape) {
	case WaveShape::Triangle: return 4 * std::fabs(cycle - 0.5f) - 1;
	case WaveShape::Saw: return 2 * cycle - 1;
	case WaveShape::Square: return cycle < 0.5f ? 1.0f : -1.0f;
	case WaveShape::Sine: break;
	}
	return std::sin(TwoPi * cycle);
}

// Exponential glide from `from` to `to` over `span` seconds, then steady.
float Glide(float from, float to, float t, float span)
{
	if(from == to || span <= 0)
		return to;
	// Equal times cover equal ratios, which the ear hears as an even slide: from 440 to 880 over 1
	// s, the halfway value is about 622 and not 660. The limit of 1 holds the end value once the
	// span is over.
	float x = std::min(1.0f, t / span);
	return from * std::pow(to / from, x);
}

// Renders one voice, calling put(sampleOffset, value) for each of its samples.
template <class Put>
void RenderVoice(const VoiceSpec &voice, Put &&put)
{
	// The release comes after the length, so a voice of 0.2 s with a release of 0.05 s renders
	// 0.25 s of samples.
	float total = voice.length + voice.release;
	auto count = static_cast<std::size_t>(total * Rate);
	// Without a sweep time of its own, the glide of frequency and cutoff lasts as long as the
	// note.
	float sweep = voice.sweep > 0 ? voice.sweep : std::max(voice.length, 0.001f);
	Noise noise(voice.seed);
	std::optional<Filter> filter;
	if(voice.filter == "lowpass")
		filter.emplace(Filter::Kind::LowPass, voice.q);
	else if(voice.filter == "bandpass")
		filter.emplace(Filter::Kind::BandPass, voice.q);
	else if(voice.filter == "highpass")
		filter.emplace(Filter::Kind::HighPass, voice.q);

	double phase = 0, phase2 = 0;
	// Detune is in cents, 1200 to the octave, so 1200 would give a ratio of 2.
	float detuneRatio = std::pow(2.0f, voice.detune / 1200.0f);

	// The plucked string: a delay line as long as one period, averaged as it
	// goes round, so the high partials die first as in a real string.
	std::vector<float> line;
	// The floor of 20 Hz bounds the length of the delay line. The 4 extra samples below leave room
	// to read between two samples without reaching the one being written.
	float period = Rate / std::max(voice.frequency, 20.0f);
	float loss = 1;
	if(voice.kind == VoiceType::Pluck) {
		line.resize(static_cast<std::size_t>(period) + 4);
		Filter excite(Filter::Kind::LowPass, 0.6f);
		// Brightness sets how much treble the initial noise keeps: 0 filters it at 300 Hz, 0.5 at
		// 4800 and 1 at 9300.
		float cutoff = 300.0f + voice.brightness * 9000.0f;
		for(auto &sample : line)
			sample = excite.Process(noise.Next(), cutoff, Rate);
		float ring = voice.decay > 0 ? voice.decay : 1.5f;
		// The loss applies once per trip round the line, and there are `frequency` trips a second.
		// At 440 Hz with a ring of 1.5 s, 660 trips at about 0.9896 each bring the string down to
		// a thousandth of its level.
		loss = std::pow(10.0f, -3.0f / (ring * voice.frequency));
	}
	std::size_t at = 0;
	float smooth = 0;

	for(std::size_t i = 0; i < count; ++i) {
		float t = static_cast<float>(i) / Rate;
		float level = Envelope(voice, t) * voice.gain;
		// Tone and Metal use this gliding, vibrating frequency. Pluck works from the fixed
		// `period` and Drum from voice.frequency, so neither follows the glide or the vibrato.
		float frequency = Glide(voice.frequency, voice.frequencyEnd, t, sweep);
		if(voice.vibratoDepth > 0)
			frequency *= 1 + voice.vibratoDepth * std::sin(TwoPi * voice.vibratoRate * t);
		float value = 0;
		if(voice.kind == VoiceType::Tone) {
			value = Wave(voice.shape, static_cast<float>(phase));
			if(voice.detune != 0)
				value = 0.5f * (value + Wave(voice.shape, static_cast<float>(phase2)));
			// The phase is accumulated, not computed from t, so the wave stays continuous while
			// the frequency changes. Wrapping it every sample keeps it small and therefore
			// precise.
			phase += frequency / Rate;
			phase2 += frequency * detuneRatio / Rate;
			phase -= std::floor(phase);
			phase2 -= std::floor(phase2);
		}
		else if(voice.kind == VoiceType::Noise)
			value = noise.Next();
		else if(voice.kind == VoiceType::Metal) {
			// Inharmonic partials, the higher ones dying sooner: struck steel.
			for(std::size_t p = 0; p < voice.partials.size(); ++p) {
				auto [ratio, amount] = voice.partials[p];
				// With a decay of 1 s, the first three partials fade with time constants of 1,
				// 0.625 and about 0.45 s. Envelope applies the same decay once more on top.
				float dies = voice.decay > 0 ? voice.decay / (1 + 0.6f * static_cast<float>(p)) : 1.0f;
				value += amount * std::exp(-t / dies) * std::sin(TwoPi * frequency * ratio * t);
			}
		}
		else if(voice.kind == VoiceType::Pluck) {
			std::size_t size = line.size();
			// Averaging two successive samples below delays the signal by half a sample, so the
			// read point is set half a sample nearer to keep the whole loop exactly one period
			// long.
			float back = period - 0.5f;
			// Adding `size` keeps the position positive during the first period, when the reads
			// still find the noise the line was filled with.
			float readAt = static_cast<float>(at + size) - back;
			auto whole = static_cast<std::size_t>(readAt);
			float fraction = readAt - static_cast<float>(whole);
			float a = line[whole % size], b = line[(whole + 1) % size];
			float delayed = a + (b - a) * fraction;
			float next = loss * 0.5f * (delayed + smooth);
			smooth = delayed;
			line[at % size] = next;
			++at;
			value = delayed;
		}
		else if(voice.kind == VoiceType::Drum) {
			// With a frequency of 100 and a drop of 3, the pitch starts at 300 Hz, is near 174
			// after 0.035 s and settles at 100. The noise burst fades about as quickly, leaving
			// the tone.
			float pitch = voice.frequency * (1 + (voice.drop - 1) * std::exp(-t / 0.035f));
			phase += pitch / Rate;
			phase -= std::floor(phase);
			value = std::sin(TwoPi * static_cast<float>(phase)) + voice.noise * noise.Next() * std::exp(-t / 0.03f);
		}
		// The filter works on the full-level signal and the envelope comes after it, so the
		// release still brings the filter's own ringing down to zero.
		if(filter)
			value = filter->Process(value, Glide(voice.cutoff, voice.cutoffEnd, t, sweep), Rate);
		put(i, value * level);
	}
}

std::vector<std::string> Split(const std::string &text)
{
	std::istringstream in(text);
	std::vector<std::string> tokens;
	for(std::string token; in >> token;)
		tokens.push_back(token);
	return tokens;
}

// Expands a track into one voice per note of its line.
void ExpandTrack(const nlohmann::json &track, std::uint32_t &seed, std::vector<VoiceSpec> &voices)
{
	float tempo = Number(track, "tempo", 90);
	float beat = 60.0f / std::max(tempo, 1.0f);
	float legato = Number(track, "legato", 0.9f);
	float start = Number(track, "start", 0);
	float gain = Number(track, "gain", 1);
	float transpose = Number(track, "transpose", 0);
	int repeat = std::max(1, static_cast<int>(Number(track, "repeat", 1)));
	auto instrument = track.value("instrument", nlohmann::json::object());
	auto notes = Split(track.value("notes", ""));
	float position = start;
	for(int round = 0; round < repeat; ++round)
		for(const auto &token : notes) {
			if(token == "|")
				continue;
			std::string pitches = token, beats = "1", level = "1";
			if(auto atSign = pitches.find('@'); atSign != std::string::npos) {
				level = pitches.substr(atSign + 1);
				pitches.resize(atSign);
			}
			if(auto colon = pitches.find(':'); colon != std::string::npos) {
				beats = pitches.substr(colon + 1);
				pitches.resize(colon);
			}
			// stof throws on text that is not a number, which fails the recipe and does not drop
			// the note quietly.
			float duration = std::stof(beats) * beat;
			if(pitches != "r") {
				std::istringstream chord(pitches);
				for(std::string name; std::getline(chord, name, '+');) {
					auto frequency = Synthesizer::NoteFrequency(name);
					if(!frequency)
						throw std::runtime_error("'" + name + "' is not a note");
					VoiceSpec voice = ReadVoice(instrument, seed++);
					voice.start = position;
					voice.length = duration * legato;
					// Transpose counts semitones, so 12 doubles the frequency.
					voice.frequency = voice.frequencyEnd = *frequency * std::pow(2.0f, transpose / 12.0f);
					voice.gain *= gain * std::stof(level);
					voices.push_back(voice);
				}
			}
			// Rests advance the position too, and notes advance it by their full duration: legato
			// shortens the sound, not the rhythm.
			position += duration;
		}
}

} // namespace

// Reads a letter, sharps or flats in any number, and an octave of digits only, so negative octaves
// are refused. A4 becomes 12 * 5 + 9 = 69, hence 440 Hz; Bb3 becomes 58, about 233 Hz. Octaves
// change at C, which puts B3 (59) right below C4 (60).
std::optional<float> Synthesizer::NoteFrequency(const std::string &name)
{
	static const int steps[] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G from C
	if(name.size() < 2 || name[0] < 'A' || name[0] > 'G')
		return std::nullopt;
	int semitone = steps[name[0] - 'A'];
	std::size_t at = 1;
	for(; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
		semitone += name[at] == '#' ? 1 : -1;
	if(at >= name.size() || !std::all_of(name.begin() + static_cast<long>(at), name.end(), ::isdigit))
		return std::nullopt;
	int octave = std::stoi(name.substr(at));
	int midi = 12 * (octave + 1) + semitone;
	return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::optional<std::vector<float>> Synthesizer::Render(const nlohmann::json &recipe, const std::string &where)
{
	try {
		if(!recipe.is_object())
			throw std::runtime_error("a recipe must be an object");
		// The recipe's own keys are checked together, each problem by its key.
		std::string problems;
		auto problem = [&](const std::string &what) { problems += (problems.empty() ? "" : "; ") + what; };
		auto voiceList = recipe.find("voices");
		if(voiceList == recipe.end())
			problem("'voices' is missing (the list of voices)");
		else if(!voiceList->is_array())
			problem("'voices' must be a list of voices, not " + voiceList->dump());
		auto lengthValue = recipe.find("length");
		if(lengthValue == recipe.end())
			problem("'length' is missing (seconds, above 0 and up to 600)");
		else if(!lengthValue->is_number() || lengthValue->get<float>() <= 0 || lengthValue->get<float>() > 600)
			problem("'length' must be above 0 and up to 600 seconds, not " + lengthValue->dump());
		// Past this point both iterators are known to be valid, so the code below uses them
		// unchecked.
		if(!problems.empty())
			throw std::runtime_error(problems);
		float length = lengthValue->get<float>();
		bool loop = recipe.value("loop", false);
		float peak = std::clamp(Number(recipe, "peak", 0.8f), 0.01f, 0.99f);

		std::vector<VoiceSpec> voices;
		std::uint32_t seed = 1;
		for(std::size_t i = 0; i < voiceList->size(); ++i) {
			const auto &voice = (*voiceList)[i];
			try {
				if(!voice.is_object())
					throw std::runtime_error("a voice must be an object, not " + voice.dump());
				if(voice.value("type", "") == "track")
					ExpandTrack(voice, seed, voices);
				else
					voices.push_back(ReadVoice(voice, seed++));
			}
			catch(const std::exception &wrong) {
				// Adds the position of the voice, counted from 1, which the helpers do not know.
				throw std::runtime_error("voice " + std::to_string(i + 1) + ": " + wrong.what());
			}
		}

		auto count = static_cast<std::size_t>(std::lround(length * Rate));
		std::vector<float> mix(count, 0.0f);
		for(const auto &voice : voices) {
			// A negative start is taken as 0. In a loop, whatever runs past the end wraps to the
			// beginning: in a loop of 2 s, a voice from 1.9 to 2.2 s sounds its last 0.2 s over
			// the start. A one-shot drops that part.
			auto first = static_cast<std::size_t>(std::max(0.0f, voice.start) * Rate);
			RenderVoice(voice, [&](std::size_t offset, float value) {
				std::size_t index = first + offset;
				if(loop)
					mix[index % count] += value;
				else if(index < count)
					mix[index] += value;
			});
		}

		if(auto reverb = recipe.find("reverb"); reverb != recipe.end()) {
			float wet = std::clamp(Number(*reverb, "mix", 0.2f), 0.0f, 1.0f);
			Reverb room(Number(*reverb, "room", 0.6f), Number(*reverb, "damp", 0.4f), SampleRate);
			std::vector<float> dry = mix;
			// A loop goes through the room twice and keeps the second pass, so
			// the echoes of the end already sound over the start.
			if(loop)
				for(float sample : dry)
					room.Process(sample);
			for(std::size_t i = 0; i < count; ++i)
				mix[i] = dry[i] * (1 - wet) + room.Process(dry[i]) * wet;
		}

		if(!loop) {
			// The end of a one-shot always comes down to silence.
			std::size_t tail = std::min<std::size_t>(count, static_cast<std::size_t>(0.01f * Rate));
			for(std::size_t i = 0; i < tail; ++i)
				mix[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
		}

		// Scaling to the peak makes gains relative between the voices of a recipe: with a peak of
		// 0.8 and a loudest sample of 2, everything is multiplied by 0.4. An entirely silent mix
		// is skipped, as it would divide by zero.
		float loudest = 0;
		for(float sample : mix)
			loudest = std::max(loudest, std::fabs(sample));
		if(loudest > 0)
			for(float &sample : mix)
				sample *= peak / loudest;
		return mix;
	}
	catch(const std::exception &problem) {
		Log::Error("The sound recipe " + where + " cannot be rendered: " + problem.what() + ".");
		return std::nullopt;
	}
}

std::optional<std::vector<float>> Synthesizer::RenderFile(const std::filesystem::path &recipeFile)
{
	std::ifstream in(recipeFile, std::ios::binary);
	if(!in) {
		Log::Error("The sound recipe " + recipeFile.string() + " could not be opened.");
		return std::nullopt;
	}
	std::ostringstream text;
	text << in.rdbuf();
	// Render handles its own exceptions, so the catch below serves the parser. Either way the
	// reason is already logged when nothing is returned.
	try {
		return Render(nlohmann::json::parse(text.str()), recipeFile.string());
	}
	catch(const nlohmann::json::exception &problem) {
		Log::Error("The sound recipe " + recipeFile.string() + " is not valid JSON (" + problem.what() + ").");
		return std::nullopt;
	}
}

} // namespace platform
