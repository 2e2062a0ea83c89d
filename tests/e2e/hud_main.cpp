#include "core/TimerPanel.h"
#include "map/PropertyManager.h"
#include "scenes/GameScene.h"
#include "ui/GameScreenUi.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/Launcher.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

// The game scene with the top bar and the property window installed, in the
// game's own window and loop, for the end-to-end tests of those screens
// (hud_run.sh) and for looking at them by eye.
int main(int argc, char **argv)
{
	CLI::App app{"Five Banners: game scene with the top bar and the property window"};
	std::string dataFolder;
	std::string contentFolder = FB_CONTENT_DIR;
	std::uint64_t seed = 7;
	platform::LaunchOptions launch;
	launch.assetsFolder = FB_ASSETS_DIR;
	app.add_option("--data-dir", dataFolder, "Folder for settings and the saved game");
	app.add_option("--seed", seed, "Seed of the random generator");
	platform::Launcher::AddOptions(app, launch);
	CLI11_PARSE(app, argc, argv);

	platform::EngineOptions options;
	options.dataFolder = platform::Files::ResolveDataFolder(dataFolder);
	options.seed = seed;
	platform::Engine engine(options);
	engine.AddScene("HudGameScene", [contentFolder](platform::Engine &built) {
		GameScene::Build(built, contentFolder);
		auto *registry = built.FindObjectOfType<PropertyManager>();
		auto *clock = built.FindObjectOfType<TimerPanel>();
		if(registry && clock)
			GameScreenUi::Install(built, *registry, *clock, contentFolder);
		else
			platform::Log::Error("hud: the game scene has no property registry or no day clock.");
	});
	engine.LoadScene("HudGameScene");
	return platform::Launcher::Run(engine, launch);
}
