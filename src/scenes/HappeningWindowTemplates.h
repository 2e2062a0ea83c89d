#pragma once

#include "platform/Scene.h"

#include <filesystem>

class GameManager;

// Gives the GameManager the templates of the happening window and of its
// answers' rows, built from content/ui/happening-window.json and
// content/ui/happening-answer.json.
class HappeningWindowTemplates {
public:
	static void Install(GameManager &game, const std::filesystem::path &contentFolder);
};
