/*
 * Plays one AudioPlayer entry per method, found by names that must match its entries.
 */
#include "warfare/SwordSFX.h"

#include "audio/AudioPlayer.h"

void SwordSFX::PlaySwordSound()
{
	AudioPlayer::Instance().Play("swords crossing");
}

void SwordSFX::PlayWinSound()
{
	AudioPlayer::Instance().Play("battle win");
}

void SwordSFX::PlayLoseSound()
{
	AudioPlayer::Instance().Play("battle lose");
}
