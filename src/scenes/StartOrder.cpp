#include "scenes/StartOrder.h"

#include "core/TimerPanel.h"

void StartOrder::Apply(platform::Engine &engine)
{
	engine.SetStartRank<TimerPanel>(Clock);
}
