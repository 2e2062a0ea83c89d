#pragma once

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <cstddef>

// The rows of a list section: made from a row template under the list's
// container, and all destroyed when the list is rebuilt. Destroying is
// deferred to the frame's end, so a rebuild may run from a row's own
// handler; a row on its way out is switched off at once, so it is neither
// laid out nor counted. Rows are never switched off otherwise.
class ListRows {
public:
	// Destroys every row under `container`, from the last to the first.
	static void DeleteAll(platform::GameObject *container);
	static std::size_t Count(const platform::GameObject &container);

	// A new row under `container` and its T; none (logged) when the template
	// does not give one.
	template <class T>
	static T *Make(const platform::Template &from, platform::GameObject &container)
	{
		if(!from.build) {
			platform::Log::Warning(container.Name() + ": there is no row template; the list stays empty.");
			return nullptr;
		}
		auto &row = container.engine().Instantiate(from, &container);
		auto *box = row.GetComponent<T>();
		if(!box)
			platform::Log::Warning(container.Name() + ": the row template '" + from.name + "' lacks its box.");
		return box;
	}
};
