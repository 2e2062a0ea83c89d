// The bare idle program that scripts/idle measures the paused game against:
// an SDL window of the game's size that draws one frame and then, sixty
// times a second, only takes its events, for the seconds given (default 20).

#include "platform/Math.h"
#include "platform/sdl/BareRenderLoop.h"
#include "platform/sdl/FontLocator.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
	double seconds = argc > 1 ? std::atof(argv[1]) : 20;
	auto font = platform::FontLocator::Find({});
	platform::BareRenderLoop bare(720, 1280, font.value_or(""), platform::Color{0.1f, 0.12f, 0.16f, 1}, {}, {});
	if(!bare.Ready())
		return 1;
	bare.Frame(0);
	using Clock = std::chrono::steady_clock;
	auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
	auto next = Clock::now();
	while(Clock::now() < end) {
		bare.DrainEvents();
		next += std::chrono::microseconds(16667);
		std::this_thread::sleep_until(next);
	}
	return 0;
}
