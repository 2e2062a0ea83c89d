#pragma once

#include "EngineWorld.h"

#include "core/TimerPanel.h"

// The engine of EngineWorld for the game's tests, with the day clock's
// class-level state cleared before and after each, since its hooks and its
// pause outlive any one scene.
class TestWorld : public EngineWorld {
protected:
	TestWorld() { Clear(); }
	~TestWorld() override
	{
		engine.reset();
		Clear();
	}

private:
	static void Clear()
	{
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
	}
};
