#include "platform/mixer/synth/Synthesizer.h"

#include "platform/mixer/synth/Filter.h"
#include "platform/mixer/synth/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Rate = static_cast<float>(Synthesizer::SampleRate);
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// A reproducible noise source: the same recipe always renders the same sound.
class Noise {
public:
	explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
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

using Kind = SoundVoice::Kind;

// The level of a voice at time t: a linear attack, an optional exponential
// decay, and a linear release once the note's length is over.
float Envelope(const SoundVoice &voice, float t)
{
	float level = t < voice.attack ? t / voice.attack : 1.0f;
	if(voice.decay > 0)
		level *= std::exp(-t / voice.decay);
	if(t > voice.length)
		level *= std::max(0.0f, 1.0f - (t - voice.length) / voice.release);
	return level;
}

float Wave(SoundVoice::Wave shape, float phase)
{
	float cycle = phase - std::floor(phase);
	switch(shape) {
	case SoundVoice::Wave::Triangle: return 4 * std::fabs(cycle - 0.5f) - 1;
	case SoundVoice::Wave::Saw: return 2 * cycle - 1;
	case SoundVoice::Wave::Square: return cycle < 0.5f ? 1.0f : -1.0f;
	case SoundVoice::Wave::Sine: break;
	}
	return std::sin(TwoPi * cycle);
}

// Exponential glide from `from` to `to` over `span` seconds, then steady.
float Glide(float from, float to, float t, float span)
{
	if(from == to || span <= 0)
		return to;
	float x = std::min(1.0f, t / span);
	return from * std::pow(to / from, x);
}

// Renders one voice, calling put(sampleOffset, value) for each of its samples.
template <class Put>
void RenderVoice(const SoundVoice &voice, Put &&put)
{
	float total = voice.length + voice.release;
	auto count = static_cast<std::size_t>(total * Rate);
	float sweep = voice.sweep > 0 ? voice.sweep : std::max(voice.length, 0.001f);
	Noise noise(voice.seed);
	std::optional<Filter> filter;
	if(voice.filter == SoundVoice::FilterKind::LowPass)
		filter.emplace(Filter::Kind::LowPass, voice.q);
	else if(voice.filter == SoundVoice::FilterKind::BandPass)
		filter.emplace(Filter::Kind::BandPass, voice.q);
	else if(voice.filter == SoundVoice::FilterKind::HighPass)
		filter.emplace(Filter::Kind::HighPass, voice.q);

	double phase = 0, phase2 = 0;
	float detuneRatio = std::pow(2.0f, voice.detune / 1200.0f);

	// The plucked string: a delay line as long as one period, averaged as it
	// goes round, so the high partials die first as in a real string.
	std::vector<float> line;
	float period = Rate / std::max(voice.frequency, 20.0f);
	float loss = 1;
	if(voice.kind == Kind::Pluck) {
		line.resize(static_cast<std::size_t>(period) + 4);
		Filter excite(Filter::Kind::LowPass, 0.6f);
		float cutoff = 300.0f + voice.brightness * 9000.0f;
		for(auto &sample : line)
			sample = excite.Process(noise.Next(), cutoff, Rate);
		float ring = voice.decay > 0 ? voice.decay : 1.5f;
		loss = std::pow(10.0f, -3.0f / (ring * voice.frequency));
	}
	std::size_t at = 0;
	float smooth = 0;

	for(std::size_t i = 0; i < count; ++i) {
		float t = static_cast<float>(i) / Rate;
		float level = Envelope(voice, t) * voice.gain;
		float frequency = Glide(voice.frequency, voice.frequencyEnd, t, sweep);
		if(voice.vibratoDepth > 0)
			frequency *= 1 + voice.vibratoDepth * std::sin(TwoPi * voice.vibratoRate * t);
		float value = 0;
		if(voice.kind == Kind::Tone) {
			value = Wave(voice.wave, static_cast<float>(phase));
			if(voice.detune != 0)
				value = 0.5f * (value + Wave(voice.wave, static_cast<float>(phase2)));
			phase += frequency / Rate;
			phase2 += frequency * detuneRatio / Rate;
			phase -= std::floor(phase);
			phase2 -= std::floor(phase2);
		}
		else if(voice.kind == Kind::Noise)
			value = noise.Next();
		else if(voice.kind == Kind::Metal) {
			// Inharmonic partials, the higher ones dying sooner: struck steel.
			for(std::size_t p = 0; p < voice.partials.size(); ++p) {
				auto [ratio, amount] = voice.partials[p];
				float dies = voice.decay > 0 ? voice.decay / (1 + 0.6f * static_cast<float>(p)) : 1.0f;
				value += amount * std::exp(-t / dies) * std::sin(TwoPi * frequency * ratio * t);
			}
		}
		else if(voice.kind == Kind::Pluck) {
			std::size_t size = line.size();
			float back = period - 0.5f;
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
		else if(voice.kind == Kind::Drum) {
			float pitch = voice.frequency * (1 + (voice.drop - 1) * std::exp(-t / 0.035f));
			phase += pitch / Rate;
			phase -= std::floor(phase);
			value = std::sin(TwoPi * static_cast<float>(phase)) + voice.noise * noise.Next() * std::exp(-t / 0.03f);
		}
		if(filter)
			value = filter->Process(value, Glide(voice.cutoff, voice.cutoffEnd, t, sweep), Rate);
		put(i, value * level);
	}
}

} // namespace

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

std::vector<float> Synthesizer::Render(const SoundRecipe &recipe, const std::atomic<bool> *stop)
{
	auto count = static_cast<std::size_t>(std::lround(recipe.length * Rate));
	std::vector<float> mix(count, 0.0f);
	for(const auto &voice : recipe.voices) {
		if(stop && stop->load(std::memory_order_relaxed))
			return {};
		auto first = static_cast<std::size_t>(std::max(0.0f, voice.start) * Rate);
		RenderVoice(voice, [&](std::size_t offset, float value) {
			std::size_t index = first + offset;
			if(recipe.loop)
				mix[index % count] += value;
			else if(index < count)
				mix[index] += value;
		});
	}

	if(recipe.reverb) {
		float wet = recipe.reverb->mix;
		Reverb room(recipe.reverb->room, recipe.reverb->damp, SampleRate);
		std::vector<float> dry = mix;
		// A loop goes through the room twice and keeps the second pass, so
		// the echoes of the end already sound over the start.
		if(recipe.loop)
			for(float sample : dry)
				room.Process(sample);
		for(std::size_t i = 0; i < count; ++i)
			mix[i] = dry[i] * (1 - wet) + room.Process(dry[i]) * wet;
	}

	if(!recipe.loop) {
		// The end of a one-shot always comes down to silence.
		std::size_t tail = std::min<std::size_t>(count, static_cast<std::size_t>(0.01f * Rate));
		for(std::size_t i = 0; i < tail; ++i)
			mix[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
	}

	float loudest = 0;
	for(float sample : mix)
		loudest = std::max(loudest, std::fabs(sample));
	if(loudest > 0)
		for(float &sample : mix)
			sample *= recipe.peak / loudest;
	return mix;
}

std::optional<std::vector<float>> Synthesizer::RenderFile(const std::filesystem::path &recipeFile)
{
	DesignReport report;
	auto recipe = SoundRecipe::Load(recipeFile, recipeFile.string(), report);
	report.Log(recipe ? "; the default is used" : "; the sound is silent");
	if(!recipe)
		return std::nullopt;
	return Render(*recipe);
}

} // namespace platform
