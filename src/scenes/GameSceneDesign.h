#pragma once

#include "platform/design/DesignNode.h"

#include <cstdint>

// The settings of the game scene's managers (content/game-scene.json): the
// day clock, the camera, the economy, the battles' happiness and the
// camera's movement. The defaults
// are the components' own.
struct GameSceneDesign {
	// The day clock starts here: a saved game or a later day is the save's business.
	float time = 0;
	float dayLength = 30;
	std::int32_t currentDay = 1;
	float orthographicSize = 8;
	float foodInfluenceOverPopulationCoefficient = 0.1f;
	float happinessLostByLosingBattle = 5;
	float happinessGainedByWinningBattle = 5;
	std::int32_t numberOfTurnsBattlesAffectHappiness = 5;
	float HappenningChance = 0.3f;
	float ChanceMuitoComum = 0.4f;
	float ChanceComum = 0.3f;
	float ChanceNormal = 0.2f;
	float ChanceRaro = 0.07f;
	float ChanceMuitoRaro = 0.03f;
	std::int32_t GameOverMoney = 0;
	std::int32_t GameOverHappiness = 0;
	std::int32_t GameOverPopulation = 0;
	float MovementSpeed = 0.5f;
	float ZoomSpeed = 0.5f;
	float zoomAnimationTax = 0.6f;
	float MinDist = 1;
	float MaxDist = 5;
	float WheelZoomFactor = 0.85f;

	void Read(const platform::DesignNode &file);
};
