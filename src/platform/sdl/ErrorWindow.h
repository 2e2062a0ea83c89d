#pragma once

#include <string>

namespace platform {

// A plain error window with one button, for a failure that stops the game
// before its own screens exist. False when no window can be shown (no
// display); the caller has logged the failure already.
class ErrorWindow {
public:
	static bool Show(const std::string &title, const std::string &message);
};

} // namespace platform
