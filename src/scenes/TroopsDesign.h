#pragma once

#include "warfare/ArrowTemplate.h"

#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <cstdint>
#include <vector>

// Everything of content/warfare/troops.json: the look of the troop-order
// arrows, the dice of the battles and the send-troops dialog's steps.
struct TroopsDesign {
	ArrowTemplate::Look arrow;
	std::int32_t minDice = 1;
	std::int32_t maxDice = 6;
	float fadeDuration = 0.3f;
	std::vector<std::int32_t> steps{-10, -1, 1, 10};

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
