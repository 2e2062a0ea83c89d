#pragma once

#include "ui/UiLayout.h"

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <string>

// The send-troops dialog's look (content/ui/send-troops.json): its widget
// tree and the look of the step buttons made from troops.json's steps.
struct SendTroopsDesign {
	UiLayout layout;
	bool hasLayout = false;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
