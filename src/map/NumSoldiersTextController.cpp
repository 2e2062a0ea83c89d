/*
 * Writes a soldier count and a side's colour to a text, skipping values it already shows.
 */
#include "map/NumSoldiersTextController.h"

#include <string>

platform::Text *NumSoldiersTextController::TextComponent()
{
	if(auto *text = textComponent.Get())
		return text;
	textComponent = gameObject().GetComponentInChildren<platform::Text>(true);
	shownNumber.reset();
	shownAsEnemy.reset();
	return textComponent.Get();
}

void NumSoldiersTextController::UpdateText(int num)
{
	if(shownNumber == num)
		return;
	if(auto *text = TextComponent()) {
		text->text = std::to_string(num);
		// Remembered only after a real write: while no text is found, the next call tries again.
		shownNumber = num;
	}
}

void NumSoldiersTextController::SetColor(bool isEnemy)
{
	if(shownAsEnemy == isEnemy)
		return;
	if(auto *text = TextComponent()) {
		text->color = isEnemy ? EnemyTextColor : AllyTextColor;
		shownAsEnemy = isEnemy;
	}
}
