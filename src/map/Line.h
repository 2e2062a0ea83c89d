#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/SpriteRenderer.h"

class Property;

// The drawn line between two neighbouring properties (a picture stretched
// between them). Shown in the registry's DominatedLine colour when the
// player holds both ends, NotDominatedLine otherwise. When it starts it joins
// the LineManager above it, which recolours it through its ends. Destroying
// a line ends the neighbourhood it stands for.
class Line : public platform::Component {
public:
	void Start() override;
	void OnDestroy() override;

	void UpdateLineColor();

	platform::Ref<Property> start;
	platform::Ref<Property> end;

private:
	platform::Ref<platform::SpriteRenderer> sr;
};
