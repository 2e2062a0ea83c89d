#pragma once

#include "platform/Hook.h"

#include <utility>

namespace platform {

// Raises one hook alone, as its owner would: a test runs one step of a
// pipeline by itself (the day end's OnDayEnd without the battles after it).
// Game code never has this; there only the owner raises.
struct HookDriver {
	template <class Owner, class... Args, class... Given>
	static void Raise(const Hook<Owner, void(Args...)> &hook, Given &&...args)
	{
		hook.Raise(std::forward<Given>(args)...);
	}
};

} // namespace platform

template <class Hook, class... Given>
void Raise(const Hook &hook, Given &&...args)
{
	platform::HookDriver::Raise(hook, std::forward<Given>(args)...);
}
