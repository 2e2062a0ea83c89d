#pragma once

#include "ui/UiLayout.h"

#include "platform/Math.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <map>
#include <string>

// The battle window's design (content/warfare/battle-window.json): its canvas
// order, the time each side's number takes to appear, the kingdoms' flags,
// the winner's light and the loser's tint, and the layout its widgets and
// the swords' clips are built from.
struct BattleWindowDesign {
	int sortingOrder = 50;
	float timeToShowPlayerBattlePoints = 0.3f;
	float timeToShowEnemyBattlePoints = 0.3f;
	// The loser's side is tinted by dimTint, the winner's lit to lightAlpha.
	platform::Color dimTint{0.4f, 0.4f, 0.45f, 1};
	float lightAlpha = 0.85f;
	// "blueFlag", "redFlag", "purpleFlag", "greenFlag", "orangeFlag".
	std::map<std::string, std::string> flags;
	UiLayout layout;

	// The flag of a kingdom by its key, or the shipped art's when the file gives none.
	std::string Flag(const std::string &key) const;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);
};
