/*
 * Drives the engine's audio system over the journal backend, which records starts and stops, and
 * checks playback by reading those records back. The fixture parses a small project into the audio
 * system; a test then creates instances by event path, acts on them, their bus or their volume
 * group, and asks the journal for counts, the last record or a voice's volume. Tests of sounds
 * still being made also step the engine by a frame, because a waiting start is carried out there
 * and not in Start. The AudioProjectTest cases need no engine: they check what the parser keeps,
 * mends or drops.
 */
#include "TestWorld.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using platform::AudioProject;
using platform::LogCapture;
using platform::StopMode;
using Kind = platform::NullAudioBackend::Record::Kind;

namespace {

// The two events differ on purpose, so that a record tells which one it came from: the hit fades
// in 0.2 s at volume 0.5, the theme fades in 2 s and names no volume. "Tension" has neither
// default nor range and selects nothing, which makes it the counterpart to "Variant".
const char *SmallProject = R"({
  "buses": ["bus:/", "bus:/sfx", "bus:/music"],
  "vcas": ["vca:/sfx", "vca:/music"],
  "events": [
    {"path": "event:/sfx/hit", "sounds": ["hit"], "bus": "bus:/sfx", "vca": "vca:/sfx", "fadeOut": 0.2, "volume": 0.5},
    {"path": "event:/music/theme", "sounds": ["a", "b", "c"], "selector": "Variant",
     "parameters": [{"name": "Variant", "default": 1, "min": 1, "max": 3}, {"name": "Tension"}],
     "bus": "bus:/music", "vca": "vca:/music", "loop": true, "fadeOut": 2}
  ]
})";

class AudioSystemTest : public TestWorld {
protected:
	AudioSystemTest()
	{
		// Has to happen before a test body runs: replacing the project ends the instances made
		// from the one before.
		audio().SetProject(AudioProject::Parse(nlohmann::json::parse(SmallProject), "test", "/sounds"));
	}
	platform::AudioSystem &audio() { return engine->Audio(); }
	// Journal() gives a pointer that is null when a real device plays, so this dereference relies
	// on the test engine running on the journal backend.
	platform::NullAudioBackend &journal() { return *audio().Journal(); }
};

TEST_F(AudioSystemTest, StartingAPlayingInstanceRestartsItInsteadOfLayering)
{
	auto hit = audio().CreateInstance("event:/sfx/hit");
	ASSERT_TRUE(hit.IsValid());
	hit.Start();
	hit.Start();
	// Starts counts over the whole test, Playing counts what sounds now. Two starts with one
	// playing mean that the second replaced the first voice; layering would give 2 and 2.
	EXPECT_EQ(journal().Starts("event:/sfx/hit"), 2);
	EXPECT_EQ(journal().Playing("event:/sfx/hit"), 1);
	EXPECT_EQ(journal().Records().back().detail, "hit");
}

TEST_F(AudioSystemTest, UnknownEventGivesAnInvalidInstanceThatDoesNothing)
{
	LogCapture log;
	auto missing = audio().CreateInstance("event:/nowhere");
	EXPECT_FALSE(missing.IsValid());
	missing.Start();
	missing.SetParameterByName("Variant", 2);
	// The 2 set just before is not remembered: an invalid instance has no parameters to hold it,
	// so reading gives 0.
	EXPECT_EQ(missing.GetParameterByName("Variant"), 0);
	EXPECT_TRUE(journal().Records().empty());
	EXPECT_TRUE(log.Contains("event:/nowhere"));
}

TEST_F(AudioSystemTest, SelectorParameterPicksTheSoundAndSwitchesAPlayingInstanceAtOnce)
{
	auto theme = audio().CreateInstance("event:/music/theme");
	EXPECT_EQ(theme.GetParameterByName("Variant"), 1);
	// Selector values count from 1, so 3 picks the third entry of "a", "b", "c".
	theme.SetParameterByName("Variant", 3);
	theme.Start();
	EXPECT_EQ(journal().Records().back().detail, "c");

	theme.SetParameterByName("Variant", 2);
	// The last record must be the new start. A stop of the old sound written after it would show
	// here, and a voice left over would make the count below 2.
	EXPECT_EQ(journal().Records().back().kind, Kind::Start);
	EXPECT_EQ(journal().Records().back().detail, "b");
	EXPECT_EQ(journal().Playing("event:/music/theme"), 1);

	// Out of range values are kept in range; a non-selector changes no sound.
	theme.SetParameterByName("Variant", 9);
	EXPECT_EQ(theme.GetParameterByName("Variant"), 3);
	// Taken after the 9 was brought down to 3, since that change itself selects "c" again. The
	// comparison below then measures the "Tension" change alone.
	int starts = journal().Starts("event:/music/theme");
	theme.SetParameterByName("Tension", 0.5f);
	EXPECT_EQ(theme.GetParameterByName("Tension"), 0.5f);
	EXPECT_EQ(journal().Starts("event:/music/theme"), starts);
}

TEST_F(AudioSystemTest, StoppingABusFadesEachEventUnderItOverItsOwnTime)
{
	auto hit = audio().CreateInstance("event:/sfx/hit");
	auto theme = audio().CreateInstance("event:/music/theme");
	hit.Start();
	theme.Start();

	audio().StopBus("bus:/sfx", StopMode::AllowFadeOut);
	// No frame has passed since the stop, so an instance counts as stopped from the moment its
	// fade begins, not when the fade ends.
	EXPECT_FALSE(hit.IsPlaying());
	EXPECT_TRUE(theme.IsPlaying());
	// The value of a stop record is its fade in seconds, here the hit's own 0.2 and not a time
	// belonging to the bus.
	EXPECT_FLOAT_EQ(journal().Records().back().value, 0.2f);

	// The root bus holds "bus:/music" below it, so the theme stops too, over its own 2 s. The hit
	// has already stopped and must not write another record.
	audio().StopBus("bus:/", StopMode::AllowFadeOut);
	EXPECT_FALSE(theme.IsPlaying());
	EXPECT_FLOAT_EQ(journal().Records().back().value, 2.0f);
	// Nothing more to stop: no second stop of the hit.
	EXPECT_EQ(journal().Stops("event:/sfx/hit"), 1);

	theme.Start();
	audio().StopBus("bus:/", StopMode::Immediate);
	// An immediate stop is journaled as a fade of 0, whatever fadeOut the event names.
	EXPECT_FLOAT_EQ(journal().Records().back().value, 0.0f);
	// Stopping keeps the instance: it starts again.
	EXPECT_TRUE(theme.IsValid());
}

TEST_F(AudioSystemTest, GroupVolumeScalesItsEventsAtOnceAndOnlyThem)
{
	auto hit = audio().CreateInstance("event:/sfx/hit");
	auto theme = audio().CreateInstance("event:/music/theme");
	hit.Start();
	theme.Start();
	audio().SetVcaVolume("vca:/sfx", 0.4f);
	// A voice's volume is the event's volume times its group's level: 0.5 * 0.4 = 0.2. The theme
	// belongs to another group and stays at 1.
	EXPECT_FLOAT_EQ(journal().VoiceVolume(hit.Id()), 0.5f * 0.4f);
	EXPECT_FLOAT_EQ(journal().VoiceVolume(theme.Id()), 1.0f);
	EXPECT_FLOAT_EQ(audio().VcaVolume("vca:/sfx"), 0.4f);

	// A later start keeps the group's level.
	hit.Start();
	EXPECT_FLOAT_EQ(journal().VoiceVolume(hit.Id()), 0.2f);

	audio().SetVcaVolume("vca:/sfx", 7);
	// Levels above 1 are brought down to 1, and the stored level is the limited one.
	EXPECT_FLOAT_EQ(audio().VcaVolume("vca:/sfx"), 1.0f);

	// Opened only now so that the count below covers just the two calls with the unknown group,
	// the second of which must add no line.
	LogCapture log;
	audio().SetVcaVolume("vca:/nothing", 0.5f);
	audio().SetVcaVolume("vca:/nothing", 0.5f);
	EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioSystemTest, ReleasedAndReplacedInstancesStopBeingValid)
{
	auto hit = audio().CreateInstance("event:/sfx/hit");
	// Copies are handles to one instance, so releasing it through either of them ends both.
	auto copy = hit;
	hit.Release();
	EXPECT_FALSE(copy.IsValid());

	auto theme = audio().CreateInstance("event:/music/theme");
	// Replacing the project ends the instances made from the old one. The handle may still be used
	// afterwards, but its Start reaches no voice.
	audio().SetProject(AudioProject{});
	EXPECT_FALSE(theme.IsValid());
	theme.Start();
	EXPECT_EQ(journal().Starts("event:/music/theme"), 0);
}

TEST(AudioProjectTest, BrokenEventsAreLoggedAndSkippedOrMended)
{
	LogCapture log;
	auto project = AudioProject::Parse(nlohmann::json::parse(R"({
	  "buses": ["bus:/", "bus:/sfx", "nope"],
	  "vcas": ["vca:/sfx"],
	  "events": [
	    {"sounds": ["x"]},
	    {"path": "sound/x"},
	    {"path": "event:/a", "sounds": ["a"], "bus": "bus:/elsewhere", "vca": "vca:/other", "fadeout": 1},
	    {"path": "event:/a", "sounds": ["again"]},
	    {"path": "event:/b", "sounds": ["b1", "b2"], "selector": "Missing"}
	  ]
	})"), "test.json", "/sounds");
	// Of the five entries, the one without a path, the one whose path does not begin with
	// "event:/" and the second "event:/a" are dropped. The other two are kept with their faults
	// mended.
	ASSERT_EQ(project.Events().size(), 2u);
	const auto *a = project.FindEvent("event:/a");
	// An unknown bus falls back to the root, while an unknown group or selector becomes empty. For
	// a path used twice the first entry wins, hence the sound "a" and not "again".
	EXPECT_EQ(a->bus, "bus:/");
	EXPECT_EQ(a->vca, "");
	EXPECT_EQ(a->sounds.front(), "a");
	EXPECT_EQ(project.FindEvent("event:/b")->selector, "");
	EXPECT_FALSE(project.HasBus("nope"));
	// The index is the place in the JSON list, not among the events kept: two entries before this
	// one were dropped, yet it is still 2. Keys are case-sensitive, so "fadeout" is not "fadeOut".
	EXPECT_TRUE(log.Contains("test.json: events[2].fadeout: unknown key"));
	EXPECT_TRUE(log.Contains("already taken"));
}

TEST(AudioProjectTest, BusesHoldTheirOwnPathsAndThoseBelow)
{
	EXPECT_TRUE(AudioProject::BusContains("bus:/", "bus:/sfx"));
	EXPECT_TRUE(AudioProject::BusContains("bus:/sfx", "bus:/sfx"));
	EXPECT_TRUE(AudioProject::BusContains("bus:/sfx", "bus:/sfx/ui"));
	// A plain prefix test would accept this one. The match has to end at a path separator.
	EXPECT_FALSE(AudioProject::BusContains("bus:/sfx", "bus:/sfxtra"));
	EXPECT_FALSE(AudioProject::BusContains("bus:/sfx", "bus:/music"));
}

TEST(AudioProjectTest, MissingProjectFileGivesAnEmptyProjectAndALogLine)
{
	LogCapture log;
	auto project = AudioProject::Load("/nonexistent/project.json");
	EXPECT_TRUE(project.Events().empty());
	EXPECT_TRUE(log.Contains("runs without sound"));
}

} // namespace

namespace {

// Sounds still being made: the music waits and starts with the first frame
// after its sound is ready, unless stopped meanwhile; a one-shot is skipped,
// said once, and plays normally once ready.
TEST_F(AudioSystemTest, MusicWaitsForItsSoundAndAOneShotThatIsNotReadyIsSkipped)
{
	// "a" is what the theme's default Variant of 1 selects, so both events begin with a sound that
	// is not ready.
	journal().HoldBack("a");
	journal().HoldBack("hit");
	LogCapture log;
	auto theme = audio().CreateInstance("event:/music/theme");
	auto hit = audio().CreateInstance("event:/sfx/hit");
	theme.Start();
	hit.Start();
	hit.Start();
	EXPECT_TRUE(theme.IsPlaying()) << "waiting music counts as playing";
	EXPECT_FALSE(hit.IsPlaying());
	EXPECT_EQ(log.Count(platform::Log::Level::Plain,
		"The sound 'hit' was not ready yet, so \"event:/sfx/hit\" was skipped this time."), 1);
	// A frame alone must not start the theme while its sound is still held back.
	engine->Frame(1.0f / 60);
	EXPECT_EQ(journal().Starts("event:/music/theme"), 0);

	journal().MakeReady("a");
	journal().MakeReady("hit");
	engine->Frame(1.0f / 60);
	EXPECT_EQ(journal().Starts("event:/music/theme"), 1);
	EXPECT_EQ(journal().Starts("event:/sfx/hit"), 0) << "a skipped one-shot does not come late";
	hit.Start();
	EXPECT_EQ(journal().Starts("event:/sfx/hit"), 1);

	// Stopped while it waits, the music stays silent.
	auto again = audio().CreateInstance("event:/music/theme");
	journal().HoldBack("a");
	again.Start();
	again.Stop(StopMode::Immediate);
	EXPECT_FALSE(again.IsPlaying());
	journal().MakeReady("a");
	engine->Frame(1.0f / 60);
	// The 1 is the first theme's start from above. Had the stop not cancelled the waiting start,
	// this frame would have made it 2.
	EXPECT_EQ(journal().Starts("event:/music/theme"), 1);

	// A theme switched to a sound not ready plays on until the new one is;
	// stopped meanwhile, it stops and the new one never starts.
	journal().HoldBack("b");
	theme.SetParameterByName("Variant", 2);
	EXPECT_EQ(journal().Playing("event:/music/theme"), 1);
	theme.Stop(StopMode::Immediate);
	EXPECT_EQ(journal().Playing("event:/music/theme"), 0);
	journal().MakeReady("b");
	engine->Frame(1.0f / 60);
	// Still 1: the stop ended the old sound and also dropped the pending switch to "b", so getting
	// "b" ready starts nothing.
	EXPECT_EQ(journal().Starts("event:/music/theme"), 1);
}

} // namespace
