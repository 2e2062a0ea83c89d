#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <unordered_map>
#include <vector>

class Line;
class Property;

// The parent of every line object; recolours the lines of a property when
// that property changes holder or is redrawn.
//
// The lines of each property are indexed, so that a kingdom's fall, which
// recolours the lines of every property it had, costs each property only its
// own lines, not a walk of the whole map. The index is rebuilt whenever the
// number of line objects below has changed since it was made.
class LineManager : public platform::Component {
public:
	void UpdateRelatedLines(const Property &property);

	std::vector<platform::Ref<Line>> lines;

private:
	void RebuildIndex();
	bool IndexCurrent() const;

	std::unordered_map<const Property *, std::vector<platform::Ref<Line>>> linesOf;
	std::size_t indexedChildren = 0;
	bool indexed = false;
};
