#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <optional>

// The soldier-count label that stands on every property. Its text is the
// first Text on the label's object or below it, so a template may place the
// number beside the picture rather than over it.
class NumSoldiersTextController : public platform::Component {
public:
	void UpdateText(int num);
	void SetColor(bool isEnemy);

	platform::Ref<platform::GameObject> Owner;
	platform::Color AllyTextColor{1, 1, 1, 1};
	platform::Color EnemyTextColor{1, 0.85f, 0.8f, 1};

private:
	platform::Text *TextComponent(); // looked up on first use, then remembered
	platform::Ref<platform::Text> textComponent;
	// What the text shows, so that an unchanged count leaves it alone: every
	// property refreshes its label twice per day end, most often to no change.
	std::optional<int> shownNumber;
	std::optional<bool> shownAsEnemy;
};
