#pragma once

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <cstdint>
#include <string>
#include <vector>

// The strip of sections of the game screen and its tab bar
// (content/ui/sections.json), left to right.
struct SectionsDesign {
	enum class Kind { Property, Map, Event, History, Soldier };
	struct Section {
		Kind kind = Kind::Map;
		std::string name;
		std::string icon;
		std::string page;
		// The soldier section's edit bar and switch.
		std::string bar = "ui/sections/soldier-bar.svg";
		std::string switchPicture = "ui/sections/switch.svg";
		std::string switchIcon = "ui/sections/switch-icon.svg";
		float editButtonsFadeTime = 0.3f;
		platform::Color editEnabledColor{0, 1, 0, 1};
		platform::Color editDisabledColor{1, 0, 0, 1};
	};

	static const char *KindName(Kind kind);

	std::int32_t currentSection = 1;
	float mouseMinOffset = 1;
	float timeMin = 0.25f;
	float top = 170;
	float tabHeight = 120;
	std::string tabBar = "ui/sections/tab-bar.svg";
	std::string tabOn = "ui/sections/tab-on.svg";
	std::string tabOff = "ui/sections/tab-off.svg";
	std::string page = "ui/sections/page.svg";
	std::vector<Section> sections;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
	// The five sections in their usual order, when the file lists none.
	void UseDefaultSections();
};
