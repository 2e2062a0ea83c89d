#pragma once

#include "platform/Component.h"

// Tells the player, once a frame, how the saves written on the worker thread
// ended (SaveSystem::ReportFinished): a failure's notice, or that a save the
// player asked for is written. Every game scene has one, whether or not it
// saves without being asked, so that a scripted run's saves are told too.
class SaveOutcomes : public platform::Component {
public:
	void Update() override;
};
