#pragma once

#include "scenes/GameContent.h"

#include "platform/Scene.h"


class GameManager;

// Gives the GameManager the templates of the happening window and of its
// answers' rows, built from the loaded layouts content/ui/happening-window.json
// and content/ui/happening-answer.json and the texts.
class HappeningWindowTemplates {
public:
	static void Install(GameManager &game, const GameContent &content);
};
