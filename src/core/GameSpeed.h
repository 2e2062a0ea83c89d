#pragma once

#include "core/TimerPanel.h"

#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/Object.h"

#include <optional>

// The pace of the game scene: 1×, 2× or 3× the day clock, the battles and
// the happenings' timers, as the player chose it (kept in the settings). It
// sets the scene's time scale each frame, and only while the game's time
// runs: a window that waits for the player (a happening, the pause menu,
// the tutorial, troop editing) pauses the day as before, and its own
// animations keep their real pace. A hurried battle presentation plays the
// rest of its steps four times as fast again.
class GameSpeed : public platform::Component {
public:
	static constexpr int Slowest = 1;
	static constexpr int Fastest = 3;
	static constexpr float HurryFactor = 4;
	static constexpr const char *SettingKey = "gameSpeed";

	// The scene's speed control, if any (a scene search).
	static GameSpeed *Find();

	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

	int Speed() const { return speed; }
	// Sets the speed (clamped to 1..3) and keeps it in the settings.
	void SetSpeed(int value);
	// 1 → 2 → 3 → 1.
	void Cycle();
	// The battle presentation that runs now is hurried, until it says it ended.
	void SetHurried(bool value) { hurried = value; }
	bool Hurried() const { return hurried; }
	// The scale the scene's time runs at in the next frame.
	float Scale() const;

	// A scripted run's speed (--speed): replaces the stored one for this
	// scene without storing it.
	std::optional<int> runSpeed;
	// Raised after every change of speed, with the new one shown.
	platform::Hook<GameSpeed> OnSpeedChanged;

private:
	static int Clamp(int value);

	int speed = Slowest;
	bool hurried = false;
	platform::Ref<TimerPanel> clock;
};
