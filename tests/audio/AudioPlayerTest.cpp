/*
 * Tests the audio player, the two music managers, the volume groups and the loading of sound
 * entries. Most tests act through the player and then read the backend's journal of starts, stops
 * and voices, so they check what was asked of the backend without listening to sound. Components
 * made with Create do their work during Frames, which therefore has to run before their effects
 * are checked.
 */
#include "scenes/AudioEntries.h"
#include "AudioTestWorld.h"
#include "audio/GameplayMusicManager.h"
#include "audio/MenuMusicManager.h"
#include "audio/VolumeManager.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using platform::Log;
using platform::LogCapture;
using Kind = platform::NullAudioBackend::Record::Kind;

namespace {

class AudioPlayerTest : public AudioTestWorld {};

TEST_F(AudioPlayerTest, EveryEntryOfTheGameHasAnEventOfTheProject)
{
	const char *names[] = {"arrow", "battle results", "swords crossing", "battle win", "battle lose", "whoosh",
		"ui click", "new game", "upgrade", "open upgrade panel", "change section", "enter battle mode",
		"menu open", "menu close", "gameplayBG", "menuBG"};
	for(const char *name : names) {
		auto *audio = player->FindAudioByName(name);
		// ASSERT ends the test here because the pointer is dereferenced on the next line; the
		// EXPECT checks below let the loop go on to the other names.
		ASSERT_NE(audio, nullptr) << name;
		const auto *event = engine->Audio().Project().FindEvent(audio->eventPath);
		ASSERT_NE(event, nullptr) << name;
		EXPECT_FALSE(event->sounds.empty()) << name;
		for(const auto &sound : event->sounds)
			EXPECT_TRUE(std::filesystem::exists(engine->Audio().Project().RecipeFile(sound))) << sound;
	}
	for(const char *vca : {"vca:/music", "vca:/sfx", "vca:/ui music"})
		EXPECT_TRUE(engine->Audio().Project().HasVca(vca)) << vca;
}

TEST_F(AudioPlayerTest, PlayingTwiceRestartsTheOneInstanceOfTheEntry)
{
	player->Play("arrow");
	// Keeps the handle from the first play, so that its Id can be compared after the second.
	auto first = player->FindAudioByName("arrow")->eventInstance;
	player->Play("arrow");
	EXPECT_EQ(player->FindAudioByName("arrow")->eventInstance.Id(), first.Id());
	// Two starts with one voice playing show a restart; overlapping sounds would leave two
	// playing.
	EXPECT_EQ(Journal().Starts("event:/sfx/arrow"), 2);
	EXPECT_EQ(Journal().Playing("event:/sfx/arrow"), 1);
}

TEST_F(AudioPlayerTest, UnknownEntryLogsTheLineAndPlaysNothing)
{
	LogCapture log;
	player->Play("trumpet");
	// The whole Portuguese line is compared, so any change to the player's wording must be made
	// here too.
	EXPECT_EQ(log.Count(Log::Level::Error,
		"AudioPlayer: Não consegui encontrar o áudio trumpet! Verifique no objeto Audio Player se você adicionou esse áudio."), 1);
	EXPECT_TRUE(Journal().Records().empty());

	// Parameters of an unknown entry are harmless: the write reaches no backend record and the
	// read gives 0.
	player->SetParameterByName("trumpet", "Game", 2);
	EXPECT_EQ(player->GetParameterByName("trumpet", "Game"), 0.0f);
	EXPECT_TRUE(Journal().Records().empty());
}

TEST_F(AudioPlayerTest, EntryWithoutEventPathIsSilentAndQuiet)
{
	player->audios.push_back({"silence", "", {}});
	LogCapture log;
	player->Play("silence");
	player->CreateEventInstance("silence");
	EXPECT_TRUE(log.Lines().empty());
	EXPECT_TRUE(Journal().Records().empty());
	EXPECT_FALSE(player->FindAudioByName("silence")->eventInstance.IsValid());
}

TEST_F(AudioPlayerTest, FirstEntryOfANameWins)
{
	// Two entries are now named "arrow", and the one in front points to the whoosh event. If the
	// later entry won, the counts below would be swapped.
	player->audios.insert(player->audios.begin(), {"arrow", "event:/sfx/whoosh", {}});
	player->Play("arrow");
	EXPECT_EQ(Journal().Starts("event:/sfx/whoosh"), 1);
	EXPECT_EQ(Journal().Starts("event:/sfx/arrow"), 0);
}

TEST_F(AudioPlayerTest, SettingAParameterMakesTheInstanceFirst)
{
	// Reading a parameter before anything has set it gives 0.
	EXPECT_EQ(player->GetParameterByName("gameplayBG", "Game"), 0.0f);
	player->SetParameterByName("gameplayBG", "Game", 3);
	EXPECT_TRUE(player->FindAudioByName("gameplayBG")->eventInstance.IsValid());
	EXPECT_EQ(player->GetParameterByName("gameplayBG", "Game"), 3.0f);
	player->Play("gameplayBG");
	// The value set before Play chooses the sound that starts: 3 gives "gameplay-3".
	EXPECT_EQ(Journal().Records().back().detail, "gameplay-3");
}

TEST_F(AudioPlayerTest, StopAllSoundsFadesEverythingAndKeepsTheInstances)
{
	player->Play("menuBG");
	player->Play("whoosh");
	AudioPlayer::StopAllSounds();
	EXPECT_EQ(Journal().Playing("event:/music/menuBG"), 0);
	EXPECT_EQ(Journal().Playing("event:/sfx/whoosh"), 0);
	// A Stop record with a value above 0 counts as a fade; records of other kinds pass the check
	// untouched.
	for(const auto &record : Journal().Records())
		EXPECT_TRUE(record.kind != Kind::Stop || record.value > 0) << record.path << " was cut instead of fading";
	EXPECT_EQ(Journal().Stops("event:/music/menuBG"), 1);

	// Read after the stop: the same Id on the next play shows that the instance was stopped but
	// not released.
	int id = player->FindAudioByName("menuBG")->eventInstance.Id();
	player->Play("menuBG");
	EXPECT_EQ(player->FindAudioByName("menuBG")->eventInstance.Id(), id);
	EXPECT_EQ(Journal().Playing("event:/music/menuBG"), 1);
}

TEST_F(AudioPlayerTest, GameplayMusicDrawsEachOfTheFourThemes)
{
	std::set<float> drawn;
	// Forty runs make a missing theme unlikely: if the four are equally likely, a given one stays
	// undrawn with a chance of 0.75 to the power 40, about 1 in 100,000.
	for(int run = 0; run < 40; ++run) {
		auto &scene = Create("Game Music");
		scene.AddComponent<GameplayMusicManager>();
		Frames(1);
		float game = player->GetParameterByName("gameplayBG", "Game");
		EXPECT_GE(game, 1.0f);
		EXPECT_LE(game, 4.0f);
		EXPECT_EQ(Journal().Records().back().detail, "gameplay-" + std::to_string(static_cast<int>(game)));
		drawn.insert(game);
		// Removes this run's manager so that the next run's Frames starts a single new one.
		engine->Destroy(scene);
	}
	EXPECT_EQ(drawn, (std::set<float>{1, 2, 3, 4}));
	// Forty plays leave one voice, because all runs share the entry's one instance.
	EXPECT_EQ(Journal().Playing("event:/music/gameplayBG"), 1);
}

TEST_F(AudioPlayerTest, MenuMusicPlaysOnTheUiMusicGroupAndGameplayMusicOnTheMusicGroup)
{
	Create("Menu Music").AddComponent<MenuMusicManager>();
	Create("Game Music").AddComponent<GameplayMusicManager>();
	auto &volumes = Create("Volumes").AddComponent<VolumeManager>();
	Frames(1);
	EXPECT_EQ(Journal().Starts("event:/music/menuBG"), 1);
	EXPECT_EQ(Journal().Starts("event:/music/gameplayBG"), 1);

	// The new volume reaches the group only when a frame runs, hence the Frames call before the
	// checks.
	volumes.volumeUiMusic = 0.25f;
	Frames(1);
	int menuVoice = player->FindAudioByName("menuBG")->eventInstance.Id();
	int gameVoice = player->FindAudioByName("gameplayBG")->eventInstance.Id();
	EXPECT_FLOAT_EQ(engine->Audio().VcaVolume("vca:/ui music"), 0.25f);
	EXPECT_FLOAT_EQ(engine->Audio().VcaVolume("vca:/music"), 1.0f);
	// A voice's volume is its group's volume times the event's own, so the event's share is read
	// from the project instead of being assumed to be 1.
	float menuEvent = engine->Audio().Project().FindEvent("event:/music/menuBG")->volume;
	float gameEvent = engine->Audio().Project().FindEvent("event:/music/gameplayBG")->volume;
	EXPECT_FLOAT_EQ(Journal().VoiceVolume(menuVoice), 0.25f * menuEvent);
	// The music group is still at 1, so the gameplay voice stays at its event's volume.
	EXPECT_FLOAT_EQ(Journal().VoiceVolume(gameVoice), gameEvent);

	volumes.volumeMusic = 0.5f;
	volumes.volumeSFX = 0;
	Frames(1);
	EXPECT_FLOAT_EQ(Journal().VoiceVolume(gameVoice), 0.5f * gameEvent);
	// Lowering the music and effects groups must leave the menu voice at its earlier quarter.
	EXPECT_FLOAT_EQ(Journal().VoiceVolume(menuVoice), 0.25f * menuEvent);
	EXPECT_FLOAT_EQ(engine->Audio().VcaVolume("vca:/sfx"), 0.0f);
}

TEST_F(AudioPlayerTest, BrokenEntriesFileGivesNoEntriesAndALogLine)
{
	auto file = dataFolder / "entries.json";
	// One complete entry, one without a name and one that is a bare number: the first is kept and
	// the other two give a log line each.
	std::ofstream(file) << R"({"audios": [{"name": "ok", "eventPath": "event:/sfx/arrow"}, {"eventPath": "x"}, 5]})";
	LogCapture log;
	auto read = AudioEntries::Load(file);
	ASSERT_EQ(read.size(), 1u);
	EXPECT_EQ(read[0].name, "ok");
	EXPECT_EQ(log.Lines().size(), 2u);

	// Opening the stream again replaces the old contents, and the temporary closes at the end of
	// the statement, so Load reads the finished text.
	std::ofstream(file) << "{ not json";
	EXPECT_TRUE(AudioEntries::Load(file).empty());
	EXPECT_TRUE(log.Contains("plays no sound"));
}

} // namespace
