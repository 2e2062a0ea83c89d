#pragma once

#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "scenes/GameContent.h"
#include "ui/WidgetTable.h"

#include "platform/Scene.h"


class GameManager;

// Gives the GameManager the templates of the happening window and of its
// answers' rows, built from the loaded layouts content/ui/happening-window.json
// and content/ui/happening-answer.json and the texts. Their widgets are
// those of WindowWidgets and AnswerWidgets, which the content check walks
// too; the answer's row is its own button.
class HappeningWindowTemplates {
public:
	static constexpr const char *WindowFile = "happening-window.json";
	static constexpr const char *AnswerFile = "happening-answer.json";
	// The list the answers' rows go into.
	static constexpr const char *Answers = "answers";
	static const WidgetTable<HappeningWindow> WindowWidgets;
	static const WidgetTable<HappeningWindowAnswer> AnswerWidgets;

	static void Install(GameManager &game, const GameContent &content);
};
