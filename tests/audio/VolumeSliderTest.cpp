/*
 * Runs VolumeSlider components in a live engine and follows a level through the places it shows
 * up: the platform slider's value, the audio group it drives and the stored setting. A test makes
 * its sliders, runs a frame so that they start, moves them and reads the result back. Several
 * tests then remove, hide, disable or mute the slider, or pause the program, because those are the
 * moments at which a level is stored.
 */
#include "AudioTestWorld.h"
#include "audio/VolumeManager.h"
#include "audio/VolumeSlider.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using Kind = VolumeSlider::kind;

class VolumeSliderTest : public AudioTestWorld {
protected:
	// The kind is set after AddComponent but before any frame has run. Callers run a frame before
	// they use volume.slider.
	VolumeSlider &MakeSlider(Kind control)
	{
		auto &object = Create("Volume Slider");
		object.AddComponent<platform::Slider>();
		auto &volume = object.AddComponent<VolumeSlider>();
		volume.control = control;
		return volume;
	}
	// The fallback of -1 is no level a slider here can have, so reading it means that nothing was
	// stored under the key.
	float Stored(const char *key) { return engine->Settings().GetFloat(key, -1); }
};

TEST_F(VolumeSliderTest, WithNothingStoredEverySliderStartsAtFull)
{
	auto &sfx = MakeSlider(Kind::SFX);
	auto &game = MakeSlider(Kind::GameplayMusic);
	auto &menu = MakeSlider(Kind::MenuMusic);
	Frames(1);
	for(auto *slider : {&sfx, &game, &menu})
		EXPECT_FLOAT_EQ(slider->slider->Value(), 1.0f);
}

TEST_F(VolumeSliderTest, EachSliderDrivesItsOwnGroup)
{
	struct Case {
		Kind control;
		const char *vca;
	};
	for(auto [control, vca] : {Case{Kind::SFX, "vca:/sfx"}, Case{Kind::GameplayMusic, "vca:/music"},
		Case{Kind::MenuMusic, "vca:/ui music"}}) {
		auto &volume = MakeSlider(control);
		Frames(1);
		volume.slider->SetValue(0.3f);
		Frames(2);
		// Reading all the groups for each slider also catches one that moves a second group: with
		// the SFX slider at 0.3, the other two must still read 1. The std::string makes the
		// comparison one of text, not of pointers.
		for(const char *group : {"vca:/sfx", "vca:/music", "vca:/ui music"})
			EXPECT_FLOAT_EQ(engine->Audio().VcaVolume(group), group == std::string(vca) ? 0.3f : 1.0f)
				<< "slider of " << vca << ", group " << group;
		// The next case expects 1 from the groups that are not its own, so this group has to be
		// back at full before its slider goes.
		volume.slider->SetValue(1);
		Frames(2);
		engine->Destroy(volume.gameObject());
	}
}

TEST_F(VolumeSliderTest, StartsAtTheStoredLevelAndStoresWhenRemoved)
{
	engine->Settings().SetFloat("volumeGameplayMusic", 0.4f);
	auto &volume = MakeSlider(Kind::GameplayMusic);
	Frames(1);
	EXPECT_FLOAT_EQ(volume.slider->Value(), 0.4f);
	volume.slider->SetValue(0.9f);
	Frames(1);
	// Moving alone stores nothing; removing the slider does.
	EXPECT_FLOAT_EQ(Stored("volumeGameplayMusic"), 0.4f);
	engine->Destroy(volume.gameObject());
	Frames(1);
	EXPECT_FLOAT_EQ(Stored("volumeGameplayMusic"), 0.9f);
	// The key of another kind still reads as absent, so removal wrote only under the slider's own
	// key.
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), -1);
}

// The options screen is hidden, not destroyed: switching the slider's panel
// off stores the level, as switching the behaviour itself off does.
TEST_F(VolumeSliderTest, StoresWhenSwitchedOff)
{
	auto &panel = Create("Options");
	auto &volume = MakeSlider(Kind::SFX);
	engine->SetParent(volume.gameObject(), &panel);
	Frames(1);
	volume.slider->SetValue(0.3f);
	panel.SetActive(false);
	// No frame runs between the switch and this check, so the level must be stored within the
	// SetActive call itself.
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.3f);

	panel.SetActive(true);
	volume.slider->SetValue(0.6f);
	volume.SetEnabled(false);
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.6f);
}

// A hidden page or an app in the background may be ended without quitting:
// the shown level is stored as the program is set aside, and not by a
// slider switched off meanwhile, whose level is older.
TEST_F(VolumeSliderTest, StoresTheShownLevelWhenTheProgramIsSetAside)
{
	auto &panel = Create("Options");
	auto &hiddenOne = MakeSlider(Kind::SFX);
	engine->SetParent(hiddenOne.gameObject(), &panel);
	auto &shown = MakeSlider(Kind::SFX);
	Frames(1);
	// Both sliders write to the same key. 0.2 is stored when the panel goes off, and 0.8 after the
	// pause shows that the hidden slider did not write its older level over the shown one.
	hiddenOne.slider->SetValue(0.2f);
	panel.SetActive(false);
	shown.slider->SetValue(0.8f);
	Frames(1);
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.2f);
	engine->SetApplicationPaused(true);
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.8f);
	// Back in front, nothing is stored until the next time it is set aside.
	engine->SetApplicationPaused(false);
	shown.slider->SetValue(0.5f);
	Frames(1);
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.8f);
	engine->SetApplicationPaused(true);
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.5f);
}

TEST_F(VolumeSliderTest, MuteStoresTheLevelAndASecondPressBringsItBack)
{
	auto &volume = MakeSlider(Kind::SFX);
	Frames(1);
	volume.slider->SetValue(0.7f);
	volume.OnButtonClick();
	EXPECT_FLOAT_EQ(volume.slider->Value(), 0.0f);
	// The press stores the level from before the mute. Had it stored the 0 now on the slider, the
	// second press could not bring 0.7 back from the setting.
	EXPECT_FLOAT_EQ(Stored("volumeSFX"), 0.7f);
	Frames(1);
	EXPECT_FLOAT_EQ(VolumeManager::Instance().volumeSFX, 0.0f);
	volume.OnButtonClick();
	EXPECT_FLOAT_EQ(volume.slider->Value(), 0.7f);
}

TEST_F(VolumeSliderTest, UnmutingAStoredSilenceGivesFullVolume)
{
	// A stored 0 is a real level, unlike a missing key, so the slider starts at 0. Unmuting then
	// has no audible level to return to and goes to 1.
	engine->Settings().SetFloat("volumeMenuMusic", 0);
	auto &volume = MakeSlider(Kind::MenuMusic);
	Frames(1);
	EXPECT_FLOAT_EQ(volume.slider->Value(), 0.0f);
	volume.OnButtonClick();
	EXPECT_FLOAT_EQ(volume.slider->Value(), 1.0f);
}

TEST_F(VolumeSliderTest, LevelsPersistAcrossRuns)
{
	auto &volume = MakeSlider(Kind::SFX);
	Frames(1);
	volume.slider->SetValue(0.25f);
	Frames(1);
	// The old engine must be gone before the new one opens the same data folder. A plain
	// assignment would build the new one first, while the level is stored only as the old one is
	// torn down.
	engine.reset();
	engine = std::make_unique<platform::Engine>(platform::EngineOptions{dataFolder, 1});
	EXPECT_FLOAT_EQ(engine->Settings().GetFloat("volumeSFX", 1), 0.25f);
}

TEST_F(VolumeSliderTest, ControlOutsideTheThreeKindsDoesNothing)
{
	auto &volume = MakeSlider(static_cast<Kind>(7));
	Frames(1);
	volume.slider->SetValue(0.5f);
	volume.OnButtonClick();
	Frames(1);
	engine->Destroy(volume.gameObject());
	Frames(1);
	EXPECT_TRUE(engine->Settings().GetFloat("volumeSFX", -1) == -1);
	EXPECT_FLOAT_EQ(engine->Audio().VcaVolume("vca:/sfx"), 1.0f);
}

} // namespace
