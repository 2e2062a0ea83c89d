/*
 * Reads the sections file key by key, keeping the defaults for absent keys and reporting unknown
 * ones. What depends on the whole list waits until the loop is over: the default sections, the
 * range of the starting section, the names and icons made from each kind, and the check on the
 * soldier section's place.
 */
#include "scenes/SectionsDesign.h"

using platform::DesignNode;

namespace {

constexpr std::int32_t SoldierIndex = 4;

SectionsDesign::Section ReadSection(const DesignNode &data, platform::DesignReferences &names)
{
	SectionsDesign::Section section;
	// A section that is not an object is still returned, as a default map section, so the entries
	// after it keep their index.
	if(!data.ExpectObject())
		return section;
	data.Require({"kind"});
	for(const DesignNode &child : data) {
		const auto &key = child.Key();
		// The words must stand in the order of the Kind enumerators, because the result is cast
		// straight to Kind.
		if(key == "kind")
			section.kind = static_cast<SectionsDesign::Kind>(
				child.OneOf({"property", "map", "event", "history", "soldier"}, 1));
		else if(key == "name")
			section.name = child.Name();
		else if(key == "icon")
			section.icon = names.Name(child, "picture");
		else if(key == "page")
			section.page = names.Name(child, "picture");
		else if(key == "editButtonsFadeTime")
			section.editButtonsFadeTime = child.Duration(10, section.editButtonsFadeTime);
		else
			child.ReportUnknown();
	}
	return section;
}

} // namespace

const char *SectionsDesign::KindName(Kind kind)
{
	switch(kind) {
	case Kind::Property: return "property";
	case Kind::Map: return "map";
	case Kind::Event: return "event";
	case Kind::History: return "history";
	case Kind::Soldier: return "soldier";
	}
	return "map";
}

void SectionsDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	file.Require({"layout"});
	// Kept as a node until the sections are counted, since the file may give this key before
	// "sections".
	std::optional<DesignNode> current;
	for(const DesignNode &child : file) {
		const auto &key = child.Key();
		if(key == "currentSection")
			current = child;
		else if(key == "mouseMinOffset")
			mouseMinOffset = child.Float(0, 100, mouseMinOffset);
		else if(key == "timeMin")
			timeMin = child.Duration(10, timeMin);
		else if(key == "layout") {
			if(child.ExpectObject())
				layout = UiLayout::Read(child, names);
		}
		else if(key == "sections") {
			if(child.ExpectList())
				for(const DesignNode &section : child)
					sections.push_back(ReadSection(section, names));
		}
		else
			child.ReportUnknown();
	}
	// Also keeps the upper bound below from becoming -1; the five defaults allow 0 to 4.
	if(sections.empty())
		UseDefaultSections();
	if(current)
		currentSection = current->Int(0, static_cast<std::int32_t>(sections.size()) - 1, currentSection);
	// An event section with neither gets the name "event section" and the icon
	// "ui/sections/icon-event.svg".
	for(auto &section : sections) {
		if(section.name.empty())
			section.name = std::string(KindName(section.kind)) + " section";
		if(section.icon.empty())
			section.icon = std::string("ui/sections/icon-") + KindName(section.kind) + ".svg";
	}
	// A tap on a property looks for the soldier panel at this index.
	if(sections.size() <= static_cast<std::size_t>(SoldierIndex)
		|| sections[static_cast<std::size_t>(SoldierIndex)].kind != Kind::Soldier)
		file.ReportAt("sections[4]", "must be the soldier section: a tap on a property looks for it there");
}

void SectionsDesign::UseDefaultSections()
{
	sections.clear();
	for(Kind kind : {Kind::Property, Kind::Map, Kind::Event, Kind::History, Kind::Soldier}) {
		Section section;
		section.kind = kind;
		sections.push_back(section);
	}
}
