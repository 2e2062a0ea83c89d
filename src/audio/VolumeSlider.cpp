/*
 * Carries a volume level between a slider, the settings and the VolumeManager. Start shows the
 * stored level, Update passes the slider's value on without storing it, and disabling, pausing or
 * muting writes it to the settings. A kind without a key makes all of these do nothing.
 */
#include "audio/VolumeSlider.h"

#include "audio/VolumeManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

const char *VolumeSlider::KeyOf(kind control)
{
	switch(control) {
	case kind::SFX: return "volumeSFX";
	case kind::GameplayMusic: return "volumeGameplayMusic";
	case kind::MenuMusic: return "volumeMenuMusic";
	}
	return nullptr;
}

float VolumeSlider::StoredLevel() const
{
	const char *key = KeyOf(control);
	return key ? engine().Settings().GetFloat(key, 1.0f) : 1.0f;
}

void VolumeSlider::Store()
{
	if(const char *key = KeyOf(control))
		engine().Settings().SetFloat(key, lastValue);
}

void VolumeSlider::Start()
{
	if(!slider)
		slider = gameObject().GetComponent<platform::Slider>();
	if(!slider || !KeyOf(control))
		return;
	// Set without notifying, so that loading the level doesn't pass for a move of the slider.
	slider->SetValueWithoutNotify(StoredLevel());
	lastValue = slider->Value();
}

void VolumeSlider::Update()
{
	if(!slider || !KeyOf(control))
		return;
	lastValue = slider->Value();
	auto &volumes = VolumeManager::Instance();
	switch(control) {
	case kind::SFX: volumes.volumeSFX = lastValue; break;
	case kind::GameplayMusic: volumes.volumeMusic = lastValue; break;
	case kind::MenuMusic: volumes.volumeUiMusic = lastValue; break;
	}
}

// Also on the way out: a destroyed component is switched off first.
void VolumeSlider::OnDisable()
{
	StoreShownLevel();
}

void VolumeSlider::OnApplicationPause(bool paused)
{
	if(paused)
		StoreShownLevel();
}

// Before Start the slider has not shown the stored level yet, so nothing is stored.
void VolumeSlider::StoreShownLevel()
{
	if(!Started() || !KeyOf(control))
		return;
	if(slider)
		lastValue = slider->Value();
	Store();
}

void VolumeSlider::OnButtonClick()
{
	if(!slider || !KeyOf(control))
		return;
	// Muting at 0.4 stores 0.4 before the slider drops to 0, so the next click can bring 0.4 back.
	if(slider->Value() > 0) {
		lastValue = slider->Value();
		Store();
		slider->SetValue(0);
	}
	else {
		// A slider switched off while muted has stored 0; restoring that would leave the button
		// without effect, so it goes to full volume.
		float stored = StoredLevel();
		slider->SetValue(stored == 0 ? 1.0f : stored);
	}
	lastValue = slider->Value();
}
