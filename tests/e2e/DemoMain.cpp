#include "DemoScene.h"
#include "LaunchCommandLine.h"

#include "platform/Engine.h"
#include "platform/sdl/DesktopFolders.h"
#include "platform/sdl/Launcher.h"

#include <CLI/CLI.hpp>

// The test scene in the game's own window and loop, with the game's window
// options (--headless, --input-script, --screenshot...).
int main(int argc, char **argv)
{
	CLI::App app{"Five Banners test scene"};
	std::string dataFolder;
	platform::LaunchOptions launch;
	launch.assetsFolder = FB_DEMO_ASSETS_DIR;
	app.add_option("--data-dir", dataFolder, "Folder for settings");
	LaunchCommandLine::AddOptions(app, launch);
	CLI11_PARSE(app, argc, argv);

	platform::EngineOptions options;
	options.dataFolder = platform::DesktopFolders::DataFolder(dataFolder);
	options.seed = 1;
	platform::Engine engine(options);
	engine.AddScene(DemoScene::Name, DemoScene::Build);
	engine.LoadScene(DemoScene::Name);
	return platform::Launcher::Run(engine, launch);
}
