#pragma once

#include "ui/UiLayout.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"
#include "platform/design/DesignReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tutorial's screens (content/ui/tutorial.json): the prompt's layout,
// the page layouts (a full page, and a card low on the screen for the pages
// that show a section or point at a control behind them) and the pages in
// order. Screen 0 is the
// prompt; page i is screen i + 1.
struct TutorialDesign {
	struct Page {
		std::string title; // text keys
		std::string body;
		std::string picture; // under assets/; empty: none
		// The section brought into view before the page shows.
		std::optional<std::int32_t> section;
		// What the page points at on the real screen behind it: a widget of
		// the game screen by name, or the player's castle on the map.
		std::string pointWidget;
		bool pointCastle = false;
		bool Points() const { return !pointWidget.empty() || pointCastle; }
		std::string path; // for reports: pages[i]
	};

	float fadeDuration = 0.1f;
	float sectionStepWait = 0.4f;
	UiLayout prompt;
	UiLayout page;
	UiLayout sectionPage;
	std::vector<Page> pages;

	static constexpr const char *File = "ui/tutorial.json";

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
	// Phase two: every section a page brings into view is on the strip.
	void CheckSections(std::size_t sectionCount, platform::DesignReport &report) const;
	std::size_t ScreenCount() const { return pages.size() + 1; }
};
