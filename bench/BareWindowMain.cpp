// The bare SDL program that scripts/bench measures the game against, as
// whole processes: it opens a window of the size given, rasterises the
// pictures and renders the labels that fb_first_frame_list wrote (those of
// the game's first frame, at the sizes it shows them), presents one frame,
// and then, as asked:
//   --start-times FILE  writes the time of that frame (CLOCK_MONOTONIC
//                       seconds, as the game's --start-times) and stops
//   --redraw N          draws N more frames, shifted a pixel back and forth,
//                       at 60 a second (as the game's frames over a pinch)
//   --idle SECONDS      only takes its events, 60 times a second (as a
//                       game whose frames show nothing new)
// Usage: fb_bare_window WIDTH HEIGHT LIST.json [option]

#include "platform/sdl/BareRenderLoop.h"
#include "platform/sdl/FontLocator.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

platform::Color Colour(const nlohmann::json &value)
{
	return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

// Runs `each` sixty times a second for `frames` frames.
template <class Each>
void AtSixty(long frames, Each each)
{
	auto next = Clock::now();
	for(long i = 0; i < frames; ++i) {
		each(i);
		next += std::chrono::microseconds(16667);
		std::this_thread::sleep_until(next);
	}
}

} // namespace

int main(int argc, char **argv)
{
	if(argc != 4 && argc != 6) {
		std::cerr << "usage: fb_bare_window WIDTH HEIGHT LIST.json [--start-times FILE | --redraw N | --idle SECONDS]\n";
		return 2;
	}
	nlohmann::json list = nlohmann::json::parse(std::ifstream(argv[3]));
	std::vector<platform::BareRenderLoop::Picture> pictures;
	for(const auto &picture : list.value("pictures", nlohmann::json::array()))
		pictures.push_back({picture["file"].get<std::string>(), picture["raster"][0].get<int>(),
			picture["raster"][1].get<int>(),
			{picture["rect"][0].get<float>(), picture["rect"][1].get<float>(), picture["rect"][2].get<float>(),
				picture["rect"][3].get<float>()},
			Colour(picture["colour"]), picture["world"].get<bool>()});
	std::vector<platform::BareRenderLoop::Label> labels;
	for(const auto &label : list.value("labels", nlohmann::json::array()))
		labels.push_back({label["text"].get<std::string>(), label["pixelSize"].get<int>(),
			{label["centre"][0].get<float>(), label["centre"][1].get<float>()}, Colour(label["colour"]),
			label["world"].get<bool>()});
	auto font = platform::FontLocator::Find({});
	platform::BareRenderLoop bare(std::atoi(argv[1]), std::atoi(argv[2]), font.value_or(""), Colour(list["background"]),
		pictures, labels);
	if(!bare.Ready())
		return 1;
	bare.Frame(0);
	std::string option = argc == 6 ? argv[4] : "";
	if(option == "--start-times") {
		double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
		std::ofstream(argv[5]) << std::fixed << std::setprecision(6) << "first " << now << "\nwhole " << now << "\n";
	}
	else if(option == "--redraw")
		AtSixty(std::atol(argv[5]), [&](long i) { bare.Frame(static_cast<float>(i % 2)); });
	else if(option == "--idle")
		AtSixty(std::lround(std::atof(argv[5]) * 60), [&](long) { bare.DrainEvents(); });
	return 0;
}
