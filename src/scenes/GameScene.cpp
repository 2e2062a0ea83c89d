#include "scenes/GameScene.h"

#include "core/TimerPanel.h"
#include "scenes/DayLog.h"
#include "scenes/SceneData.h"

#include "platform/ui/Image.h"

void GameScene::Build(platform::Engine &engine, const std::filesystem::path &contentFolder)
{
	auto data = ReadSceneData(contentFolder / "game-scene.json");
	auto clockData = data.value("timerPanel", nlohmann::json::object());
	const std::string where = "game-scene.json timerPanel";

	// Start order, which is the order of each hook's handlers: keep in step
	// with docs/day-pipeline.md.
	auto &clockObject = engine.CreateObject("TimerPanel");
	auto &clock = clockObject.AddComponent<TimerPanel>();
	clock.time = ReadFloat(clockData, "time", 0, where);
	clock.dayLength = ReadFloat(clockData, "dayLength", 30, where);
	clock.currentDay = ReadInt(clockData, "currentDay", 1, where);
	auto &bar = engine.CreateObject("passedTime", &clockObject);
	clock.passedTime = &bar.AddComponent<platform::Image>();

	engine.CreateObject("DayLog").AddComponent<DayLog>();
}
