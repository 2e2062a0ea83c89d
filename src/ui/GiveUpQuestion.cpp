/*
 * Decides whether giving up a property needs the player's consent, and either runs the callback at
 * once or hands it to the confirmation window.
 */
#include "ui/GiveUpQuestion.h"

#include "events/DefeatConditionManager.h"
#include "map/Property.h"
#include "ui/Questions.h"

#include "platform/Log.h"

// A property that cannot be given up asks nothing: the give-up refuses it.
bool GiveUpQuestion::Needed(const Property &property)
{
	return property.dominated && property.canBeAbandonedOrLostInBattle && DefeatConditionManager::LossEndsGame(property);
}

void GiveUpQuestion::AskThen(Property &property, std::function<void()> giveUp)
{
	if(!Needed(property)) {
		giveUp();
		return;
	}
	auto *window = ConfirmationWindow::InScene(property.engine());
	if(!window) {
		platform::Log::Warning("GiveUpQuestion: the scene has no confirmation window; the castle is given up unasked.");
		giveUp();
		return;
	}
	// The callback outlives this call, so whatever it captures must still be valid when the player
	// answers.
	window->Ask(Questions::GiveUpMainProperty, {{"property", {property.portugueseTitle, property.englishTitle}}},
		std::move(giveUp));
}
