#include "map/NumSoldiersTextController.h"

#include <string>

platform::Text *NumSoldiersTextController::TextComponent()
{
	if(!textComponent)
		textComponent = gameObject().GetComponentInChildren<platform::Text>(true);
	return textComponent.Get();
}

void NumSoldiersTextController::UpdateText(int num)
{
	if(auto *text = TextComponent())
		text->text = std::to_string(num);
}

void NumSoldiersTextController::SetColor(bool isEnemy)
{
	if(auto *text = TextComponent())
		text->color = isEnemy ? EnemyTextColor : AllyTextColor;
}
