#include "map/LineManager.h"

#include "map/Line.h"
#include "map/Property.h"

#include "platform/GameObject.h"

void LineManager::UpdateRelatedLines(const Property &property)
{
	if(!IndexCurrent())
		RebuildIndex();
	auto found = linesOf.find(&property);
	if(found == linesOf.end())
		return;
	for(const auto &line : found->second)
		if(line)
			line->UpdateLineColor();
}

bool LineManager::IndexCurrent() const
{
	// Lines are made with the map and only ever removed, so a change in the
	// number of line objects is every change there is.
	return indexed && indexedChildren == gameObject().Children().size();
}

void LineManager::RebuildIndex()
{
	lines.clear();
	linesOf.clear();
	for(Line *line : gameObject().GetComponentsInChildren<Line>()) {
		lines.emplace_back(line);
		for(const Property *end : {line->start.Get(), line->end.Get()})
			if(end)
				linesOf[end].emplace_back(line);
	}
	indexedChildren = gameObject().Children().size();
	indexed = true;
}
