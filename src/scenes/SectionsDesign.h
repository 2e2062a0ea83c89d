#pragma once

#include "ui/UiLayout.h"

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <cstdint>
#include <string>
#include <vector>

// The strip of sections of the game screen and its tab bar
// (content/ui/sections.json), left to right: which sections there are, with
// their tab icons, and the layout their widgets are built from.
struct SectionsDesign {
	enum class Kind { Property, Map, Event, History, Soldier };
	struct Section {
		Kind kind = Kind::Map;
		std::string name;
		std::string icon;
		// A list page's picture; empty keeps the layout's.
		std::string page;
		float editButtonsFadeTime = 0.3f;
	};

	static const char *KindName(Kind kind);

	std::int32_t currentSection = 1;
	float mouseMinOffset = 1;
	float timeMin = 0.25f;
	std::vector<Section> sections;
	// The strip (its root) and the templates "page", "listPage", "Tabs" (a
	// repeated row of tabs with an "on" look) and "Edit bar" (the soldier
	// page's bar, whose "Edit switch" has "on" and "off" looks).
	UiLayout layout;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
	// The five sections in their usual order, when the file lists none.
	void UseDefaultSections();
};
