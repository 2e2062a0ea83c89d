#include "core/GameSpeed.h"

#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

GameSpeed *GameSpeed::Find()
{
	return platform::Engine::Current().FindObjectOfType<GameSpeed>();
}

int GameSpeed::Clamp(int value)
{
	return std::clamp(value, Slowest, Fastest);
}

void GameSpeed::Awake()
{
	// A stored value out of range (an edited file) reads as the nearest speed.
	float stored = engine().Settings().GetFloat(SettingKey, Slowest);
	speed = Clamp(std::isfinite(stored) ? static_cast<int>(std::lround(stored)) : Slowest);
}

void GameSpeed::Start()
{
	if(runSpeed)
		speed = Clamp(*runSpeed);
	clock = engine().FindObjectOfType<TimerPanel>();
	engine().SetTimeScale(Scale());
}

void GameSpeed::Update()
{
	engine().SetTimeScale(Scale());
}

void GameSpeed::OnDestroy()
{
	engine().SetTimeScale(1);
}

float GameSpeed::Scale() const
{
	// The day's time runs while the clock does, and all through the battles
	// (which hold the clock themselves). Anything else that stops the clock
	// waits for the player, at the player's pace.
	bool flowing = clock && (clock->BattlesPlaying() || (!TimerPanel::paused && !clock->Held()));
	if(!flowing)
		return 1;
	return static_cast<float>(speed) * (hurried ? HurryFactor : 1);
}

void GameSpeed::SetSpeed(int value)
{
	speed = Clamp(value);
	engine().Settings().SetFloat(SettingKey, static_cast<float>(speed));
	OnSpeedChanged.Raise();
}

void GameSpeed::Cycle()
{
	SetSpeed(speed >= Fastest ? Slowest : speed + 1);
}
