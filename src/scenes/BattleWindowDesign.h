#pragma once

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"
#include "platform/ui/Rect.h"

#include <map>
#include <string>

// The battle window's look (content/warfare/battle-window.json): its canvas
// order, the time each side's number takes to appear, colours, pictures by
// role and boxes by role. A box is [centre x, centre y, width, height] in
// reference pixels from its parent's centre.
struct BattleWindowDesign {
	int sortingOrder = 50;
	float timeToShowPlayerBattlePoints = 0.3f;
	float timeToShowEnemyBattlePoints = 0.3f;
	platform::Color backdropColor{0.03f, 0.02f, 0.05f, 0.5f};
	platform::Color numberColor{1, 0.93f, 0.74f, 1};
	float numberFontSize = 64;
	platform::Color loseTint{0.42f, 0.38f, 0.40f, 1};
	float swordsApart = 100;
	// The loser's side is tinted by dimTint, the winner's lit to lightAlpha.
	platform::Color dimTint{0.4f, 0.4f, 0.45f, 1};
	float lightAlpha = 0.85f;
	std::map<std::string, std::string> pictures;
	std::map<std::string, platform::Rect> boxes;

	// The picture of a role, or the shipped art's when the file gives none.
	std::string Picture(const std::string &role) const;
	platform::Rect Box(const std::string &role) const;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
