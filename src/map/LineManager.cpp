/*
 * Files each joining line under both its end properties, so that recolouring one property's lines
 * is a single lookup and a short walk.
 */
#include "map/LineManager.h"

#include "map/Line.h"
#include "map/Property.h"

#include <algorithm>

void LineManager::Join(Line &line)
{
	lines.emplace_back(&line);
	for(const Property *end : {line.start.Get(), line.end.Get()})
		if(end)
			linesOf[end].emplace_back(&line);
}

void LineManager::UpdateRelatedLines(const Property &property)
{
	auto found = linesOf.find(&property);
	if(found == linesOf.end())
		return;
	auto &related = found->second;
	// References to destroyed lines must go before the loop dereferences them.
	std::erase_if(related, [](const platform::Ref<Line> &line) { return !line; });
	for(const auto &line : related)
		line->UpdateLineColor();
}
