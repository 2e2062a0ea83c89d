#pragma once

#include "scenes/GameContent.h"

#include "platform/design/DesignReport.h"

// Walks every screen builder's widget tables over the layouts they bind,
// reporting each widget a builder needs and its layout lacks or has of
// another kind, with the file and the widget's name.
void CheckScreens(const GameContent &content, platform::DesignReport &report);
