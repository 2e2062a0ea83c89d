#pragma once

#include "platform/Singleton.h"

// Applies the three volume levels to the audio project's volume-control
// groups every frame, so a slider's move is heard within one frame.
class VolumeManager : public platform::Singleton<VolumeManager> {
public:
	void Update() override;

	void VolumeMUSIC(float volume);
	void VolumeSFX(float volume);
	void VolumeUI_MUSIC(float volume);

	// Design-time levels from 0 to 1; the sliders overwrite them.
	float volumeMusic = 1.0f;
	float volumeSFX = 1.0f;
	float volumeUiMusic = 1.0f;
};
