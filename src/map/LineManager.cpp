#include "map/LineManager.h"

#include "map/Line.h"
#include "map/Property.h"

void LineManager::UpdateRelatedLines(const Property &property)
{
	lines.clear();
	for(Line *line : gameObject().GetComponentsInChildren<Line>())
		lines.emplace_back(line);
	for(const auto &line : lines)
		if(line && (line->start.Get() == &property || line->end.Get() == &property))
			line->UpdateLineColor();
}
