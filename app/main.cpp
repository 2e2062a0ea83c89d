#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <optional>
#include <thread>

int main(int argc, char **argv)
{
	CLI::App app{"Five Banners"};
	std::optional<std::uint64_t> seed;
	std::string dataFolder;
	std::string contentFolder = FB_CONTENT_DIR;
	std::uint64_t frames = 0;
	bool fast = false;
	app.add_option("--seed", seed, "Seed of the random generator, for a repeatable run");
	app.add_option("--data-dir", dataFolder, "Folder for settings and the saved game (default: FIVEBANNERS_DATA_DIR, "
		"then the desktop's preference folder)");
	app.add_option("--content", contentFolder, "Folder of the game's design data")->check(CLI::ExistingDirectory);
	app.add_option("--frames", frames, "Stop after this many frames (0: run until stopped)");
	app.add_flag("--fast", fast, "Run frames back to back instead of at 60 per second");
	CLI11_PARSE(app, argc, argv);

	platform::EngineOptions options;
	options.dataFolder = platform::Files::ResolveDataFolder(dataFolder);
	options.seed = seed.value_or(platform::Random::ClockSeed());
	platform::Engine engine(options);
	platform::Log::Plain("Random seed " + std::to_string(options.seed) + "; data folder " + options.dataFolder.string());

	RegisterScenes(engine, contentFolder);
	// No window backend yet: run the game scene's day clock headless and log each day.
	platform::Log::Plain("This build has no window yet: running the game scene headless, one log line per day.");
	engine.LoadScene(GameScene::Name);

	constexpr float frameTime = 1.0f / 60.0f;
	for(std::uint64_t frame = 0; !engine.QuitRequested() && (frames == 0 || frame < frames); ++frame) {
		engine.Frame(frameTime);
		if(!fast)
			std::this_thread::sleep_for(std::chrono::microseconds(16667));
	}
	engine.Quit();
	return 0;
}
