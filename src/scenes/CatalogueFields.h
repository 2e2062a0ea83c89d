#pragma once

#include "events/EnumNames.h"

#include "platform/design/DesignNode.h"

#include <string>

// Fields the catalogues of events and happenings read alike: a text in both
// languages and a value named by one of an enumeration's names.
namespace CatalogueFields {

// {"pt": ..., "en": ...}, neither missing nor empty.
inline void ReadTexts(const platform::DesignNode &node, std::string &portuguese, std::string &english)
{
	if(!node.ExpectObject())
		return;
	node.Require({"pt", "en"});
	for(const platform::DesignNode &language : node) {
		std::string *target = language.Key() == "pt" ? &portuguese : language.Key() == "en" ? &english : nullptr;
		if(!target)
			language.ReportUnknown();
		else if(auto text = language.Text(); text.empty())
			language.Report("must not be empty");
		else
			*target = text;
	}
}

template <class Enum, std::size_t Count>
Enum ReadEnum(const platform::DesignNode &node, const EnumNames<Enum, Count> &names, Enum fallback)
{
	if(node.IsText())
		if(auto value = names.FromName(node.Text()))
			return *value;
	std::string allowed;
	for(auto name : names.All())
		allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
	node.Report("must be one of " + allowed);
	return fallback;
}

} // namespace CatalogueFields
