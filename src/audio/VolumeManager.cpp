/*
 * Pushes three stored levels to the audio engine on each update, so a level passed straight to a
 * setter lasts only until then.
 */
#include "audio/VolumeManager.h"

#include "platform/Engine.h"

void VolumeManager::Update()
{
	VolumeMUSIC(volumeMusic);
	VolumeSFX(volumeSFX);
	VolumeUI_MUSIC(volumeUiMusic);
}

void VolumeManager::VolumeMUSIC(float volume)
{
	engine().Audio().SetVcaVolume("vca:/music", volume);
}

void VolumeManager::VolumeSFX(float volume)
{
	engine().Audio().SetVcaVolume("vca:/sfx", volume);
}

void VolumeManager::VolumeUI_MUSIC(float volume)
{
	engine().Audio().SetVcaVolume("vca:/ui music", volume);
}
