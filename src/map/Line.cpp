#include "map/Line.h"

#include "map/LineManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/GameObject.h"

#include <algorithm>

void Line::Start()
{
	for(auto *object = &gameObject(); object; object = object->Parent())
		if(auto *manager = object->GetComponent<LineManager>()) {
			manager->Join(*this);
			break;
		}
	UpdateLineColor();
}

void Line::UpdateLineColor()
{
	// The renderer lives on the line's own object and stays with it: look it
	// up once, not on every recolour of a battle's lines.
	auto *renderer = sr.Get();
	if(!renderer) {
		sr = gameObject().GetComponent<platform::SpriteRenderer>();
		renderer = sr.Get();
	}
	if(!renderer)
		return;
	auto &registry = PropertyManager::Instance();
	const Property *from = start.Get(), *to = end.Get();
	bool bothHeld = from && to && from->dominated && to->dominated;
	renderer->color = bothHeld ? registry.DominatedLine : registry.NotDominatedLine;
}

namespace {

void RemoveOnce(std::vector<platform::Ref<Property>> &neighbours, const Property *which)
{
	auto found = std::find_if(neighbours.begin(), neighbours.end(),
		[which](const platform::Ref<Property> &neighbour) { return neighbour.Get() == which; });
	if(found != neighbours.end())
		neighbours.erase(found);
}

} // namespace

void Line::OnDestroy()
{
	// When the scene unloads the ends may already be gone; nothing to undo then.
	if(start && end) {
		RemoveOnce(start->Neighbors, end.Get());
		RemoveOnce(end->Neighbors, start.Get());
	}
}
