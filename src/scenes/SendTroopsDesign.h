#pragma once

#include "ui/UiLayout.h"

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <string>

// The send-troops dialog's look (content/ui/send-troops.json): its widget
// tree and the look of the step buttons made from troops.json's steps.
struct SendTroopsDesign {
	struct StepButtons {
		std::string minusPicture = "ui/send-troops/step-minus.svg";
		std::string plusPicture = "ui/send-troops/step-plus.svg";
		platform::Vector2 size{132, 96};
		float gap = 24;
		float fontSize = 46;
		platform::Color minusColor{0.51f, 0.16f, 0.11f, 1};
		platform::Color plusColor{0.18f, 0.48f, 0.16f, 1};
	};

	StepButtons stepButtons;
	UiLayout layout;
	bool hasLayout = false;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
