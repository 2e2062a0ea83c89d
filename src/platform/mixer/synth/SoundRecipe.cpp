/*
 * Turns the design tree of a sound into the flat list of voices that the synthesiser renders. Load
 * parses the file and passes its root to Read, which walks the keys once and sends the entries of
 * the voice list to SoundVoice::Read or, for a track, to ExpandTrack. One seed counter runs
 * through both, so voices are numbered in list order, and putting a new one near the top changes
 * the noise of those after it.
 */
#include "platform/mixer/synth/SoundRecipe.h"

#include "platform/mixer/synth/Synthesizer.h"

#include <cmath>
#include <sstream>

namespace platform {
namespace {

std::vector<std::string> Split(const std::string &text)
{
	std::istringstream in(text);
	std::vector<std::string> tokens;
	for(std::string token; in >> token;)
		tokens.push_back(token);
	return tokens;
}

// A count of beats or a level: a plain non-negative number.
std::optional<float> Amount(const std::string &text)
{
	// std::stof stops at the first character it cannot use and also accepts words such as "inf",
	// hence the checks on `used` and isfinite: "1.5x" is refused. It throws on text without a
	// number or beyond a float's range, which ends as none too.
	try {
		std::size_t used = 0;
		float value = std::stof(text, &used);
		if(used == text.size() && std::isfinite(value) && value >= 0 && value <= 1000)
			return value;
	}
	catch(const std::exception &) {
	}
	return std::nullopt;
}

// Expands a track into one voice per note of its line. A token that is no
// note is reported and left out; the line goes on after it.
void ExpandTrack(const DesignNode &track, std::uint32_t &seed, std::vector<SoundVoice> &voices)
{
	float tempo = 90, legato = 0.9f, start = 0, gain = 1, transpose = 0;
	int repeat = 1;
	std::optional<DesignNode> instrument, notes;
	// The settings are gathered first and applied after the loop, so a track's keys may come in
	// any order.
	for(const DesignNode &child : track) {
		const std::string &key = child.Key();
		if(key == "type")
			continue;
		if(key == "tempo")
			tempo = child.Float(1, 1000, tempo);
		else if(key == "legato")
			legato = child.Float(0, 8, legato);
		else if(key == "start")
			start = child.Duration(600, start);
		else if(key == "gain")
			gain = child.Float(0, 4, gain);
		else if(key == "transpose")
			transpose = child.Float(-48, 48, transpose);
		else if(key == "repeat")
			repeat = child.Int(1, 1000, repeat);
		else if(key == "instrument") {
			if(child.ExpectObject())
				instrument = child;
		}
		else if(key == "notes")
			notes = child;
		else
			child.ReportUnknown();
	}
	if(!notes) {
		track.ReportAt("notes", "is missing");
		return;
	}
	// The instrument is read once; each note is a copy of it.
	SoundVoice played;
	if(instrument) {
		auto type = instrument->Find("type");
		played = SoundVoice::Read(*instrument, 0);
		// The index is cast straight to the enum, so this list must keep the order of
		// SoundVoice::Kind. "track" is not in it: an instrument cannot be a track.
		played.kind = type ? static_cast<SoundVoice::Kind>(type->OneOf({"tone", "noise", "metal", "pluck", "drum"}, 0))
			: SoundVoice::Kind::Tone;
	}
	float beat = 60.0f / tempo;
	auto tokens = Split(notes->Text());
	std::vector<std::string> bad;
	float position = start;
	for(int round = 0; round < repeat; ++round)
		for(const auto &token : tokens) {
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
			auto length = Amount(beats);
			auto loudness = Amount(level);
			// A token refused here takes no time, so the notes after it move up. Only the first
			// round reports, or each repeat would add the same message.
			if(!length || !loudness) {
				if(round == 0)
					bad.push_back("'" + token + "' has no length or level that is a number");
				continue;
			}
			float duration = *length * beat;
			if(pitches != "r") {
				std::istringstream chord(pitches);
				for(std::string name; std::getline(chord, name, '+');) {
					auto frequency = Synthesizer::NoteFrequency(name);
					// An unknown name drops out of its chord alone; the other notes sound and the
					// token still takes its time.
					if(!frequency) {
						if(round == 0)
							bad.push_back("'" + name + "' is not a note");
						continue;
					}
					SoundVoice voice = played;
					voice.seed = seed++;
					voice.start = position;
					// Legato changes how long a note sounds, not when the next one starts: half a
					// beat at tempo 90 lasts 0.333 s and sounds for 0.3 s at legato 0.9.
					voice.length = duration * legato;
					// Both ends get the same pitch, so a note does not glide. A transpose of 12
					// doubles the frequency.
					voice.frequency = voice.frequencyEnd = *frequency * std::pow(2.0f, transpose / 12.0f);
					voice.gain *= gain * *loudness;
					voices.push_back(voice);
				}
			}
			// Moved once per token, outside the chord loop: the notes of a chord start together,
			// and a rest only passes time.
			position += duration;
		}
	for(const auto &problem : bad)
		notes->Report(problem);
}

} // namespace

std::optional<SoundRecipe> SoundRecipe::Read(const DesignNode &root)
{
	if(!root.ExpectObject())
		return std::nullopt;
	root.Require({"length", "voices"});
	SoundRecipe recipe;
	// These record that the key was there, not that its value was good: a length out of range
	// still counts and keeps the default.
	bool hasLength = false, hasVoices = false;
	std::uint32_t seed = 1;
	for(const DesignNode &child : root) {
		const std::string &key = child.Key();
		if(key == "length") {
			recipe.length = child.Float(0.001f, 600, recipe.length);
			hasLength = true;
		}
		else if(key == "loop")
			recipe.loop = child.Bool(false);
		else if(key == "peak")
			recipe.peak = child.Float(0.01f, 0.99f, recipe.peak);
		else if(key == "reverb") {
			if(!child.ExpectObject())
				continue;
			Room room;
			for(const DesignNode &part : child)
				if(part.Key() == "mix")
					room.mix = part.Float(0, 1, room.mix);
				else if(part.Key() == "room")
					room.room = part.Float(0, 1, room.room);
				else if(part.Key() == "damp")
					room.damp = part.Float(0, 1, room.damp);
				else
					part.ReportUnknown();
			recipe.reverb = room;
		}
		else if(key == "voices") {
			hasVoices = child.ExpectList();
			if(!hasVoices)
				continue;
			for(const DesignNode &voice : child) {
				if(!voice.ExpectObject())
					continue;
				auto type = voice.Find("type");
				int kind = type ? type->OneOf({"tone", "noise", "metal", "pluck", "drum", "track"}, 0) : 0;
				// 5 is the place of "track" in the list above. The five names before it follow
				// SoundVoice::Kind, which the cast below relies on.
				if(kind == 5)
					ExpandTrack(voice, seed, recipe.voices);
				else {
					recipe.voices.push_back(SoundVoice::Read(voice, seed++));
					recipe.voices.back().kind = static_cast<SoundVoice::Kind>(kind);
				}
			}
		}
		else
			child.ReportUnknown();
	}
	if(!hasLength || !hasVoices)
		return std::nullopt;
	return recipe;
}

std::optional<SoundRecipe> SoundRecipe::Load(const std::filesystem::path &file, const std::string &name,
	DesignReport &report)
{
	auto root = DesignNode::Load(file, name, report);
	if(!root)
		return std::nullopt;
	return Read(*root);
}

} // namespace platform
