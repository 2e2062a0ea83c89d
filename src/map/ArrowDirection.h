#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"

// One arrow-direction marker of a property: a point placed between the
// property and one neighbour, toward which the troop-order arrow points.
struct ArrowDirection {
	platform::Ref<platform::GameObject> transform;
	platform::Ref<platform::GameObject> destination;
};
