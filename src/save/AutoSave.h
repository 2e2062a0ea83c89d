#pragma once

#include "platform/Component.h"

// Saves the game in progress without being asked, through the game manager's
// SaveGame as the pause menu's Save does: at each day end once the day's
// battles are over (last of the battle end's handlers, so the save holds the
// day's soldier income and reinforcements), when the application is set
// aside (a minimised window, an app sent to the background, a hidden or
// closing page), after which the system may end it without a word, and when
// it quits. A finished game is never saved: its end deleted the save. Nor is
// a continued game whose save is still being put on it.
class AutoSave : public platform::Component {
public:
	void Start() override;
	void OnApplicationQuit() override;
	void OnApplicationPause(bool paused) override;

	void TimerPanel_OnBattleEnded();

private:
	void Save();
};
