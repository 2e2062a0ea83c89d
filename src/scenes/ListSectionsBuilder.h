#pragma once

#include "scenes/GameContent.h"
#include "ui/Section.h"

#include "platform/GameObject.h"

#include <string>

// Fills the pages of the list sections from the loaded content: the list's
// layout (content/ui/<kind>-list.json, with a "rows" list that scrolls),
// its row templates (event-row.json, history-row.json and
// date-row.json, property-box.json) and, for the history, its moments
// (content/history/moments.json). Widgets are bound by name; a name a
// layout lacks is logged and the row goes without it.
class ListSectionsBuilder {
public:
	// The section of that kind ("event", "history" or "property") on its
	// page; none for another kind.
	static Section *Build(platform::GameObject &page, const std::string &kind, const GameContent &content);
};
