#pragma once

#include "core/Kingdom.h"
#include "platform/Singleton.h"

#include "platform/GameObject.h"
#include "platform/Object.h"

#include <optional>
#include <vector>

class Property;

// Gives the player one of the five kingdoms at random for a new game,
// remembers it for the rest of the game, and centres the camera over the
// player's properties when the scene starts.
class StartingKingdomController : public platform::Singleton<StartingKingdomController> {
public:
	void Start() override;

	Kingdom PlayerKingdom() const { return kingdom; }
	void SetPlayerKingdom(Kingdom newKingdom) { kingdom = newKingdom; }

	// Called by the scene builder at creation, before anything starts, and
	// only for a new game: replaces every property's holder flag. A kingdom
	// asked for (a run's option) takes the place of the one drawn.
	void DefinePlayerKingdom(std::optional<Kingdom> asked = std::nullopt);
	// Puts the average position of the player's properties in the middle of
	// the part of the screen that the bars leave free. A kingdom without properties has no average: the camera
	// then stays where it is.
	void SetUpCameraPosition();
	std::vector<platform::Ref<Property>> GetKingdomProperties(Kingdom kingdom) const;

	platform::Ref<platform::GameObject> mainCamera;

private:
	Kingdom kingdom = Kingdom::Blue;
};
