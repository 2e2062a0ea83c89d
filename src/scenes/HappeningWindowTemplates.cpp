/*
 * Prepares two templates that the GameManager holds: a name and a function that fills an empty
 * object with widgets, a component and its bindings. Install only copies the layouts and texts;
 * the building happens when a template is used. A window gives its answersRoot, the place for rows
 * made from the second template.
 */
#include "scenes/HappeningWindowTemplates.h"

#include "core/GameManager.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"

#include <memory>

using enum WidgetNeed;

const WidgetTable<HappeningWindow> HappeningWindowTemplates::WindowWidgets = {
	{"title", &HappeningWindow::title, Required},
	{"description", &HappeningWindow::description, Required},
	{Answers, WidgetKind::Object, Required},
};

const WidgetTable<HappeningWindowAnswer> HappeningWindowTemplates::AnswerWidgets = {
	{"label", &HappeningWindowAnswer::description, Required},
	{"outcome", &HappeningWindowAnswer::outcome, Required},
};

void HappeningWindowTemplates::Install(GameManager &game, const GameContent &content)
{
	// The functions below share ownership of these copies, so they can run after `content` is
	// gone.
	auto window = std::make_shared<UiLayout>(content.Layout(WindowFile));
	// Transparent at first whatever the layout says: the window fades itself in.
	window->root.groupAlpha = 0.0f;
	auto answer = std::make_shared<UiLayout>(content.Layout(AnswerFile));
	auto texts = std::make_shared<TextCatalog>(content.texts);

	game.happeningWindowTemplate = {"HappeningWindow", [window, texts](platform::GameObject &root) {
		window->Build(root, *texts);
		auto &component = root.AddComponent<HappeningWindow>();
		WindowWidgets.Bind(component, root);
		// Without the setting the component keeps its own appearTime.
		if(auto time = window->Setting("appearTime"))
			component.appearTime = *time;
		component.answersRoot = window->ListRows(root, Answers);
	}};
	game.happeningAnswerTemplate = {"HappeningWindowAnswer", [answer, texts](platform::GameObject &root) {
		answer->Build(root, *texts);
		auto &row = root.AddComponent<HappeningWindowAnswer>();
		AnswerWidgets.Bind(row, root);
		// A key that the texts lack leaves the row's built-in words in place.
		for(auto [entry, key] : {std::pair{&row.outcomeWords, "happening.outcome"}, std::pair{&row.dayWord, "happening.day"},
				std::pair{&row.daysWord, "happening.days"}})
			if(const auto *found = texts->Find(key))
				*entry = *found;
		const char *intensities[] = {"happening.intensity.light", "happening.intensity.medium", "happening.intensity.heavy"};
		// The loop runs over the row's words, so the array above needs at least as many keys, in
		// the same order.
		for(std::size_t i = 0; i < row.intensityWords.size(); ++i)
			if(const auto *found = texts->Find(intensities[i]))
				row.intensityWords[i] = *found;
		// Only the row's root is searched; a button deeper in the layout is not found.
		if(auto *button = root.GetComponent<platform::Button>())
			button->onClick.Subscribe<&HappeningWindowAnswer::ActivateEvent>(&row);
		else
			platform::Log::Warning("happening-answer.json: the row is no button; it cannot be chosen.");
	}};
}
