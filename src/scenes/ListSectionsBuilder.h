#pragma once

#include "scenes/GameContent.h"
#include "ui/DateBox.h"
#include "ui/EventBox.h"
#include "ui/EventPanel.h"
#include "ui/PropertyBox.h"
#include "ui/Section.h"
#include "ui/TextBox.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"

#include <string>

// Fills the pages of the list sections from the loaded content: the list's
// layout (content/ui/<kind>-list.json, with a "rows" list that scrolls),
// its row templates (event-row.json, history-row.json and
// date-row.json, property-box.json) and, for the history, its moments
// (content/history/moments.json). Widgets are bound by name from the
// tables below, which the content check walks (Check); a row goes without a
// widget its layout lacks.
class ListSectionsBuilder {
public:
	// The list of each list layout, which its rows go into.
	static constexpr const char *Rows = "rows";
	struct List {};
	static const WidgetTable<List> ListWidgets;
	static const WidgetTable<EventPanel> EventListWidgets;
	static const WidgetTable<EventBox> EventRowWidgets;
	// An event row's figure slot: "<figure>Effect" with its "<figure>Figure",
	// for each figure in the order of KEvent::Effect::Figure.
	static constexpr const char *SlotFigures[] = {"gold", "building", "food", "population", "happiness"};
	static WidgetTable<EventBox::Slot> SlotWidgets(const std::string &figure);
	static const WidgetTable<TextBox> HistoryRowWidgets;
	static const WidgetTable<DateBox> DateRowWidgets;
	static const WidgetTable<PropertyBox> PropertyBoxWidgets;

	// Reports each widget the tables need and the list layouts lack.
	static void Check(const GameContent &content, platform::DesignReport &report);

	// The section of that kind ("event", "history" or "property") on its
	// page; none for another kind.
	static Section *Build(platform::GameObject &page, const std::string &kind, const GameContent &content);
};
