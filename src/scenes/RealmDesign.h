#pragma once

#include "core/Kingdom.h"
#include "core/PropertyType.h"

#include "platform/Math.h"
#include "platform/design/SettingsTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The realm as read from content/map, before any scene object exists: what
// the loader parses and checks and the builder turns into the map.
struct RealmDesign {
	struct Yield {
		std::int32_t gold = 0, food = 0, building = 0, soldiers = 0;
	};
	struct Price {
		std::int32_t gold = 0, food = 0, building = 0;
	};
	struct Neighbour {
		std::string path; // in its file, for reports
		std::string name;
		platform::Vector2 marker;
		bool hasMarker = false;
	};
	struct Property {
		std::string file;
		std::string path;
		std::string name;
		std::string portugueseTitle, englishTitle;
		Kingdom kingdom = Kingdom::Blue;
		PropertyType type = PropertyType::Village;
		platform::Vector2 position;
		bool mainProperty = false;
		bool canBeAbandonedOrLostInBattle = true;
		bool dominated = false;
		std::int32_t level = 1;
		float happiness = 60;
		std::array<Yield, 3> production{};
		std::array<Price, 2> prices{};
		std::array<std::string, 3> pictures;
		std::vector<Neighbour> neighbours;
		bool invasion = false;
		std::vector<std::string> reinforcementQuarters;
		std::int32_t turnInterval = 2;
		bool hasReinforcements = false;
	};
	struct Line {
		std::string file;
		std::string path;
		std::string start, end;
	};
	struct UpgradeAnswer {
		std::string path;
		std::string name;
		std::vector<std::string> properties;
	};

	// The world's rectangle, for the camera's clamp.
	float worldLeft = -20, worldBottom = -20, worldWidth = 40, worldHeight = 40;
	std::string background;
	platform::Vector2 backgroundSize{40, 40};
	platform::Vector2 propertySize{1.3f, 1.3f};
	float outlineScale = 1.18f;
	std::string linePicture;
	float lineWidth = 0.16f;
	platform::Vector2 labelOffset{0, -0.85f};
	float labelFontSize = 0.42f;
	platform::Color labelAllyColor{1, 1, 1, 1};
	platform::Color labelEnemyColor{1, 0.7f, 0.65f, 1};
	// The holder's emblem, a disc at the property's upper right.
	float emblemSize = 0.6f;
	platform::Vector2 emblemOffset{0.72f, 0.62f};
	// Rings every label's glyphs, so they read on grass, water and roads alike.
	float labelOutlineWidth = 0.06f;
	platform::Color labelOutlineColor{0.1f, 0.06f, 0.03f, 1};

	// The property registry's settings (PropertyManager::DesignSettings).
	platform::SettingValues registry;

	std::vector<Property> properties; // in file order, which is registry order
	std::vector<Line> lines;
	std::vector<UpgradeAnswer> upgradeAnswers;
};
