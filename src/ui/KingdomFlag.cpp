/*
 * Polls the player's kingdom and repaints the cloth and emblem when it differs from the one last
 * shown.
 */
#include "ui/KingdomFlag.h"

#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"

void KingdomFlag::Update()
{
	if(!starting)
		starting = engine().FindObjectOfType<StartingKingdomController>();
	// An empty shown differs from every kingdom, so the first frame with a controller draws.
	if(starting && shown != starting->PlayerKingdom())
		Show(starting->PlayerKingdom());
}

void KingdomFlag::Show(Kingdom kingdom)
{
	shown = kingdom;
	auto *properties = engine().FindObjectOfType<PropertyManager>();
	if(!properties)
		return;
	if(const auto *colour = properties->OutlineOf(kingdom); colour && cloth)
		cloth->color = *colour;
	if(const auto *picture = properties->EmblemOf(kingdom); picture && emblem)
		emblem->picture = *picture;
}
