/*
 * Plays whole runs of FrameLoop on a NullBackend and checks when they end and what they leave
 * behind: the status, the frame count, the clock, clicks, a file of start times or a layout. A run
 * is described in FrameLoopOptions, and small components placed in the scene count clicks, raise a
 * signal or add a row from inside its frames. The tests then read the engine and those components
 * after Run has returned. QuitSignals and the reading of the screenshot argument are also checked
 * without a loop.
 */
#include "EngineWorld.h"

#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/NullBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayout.h"

#include <chrono>
#include <csignal>
#include <fstream>

using namespace platform;

class FrameLoopTest : public EngineWorld {};

class ClickCount : public Component {
public:
	int clicks = 0;
	void Click() { ++clicks; }
};

TEST_F(FrameLoopTest, HeadlessRunPlaysTheScriptAtFixedFrameTimes)
{
	auto &canvas = Create("Canvas");
	canvas.AddComponent<Canvas>();
	auto &buttonObject = Create("Button", &canvas);
	buttonObject.AddComponent<RectTransform>().Place({0, 0}, {360, 640}, {200, 100});
	buttonObject.AddComponent<Image>();
	auto &counter = Create("Counter").AddComponent<ClickCount>();
	buttonObject.AddComponent<Button>().onClick.Subscribe<&ClickCount::Click>(&counter);

	auto script = dataFolder / "script.txt";
	// At 0.05 s a frame, 0.2 s falls near frame 4, right when the first tap lifts, so the two taps
	// must stay apart to give 2 clicks. The third, at (10, 10), misses the button. The stream is a
	// temporary that closes at the end of this statement, so the file is complete before the run
	// reads it.
	std::ofstream(script) << "3 tap 360 640\n0.2s tap 360 640\n9 tap 10 10\n";
	NullBackend backend;
	FrameLoopOptions options;
	options.frames = 20;
	options.fixedDelta = 0.05f;
	options.fast = true;
	options.inputScript = script;
	EXPECT_EQ(FrameLoop::Run(*engine, backend, options), 0);
	EXPECT_EQ(engine->FrameCount(), 20u);
	// 20 frames of 0.05 s each.
	EXPECT_NEAR(engine->Time(), 1.0, 1e-5);
	EXPECT_EQ(counter.clicks, 2);
	EXPECT_TRUE(engine->QuitRequested());
}

// A window whose pictures come whole at its third frame shown.
class TilesAtThirdFrame : public NullBackend {
public:
	void Present(Engine &engine) override
	{
		NullBackend::Present(engine);
		++shown;
	}
	// Turns true once the third Present has returned, so the loop has to ask after presenting in
	// order to end at frame 3.
	bool ShowsEverythingWhole() const override { return shown >= 3; }
	int shown = 0;
};

TEST_F(FrameLoopTest, StartTimesNoteTheFirstFrameAndTheFirstDrawnWholeAndEndThere)
{
	TilesAtThirdFrame backend;
	FrameLoopOptions options;
	// Only an upper limit: a count of 3 at the end shows that the start times ended the run, not
	// this.
	options.frames = 20;
	options.fast = true;
	options.startTimes = dataFolder / "times.txt";
	// Read from steady_clock before the run, as seconds since its epoch; the times in the file can
	// be compared with it only if they come from the same clock.
	double before = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	EXPECT_EQ(FrameLoop::Run(*engine, backend, options), 0);
	EXPECT_EQ(engine->FrameCount(), 3u) << "the run ends at the frame drawn whole";
	std::ifstream in(options.startTimes);
	std::string first, whole;
	double firstAt = 0, wholeAt = 0;
	in >> first >> firstAt >> whole >> wholeAt;
	EXPECT_EQ(first, "first");
	EXPECT_EQ(whole, "whole");
	EXPECT_GE(firstAt, before) << "the clock the measuring script reads";
	EXPECT_GE(wholeAt, firstAt);
}

// Sends itself a signal from inside a frame, as a user's Ctrl-C would land.
class SignalAtFrame : public Component {
public:
	int signal = 0;
	std::uint64_t frame = 0;
	void Update() override
	{
		// An equal sign and not "at least", so the signal is sent in one frame only.
		if(Engine::Current().FrameCount() == frame)
			std::raise(signal);
	}
};

TEST_F(FrameLoopTest, ASignalEndsTheRunAtTheEndOfItsFrameWithTheShellsStatus)
{
	// A shell reports 128 plus the signal's number: SIGINT is 2 and gives 130, SIGTERM is 15 and
	// gives 143.
	for(auto [signal, status] : {std::pair{SIGINT, 130}, {SIGTERM, 143}}) {
		// The old engine goes first. The assignment alone would build the new one while the old
		// one was still alive.
		engine.reset();
		engine = std::make_unique<Engine>(EngineOptions{dataFolder, 1});
		auto &sender = Create("Sender").AddComponent<SignalAtFrame>();
		sender.signal = signal;
		sender.frame = 5;
		NullBackend backend;
		FrameLoopOptions options;
		options.fast = true;
		options.fixedDelta = 0.05f;
		// Made anew in each pass: the second has to end with 143, not with the 130 of the first.
		QuitSignals watch;
		LogCapture log;
		EXPECT_EQ(FrameLoop::Run(*engine, backend, options), status);
		EXPECT_EQ(engine->FrameCount(), 5u) << "the frame it came in ran to its end";
		EXPECT_TRUE(log.Contains("The run ends at frame 5 on ")) << signal;
	}
}

// The program watches from its first line and the frame loop again inside
// it: a signal that came in between is still there for the loop to end on.
TEST(QuitSignalsTest, ANestedWatchKeepsASignalThatCameBeforeIt)
{
	// Has to stand before the raise, because an unhandled SIGTERM ends the whole test process.
	QuitSignals program;
	std::raise(SIGTERM);
	{
		QuitSignals loop;
		EXPECT_EQ(QuitSignals::Received(), SIGTERM);
	}
	EXPECT_EQ(QuitSignals::ExitStatus(), 143) << "the inner watch left the outer one in place";
}

TEST(FrameLoopScreenshotTest, ReadsFrameAndFile)
{
	auto shot = FrameLoop::ParseScreenshot("12:out/shot.png");
	ASSERT_TRUE(shot);
	EXPECT_EQ(shot->first, 12u);
	EXPECT_EQ(shot->second, "out/shot.png");
	// In turn: no frame, a frame below 1, a frame that is no number, no file name, and a negative
	// frame, which an unsigned conversion could turn into a huge one.
	for(const char *bad : {"shot.png", "0:a.png", "x:a.png", "5:", "-1:a.png"})
		EXPECT_FALSE(FrameLoop::ParseScreenshot(bad)) << bad;
}

// Adds one row to a list from its Update, after the list's own layout ran.
class RowAdder : public Component {
public:
	GameObject *list = nullptr;
	// Null until the row exists, which also keeps later updates from adding another.
	RectTransform *added = nullptr;
	void Update() override
	{
		if(added)
			return;
		auto &row = engine().CreateObject("Row", list);
		added = &row.AddComponent<RectTransform>();
		added->sizeDelta = {0, 40};
	}
};

TEST_F(FrameLoopTest, HeadlessFramesLayOutRowsWhenAWindowWould)
{
	auto &canvas = Create("Canvas");
	canvas.AddComponent<Canvas>();
	auto &list = Create("List", &canvas);
	list.AddComponent<RectTransform>().Place({0, 0}, {360, 100}, {300, 0});
	// With the pivot on its top edge, the list keeps its top at y 100 while it grows from a height
	// of 0.
	list.GetComponent<RectTransform>()->pivot = {0.5f, 0};
	list.AddComponent<VerticalLayout>().paddingTop = 10;
	auto &adder = Create("Adder").AddComponent<RowAdder>();
	adder.list = &list;
	NullBackend backend;
	FrameLoopOptions options;
	// With a single frame, the row has to be laid out after the Update that adds it; no later
	// frame can make up for it.
	options.frames = 1;
	options.fast = true;
	FrameLoop::Run(*engine, backend, options);
	ASSERT_TRUE(adder.added);
	// The row starts at 360 - 300 / 2 = 210 and at 100 + 10 of padding = 110, and its width of 0
	// is stretched to the list's 300.
	EXPECT_EQ(adder.added->ScreenRect(), (Rect{210, 110, 300, 40}));
}
