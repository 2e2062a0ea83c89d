#pragma once

#include <cstddef>
#include <cstdint>

class BattleArrowController;
class HappeningWindow;
class Property;

namespace platform {
class Engine;
}

// What a player's fingers can do, and nothing more: the troop-editing
// switch, the send-troops dialog's steps and confirm, the property window's
// upgrade and give-up, a happening's answer rows and the save. The computer
// player acts only through these, so it meets every rule a player meets
// (what an arrow may carry, what the stocks can pay, what may be given up).
class PlayerHands {
public:
	explicit PlayerHands(platform::Engine &engine) : engine(engine) {}

	// The soldier panel's switch; without a panel (a small test world) the
	// dialog is used as it stands.
	void StartTroopEditing();
	void StopTroopEditing();
	// Opens the dialog on the arrow, steps its count to `soldiers` and
	// confirms; gives the order the arrow carries afterwards, which the
	// dialog may have cut to what the source can spare.
	std::int32_t Order(BattleArrowController &arrow, std::int32_t soldiers);
	// Through the property's window, opened as a tap opens it and closed
	// again; whether the level went up or the property was given up.
	bool Upgrade(Property &property);
	bool GiveUp(Property &property);
	// Taps the answer row (0 = the first; past the last, the last).
	void Answer(HappeningWindow &window, std::size_t row);
	// Opens the pause menu, saves and resumes; a failure is the save's
	// notice to say, as it is for a player.
	void Save();

private:
	platform::Engine &engine;
};
