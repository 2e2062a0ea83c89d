#pragma once

#include <cstdint>

namespace platform {

// Rises whenever a field the drawing reads takes a new value (see Watched),
// in whatever object: a frame that finds it where the last one left it has
// nothing new to draw from those fields. The scene is written on the main
// thread only, so a plain counter does.
class DrawVersion {
public:
	static std::uint64_t Current() { return value; }
	static void Raise() { ++value; }

private:
	static inline std::uint64_t value = 0;
};

} // namespace platform
