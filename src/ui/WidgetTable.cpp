/*
 * Checks that a layout has the widgets a screen expects, working on the nodes alone, before any
 * object is needed. CheckWidget finds the node, Carries tests what it holds, and KindName words
 * the report.
 */
#include "ui/WidgetTable.h"

namespace {

const char *KindName(WidgetKind kind)
{
	switch(kind) {
	case WidgetKind::Text:
		return "a text";
	case WidgetKind::Image:
		return "a picture";
	case WidgetKind::Button:
		return "a button";
	case WidgetKind::Rect:
		return "a rectangle";
	case WidgetKind::Object:
		break;
	}
	return "an object";
}

// Any node will do as an Object.
bool Carries(const UiLayout::Node &node, WidgetKind kind)
{
	switch(kind) {
	case WidgetKind::Text:
		return node.text.has_value();
	case WidgetKind::Image:
		return node.image.has_value();
	case WidgetKind::Button:
		return node.button;
	case WidgetKind::Rect:
		return node.hasRect;
	case WidgetKind::Object:
		break;
	}
	return true;
}

} // namespace

void CheckWidget(const UiLayout &layout, const std::string &name, WidgetKind kind, bool tapped, WidgetNeed need,
	const std::string &file, const std::string &rootPath, platform::DesignReport &report)
{
	// Widgets inside templates and repeated items count as present too.
	const auto *node = layout.FindNode(name);
	if(!node) {
		if(need == WidgetNeed::Required)
			report.Add(file, rootPath, "there is no widget named '" + name
				+ "', which the screen needs; it goes without it");
		return;
	}
	// A tapped widget must be a button besides its own kind; otherwise the same kind is simply
	// tested twice. Only the first failure is reported.
	for(WidgetKind needed : {kind, tapped ? WidgetKind::Button : kind})
		if(!Carries(*node, needed)) {
			report.Add(file, rootPath, "the widget '" + name + "' is not " + KindName(needed)
				+ ", which the screen needs it to be; it goes without it");
			return;
		}
}
