// One frame of the map background, 300 map pictures and 60 labels at 720x1280 in a real window,
// drawn by our engine (scene, draw list, SdlBackend) and by the least a bare
// SDL program needs (BareRenderLoop), one after the other in the same run,
// under the same renderer. The world shifts by a pixel every other frame, as
// a panned map does, so that every frame of ours is really drawn.
// Needs a display: scripts/bench starts Xvfb when there is none; without
// one both cases are skipped with a message.

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileGrid.h"
#include "platform/sdl/BareRenderLoop.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int windowWidth = 720, windowHeight = 1280;
constexpr int columns = 15, rows = 20; // 300 pictures
constexpr float cellWidth = 48, cellHeight = 64, pictureSize = 80;
constexpr float backgroundSize = 3840; // 42 units at 1280 / 14 pixels a unit
constexpr int worldLabelEvery = 10;     // 30 world labels, under pictures
constexpr int interfaceLabels = 30;     // and 30 on a canvas
constexpr int worldLabelSize = 20, interfaceLabelSize = 24;
constexpr Color background{0.1f, 0.12f, 0.16f, 1};

const std::filesystem::path assets = FB_ASSETS_DIR;

constexpr std::array pictures{"castle-1", "farm-2", "forest-3", "market-1", "mill-2", "mine-3", "monastery-1",
	"port-2", "quarter-3", "village-1", "watchtower-2", "village-3", "farm-1", "castle-3", "forest-1"};
constexpr std::array names{"Vila Real", "São João", "Açores", "Póvoa", "Moinho Velho", "Ribeira", "Torre Alta",
	"Monção", "Évora", "Guimarães"};
// Banner tints, and every seventh picture half faded, as covered land is.
constexpr std::array tints{Color{1, 1, 1, 1}, Color{0.9f, 0.4f, 0.4f, 1}, Color{0.4f, 0.6f, 1, 1},
	Color{0.5f, 0.9f, 0.5f, 1}, Color{1, 0.85f, 0.3f, 1}};

struct Layout {
	std::vector<BareRenderLoop::Picture> pictures;
	std::vector<BareRenderLoop::Label> labels;
};

// Everything both loops draw, in window pixels (the window is the reference
// screen, scale 1), back to front: pictures, world labels, canvas labels.
Layout MakeLayout()
{
	Layout layout;
	// The realm's background at the game's first zoom: far larger than the
	// window, drawn in tiles by ours, only where it shows by the bare loop.
	int backgroundRaster = TileGrid::Level(static_cast<int>(backgroundSize));
	layout.pictures.push_back({assets / "map" / "realm.svg", backgroundRaster, backgroundRaster,
		Rect{windowWidth / 2.0f - backgroundSize / 2, windowHeight / 2.0f - backgroundSize / 2, backgroundSize,
			backgroundSize}, {1, 1, 1, 1}, true});
	int raster = SdlTextureCache::Bucket(static_cast<int>(pictureSize));
	std::vector<BareRenderLoop::Label> worldLabels, canvasLabels;
	for(int i = 0; i < columns * rows; ++i) {
		float x = cellWidth / 2 + cellWidth * static_cast<float>(i % columns);
		float y = cellHeight / 2 + cellHeight * static_cast<float>(i / columns);
		Color tint = tints[static_cast<std::size_t>(i + i / columns) % tints.size()];
		if(i % 7 == 0)
			tint.a = 0.5f;
		layout.pictures.push_back({assets / "map" / (std::string(pictures[static_cast<std::size_t>(i + 4 * (i / columns)) % pictures.size()]) + ".svg"),
			raster, raster, Rect{x - pictureSize / 2, y - pictureSize / 2, pictureSize, pictureSize}, tint, true});
		if(i % worldLabelEvery == 0)
			worldLabels.push_back({names[static_cast<std::size_t>(i / worldLabelEvery) % names.size()], worldLabelSize,
				{x, y + 30}, {1, 1, 1, 1}, true});
	}
	for(int i = 0; i < interfaceLabels; ++i)
		canvasLabels.push_back({"Ouro " + std::to_string(100 + i * 37) + " · Tropas " + std::to_string(i * 3),
			interfaceLabelSize, {i % 2 == 0 ? 180.0f : 540.0f, 40.0f + 80.0f * static_cast<float>(i / 2)},
			{1, 0.95f, 0.8f, 1}, false});
	layout.labels = worldLabels;
	layout.labels.insert(layout.labels.end(), canvasLabels.begin(), canvasLabels.end());
	return layout;
}

// The same layout as a scene: one world unit is one reference pixel, the
// camera centred on the screen.
Camera &BuildScene(Engine &engine, const Layout &layout)
{
	auto &camera = engine.CreateObject("Main Camera").AddComponent<Camera>();
	camera.orthographicSize = windowHeight / 2.0f;
	camera.backgroundColor = background;
	auto toWorld = [](Vector2 screen) {
		return Vector3{screen.x - windowWidth / 2.0f, windowHeight / 2.0f - screen.y, 0};
	};
	auto &map = engine.CreateObject("Map");
	for(const auto &picture : layout.pictures) {
		auto &object = engine.CreateObject("Picture", &map);
		object.transform.localPosition = toWorld(picture.rect.Center());
		auto &sprite = object.AddComponent<SpriteRenderer>();
		sprite.sprite = std::filesystem::relative(picture.file, assets).generic_string();
		sprite.size = {picture.rect.width, picture.rect.height};
		sprite.color = picture.color;
		if(&picture == &layout.pictures.front())
			sprite.sortingOrder = -100; // the background, under everything
	}
	auto &canvas = engine.CreateObject("Canvas");
	canvas.AddComponent<Canvas>();
	for(const auto &label : layout.labels) {
		auto &object = engine.CreateObject("Label", label.world ? &map : &canvas);
		auto &text = object.AddComponent<Text>();
		text.text = label.text;
		text.color = label.color;
		text.fontSize = static_cast<float>(label.pixelSize);
		text.wrap = false;
		if(label.world) {
			text.sortingOrder = 1;
			object.transform.localPosition = toWorld(label.centre);
		}
		else
			object.AddComponent<RectTransform>().Place({0, 0}, label.centre, {340, 60});
	}
	return camera;
}

enum class Loop { Engine, EngineBarOnly, BareSdl };

const char *noDisplay = "SKIPPED: no window can open here (no display; scripts/bench starts Xvfb when it can)";

// Our engine drawing the layout in its own window, its first frame drawn
// with every tile of the background made.
class EngineLoop {
public:
	EngineLoop(const Layout &layout, bool barOnly)
		: engine(EngineOptions{Folder(), 1}), camera(BuildScene(engine, layout)), backend(Options())
	{
		if(barOnly) {
			auto &object = engine.CreateObject("Day bar", &engine.FindObjectOfType<Canvas>()->gameObject());
			object.AddComponent<RectTransform>().Place({0, 0}, {360, 1240}, {600, 24});
			bar = &object.AddComponent<Image>();
			bar->color = {0.95f, 0.8f, 0.3f, 1};
			bar->SetFillAmount(0.5f);
		}
		if(!backend.Ready())
			return;
		Frame(0); // rasterises and renders everything once
		backend.ShownPixels(); // waits for the background's tiles, and draws them
		Frame(0);
	}

	bool Ready() const { return backend.Ready(); }
	// Engine: the map pans by `shift` pixels. EngineBarOnly: only a bar on
	// the canvas grows and shrinks by a pixel, as the day bar does, so only
	// that part is drawn again.
	void Frame(float shift)
	{
		if(bar)
			bar->SetFillAmount(0.5f + shift / 600);
		else
			camera.SetPosition({-shift, 0});
		backend.PumpEvents(engine);
		engine.Frame(1.0f / 60);
		backend.Present(engine);
	}
	SdlBackend &Backend() { return backend; }
	bool Screenshot(const std::filesystem::path &file)
	{
		camera.SetPosition({0, 0});
		engine.Frame(1.0f / 60);
		backend.Present(engine);
		return backend.Screenshot(engine, file);
	}

private:
	static std::filesystem::path Folder()
	{
		auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench";
		std::filesystem::create_directories(folder);
		return folder;
	}
	static SdlBackendOptions Options()
	{
		SdlBackendOptions options;
		options.width = windowWidth;
		options.height = windowHeight;
		options.assetsFolder = assets;
		return options;
	}

	Engine engine;
	Camera &camera;
	SdlBackend backend;
	Image *bar = nullptr;
};

// Mesa's software rasteriser allocates and frees a frame-sized buffer at
// every present. Under glibc's defaults that buffer is mapped or the heap
// trimmed, by the luck of the heap's layout, and its pages are faulted in
// again each frame, which alone doubled the bare loop's frame time. Both
// loops keep freed memory while they run, so the comparison measures drawing;
// glibc's default thresholds come back for the other benchmarks.
struct KeepFreedMemory {
	KeepFreedMemory()
	{
		mallopt(M_MMAP_THRESHOLD, 32 << 20);
		mallopt(M_TRIM_THRESHOLD, 256 << 20);
	}
	~KeepFreedMemory()
	{
		mallopt(M_MMAP_THRESHOLD, 128 << 10);
		mallopt(M_TRIM_THRESHOLD, 128 << 10);
	}
	KeepFreedMemory(const KeepFreedMemory &) = delete;
	KeepFreedMemory &operator=(const KeepFreedMemory &) = delete;
};

// The world shifts by a pixel every other frame.
float NextShift(float &shift)
{
	return shift = shift == 0 ? 1.0f : 0.0f;
}

void BM_RenderFrame(benchmark::State &state, Loop loop)
{
	KeepFreedMemory keep;
	static const Layout layout = MakeLayout();
	float shift = 0;
	// FB_RENDERBENCH_SHOTS=DIR writes what each loop drew, to compare them.
	const char *shotsFolder = std::getenv("FB_RENDERBENCH_SHOTS");
	const std::filesystem::path shots = shotsFolder ? shotsFolder : "";

	if(loop == Loop::BareSdl) {
		auto font = FontLocator::Find({});
		BareRenderLoop bare(windowWidth, windowHeight, font.value_or(""), background, layout.pictures, layout.labels);
		if(!bare.Ready()) {
			state.SkipWithError(noDisplay);
			return;
		}
		bare.Frame(0);
		for(auto _ : state)
			bare.Frame(NextShift(shift));
		state.SetLabel(bare.RendererName());
		if(!shots.empty())
			bare.Screenshot(shots / "bare-sdl.png");
		return;
	}

	EngineLoop ours(layout, loop == Loop::EngineBarOnly);
	if(!ours.Ready()) {
		state.SkipWithError(noDisplay);
		return;
	}
	std::uint64_t drawnBefore = ours.Backend().DrawnFrames();
	for(auto _ : state)
		ours.Frame(NextShift(shift));
	state.SetLabel(ours.Backend().RendererName());
	// Every frame changed, so every frame must have been drawn: 1; and
	// with the bar only, drawn in part after the first.
	double iterations = std::max(1.0, static_cast<double>(state.iterations()));
	state.counters["drawn"] = static_cast<double>(ours.Backend().DrawnFrames() - drawnBefore) / iterations;
	state.counters["inPart"] = static_cast<double>(ours.Backend().PartlyDrawnFrames()) / iterations;
	if(!shots.empty())
		ours.Screenshot(shots / "engine.png");
}

double Median(std::vector<double> values)
{
	if(values.empty())
		return 0;
	auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
	std::nth_element(values.begin(), middle, values.end());
	return *middle;
}

// Both loops open at once, beside each other, drawing a frame each in turn
// (each first every other time):
// on a shared machine the load changes from second to second, and the cases
// above, run one after the other, can meet very different loads. The time
// is our frame's; `bareMs` the bare loop's median frame and `ratio` ours
// over it, both of this run.
void BM_RenderFramePaired(benchmark::State &state)
{
	using Clock = std::chrono::steady_clock;
	KeepFreedMemory keep;
	static const Layout layout = MakeLayout();
	EngineLoop ours(layout, false);
	// Our window opens at the screen's centre; the bare one left of it
	// where the screen is wide enough (scripts/bench's Xvfb screen is).
	BareRenderLoop bare(windowWidth, windowHeight, FontLocator::Find({}).value_or(""), background, layout.pictures,
		layout.labels, Vector2{0, 0});
	if(!ours.Ready() || !bare.Ready()) {
		state.SkipWithError(noDisplay);
		return;
	}
	bare.Frame(0);
	float shift = 0;
	std::vector<double> oursMs, bareMs;
	auto timed = [](auto &&frame) {
		auto start = Clock::now();
		frame();
		return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
	};
	bool oursFirst = true; // each goes first every other frame
	for(auto _ : state) {
		float now = NextShift(shift);
		double bareTime = oursFirst ? 0 : timed([&] { bare.Frame(now); });
		double oursTime = timed([&] { ours.Frame(now); });
		if(oursFirst)
			bareTime = timed([&] { bare.Frame(now); });
		oursFirst = !oursFirst;
		state.SetIterationTime(oursTime / 1000);
		oursMs.push_back(oursTime);
		bareMs.push_back(bareTime);
	}
	state.SetLabel(ours.Backend().RendererName());
	double bareMedian = Median(bareMs);
	state.counters["bareMs"] = bareMedian;
	state.counters["ratio"] = bareMedian > 0 ? Median(oursMs) / bareMedian : 0;
}

// Real time: the renderer may draw on other threads (llvmpipe does); the CPU
// column is the whole process's. A software renderer shares the machine's
// cores with whatever else runs, so each case runs five times (interleaved
// by scripts/bench) and the median is the figure to compare.
void Options(benchmark::internal::Benchmark *benchmark)
{
	benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(1)->Repetitions(5);
}

BENCHMARK_CAPTURE(BM_RenderFrame, Engine, Loop::Engine)->Apply(Options);
BENCHMARK_CAPTURE(BM_RenderFrame, EngineBarOnly, Loop::EngineBarOnly)->Apply(Options);
BENCHMARK_CAPTURE(BM_RenderFrame, BareSDL, Loop::BareSdl)->Apply(Options);
BENCHMARK(BM_RenderFramePaired)
	->Unit(benchmark::kMillisecond)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2)->Repetitions(3);

} // namespace
