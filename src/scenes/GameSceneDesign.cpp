/*
 * Reads the game scene's settings from a design file over the defaults the struct starts with.
 * Read walks the file's parts and gives each known one to Section, with a lambda that matches the
 * keys and stores their values. A lambda's false tells Section to report the key as unknown; an
 * unknown part is reported by Read itself. The checks that compare two fields wait until the whole
 * file is read.
 */
#include "scenes/GameSceneDesign.h"

using platform::DesignNode;

namespace {

// Reads the keys of one section of the file, each through its own reader.
template <class Read>
void Section(const DesignNode &section, Read read)
{
	// True from the reader means that the key is known, not that its value was good.
	if(section.ExpectObject())
		for(const DesignNode &child : section)
			if(!read(child))
				child.ReportUnknown();
}

} // namespace

// Fields are written only for keys the file holds; the rest keep the header's defaults. The last
// argument of each value's reader is the field's present value.
void GameSceneDesign::Read(const DesignNode &file)
{
	for(const DesignNode &part : file) {
		const auto &key = part.Key();
		if(key == "timerPanel")
			Section(part, [this](const DesignNode &child) {
				if(child.Key() == "dayLength")
					dayLength = child.Float(0.1f, 3600, dayLength);
				else if(child.Key() == "time")
					time = child.Duration(3600, time);
				else if(child.Key() == "currentDay")
					currentDay = child.Int(1, 100000, currentDay);
				else
					return false;
				return true;
			});
		else if(key == "camera")
			Section(part, [this](const DesignNode &child) {
				if(child.Key() != "orthographicSize")
					return false;
				orthographicSize = child.Float(0.5f, 1000, orthographicSize);
				return true;
			});
		else if(key == "gameManager")
			Section(part, [this](const DesignNode &child) {
				if(child.Key() != "foodInfluenceOverPopulationCoefficient")
					return false;
				// A share of the food forecast: more than all of it would be a typo.
				foodInfluenceOverPopulationCoefficient = child.Float(0, 1, foodInfluenceOverPopulationCoefficient);
				return true;
			});
		else if(key == "happinessManager")
			Section(part, [this](const DesignNode &child) {
				const auto &name = child.Key();
				if(name == "happinessLostByLosingBattle")
					happinessLostByLosingBattle = child.Float(0, 100, happinessLostByLosingBattle);
				else if(name == "happinessGainedByWinningBattle")
					happinessGainedByWinningBattle = child.Float(0, 100, happinessGainedByWinningBattle);
				else if(name == "numberOfTurnsBattlesAffectHappiness")
					numberOfTurnsBattlesAffectHappiness = child.Int(0, 1000, numberOfTurnsBattlesAffectHappiness);
				else
					return false;
				return true;
			});
		else if(key == "happeningManager")
			Section(part, [this](const DesignNode &child) {
				const auto &name = child.Key();
				// The six chances share the range 0 to 1, so one table of names and fields serves
				// them all. Each is read alone; the defaults of the five tiers (0.4, 0.3, 0.2,
				// 0.07, 0.03) add up to 1.
				for(auto [chance, field] : {std::pair{"HappenningChance", &HappenningChance},
						std::pair{"ChanceMuitoComum", &ChanceMuitoComum}, std::pair{"ChanceComum", &ChanceComum},
						std::pair{"ChanceNormal", &ChanceNormal}, std::pair{"ChanceRaro", &ChanceRaro},
						std::pair{"ChanceMuitoRaro", &ChanceMuitoRaro}})
					if(name == chance) {
						*field = child.Float(0, 1, *field);
						return true;
					}
				return false;
			});
		else if(key == "defeatConditionManager")
			Section(part, [this](const DesignNode &child) {
				const auto &name = child.Key();
				// The money limit may be zero or below, the other two zero or above.
				if(name == "GameOverMoney")
					GameOverMoney = child.Int(-100000, 0, GameOverMoney);
				else if(name == "GameOverHappiness")
					GameOverHappiness = child.Int(0, 100, GameOverHappiness);
				else if(name == "GameOverPopulation")
					GameOverPopulation = child.Int(0, 10000, GameOverPopulation);
				else
					return false;
				return true;
			});
		else if(key == "cameraMovement")
			Section(part, [this](const DesignNode &child) {
				const auto &name = child.Key();
				if(name == "MovementSpeed")
					MovementSpeed = child.Float(0, 10, MovementSpeed);
				else if(name == "ZoomSpeed")
					ZoomSpeed = child.Float(0, 10, ZoomSpeed);
				else if(name == "zoomAnimationTax")
					zoomAnimationTax = child.Float(0, 10, zoomAnimationTax);
				else if(name == "MinDist")
					MinDist = child.Float(0.1f, 1000, MinDist);
				else if(name == "MaxDist")
					MaxDist = child.Float(0.1f, 1000, MaxDist);
				else if(name == "WheelZoomFactor")
					// Below 1, or a wheel step would zoom the wrong way.
					WheelZoomFactor = child.Float(0.1f, 0.99f, WheelZoomFactor);
				else
					return false;
				return true;
			});
		else
			part.ReportUnknown();
	}
	// Done after the loop because the two keys may stand in either order, or only one of them in
	// the file. A time of 40 against the default day of 30 becomes 0; a time of exactly 30 stays.
	if(time > dayLength) {
		file.ReportAt("timerPanel.time", "is longer than the day; 0 is used");
		time = 0;
	}
	// Both go back together, as one alone might not mend the pair: with MinDist 8 and MaxDist 0.5,
	// a MinDist of 1 would still be above 0.5, and a MaxDist of 5 still below 8.
	if(MinDist > MaxDist) {
		file.ReportAt("cameraMovement.MinDist", "is above MaxDist; both keep their defaults");
		MinDist = GameSceneDesign{}.MinDist;
		MaxDist = GameSceneDesign{}.MaxDist;
	}
}
