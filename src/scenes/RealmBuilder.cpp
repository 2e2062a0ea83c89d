/*
 * Builds the map's object tree in passes that depend on each other. The first makes the properties
 * and records them by name; the second links neighbours and arrow markers through those names, and
 * the third lays a line for each entry whose two ends are found. Only then does the registry
 * collect its properties and their looks get drawn. A neighbour or line end that names no property
 * is skipped, so the rest of the map still gets built.
 */
#include "scenes/RealmBuilder.h"

#include "core/GameManager.h"
#include "map/Line.h"
#include "map/LineManager.h"
#include "map/NumSoldiersTextController.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

// The parts of a property take adjoining orders, outline 9, picture 10 and emblem 11, and all
// three stay above the lines at -10 and the background at -100.
constexpr int BackgroundOrder = -100;
constexpr int LineOrder = -10;
constexpr int OutlineOrder = 9;
constexpr int PictureOrder = 10;
constexpr int EmblemOrder = 11;

// Array places trail the levels by different steps: production[0] and pictures[0] belong to level
// 1, but prices[0] is the cost of reaching level 2, since level 1 has no price.
void ApplyProperty(Property &property, const RealmDesign::Property &design)
{
	property.portugueseTitle = design.portugueseTitle;
	property.englishTitle = design.englishTitle;
	property.type = design.type;
	property.canBeAbandonedOrLostInBattle = design.canBeAbandonedOrLostInBattle;
	property.dominated = design.dominated;
	property.mainProperty = design.mainProperty;
	property.kingdom = design.kingdom;
	property.happiness = design.happiness;
	const auto &p = design.production;
	property.goldLevel1 = p[0].gold, property.foodLevel1 = p[0].food, property.buildingLevel1 = p[0].building;
	property.soldierLevel1 = p[0].soldiers;
	property.goldLevel2 = p[1].gold, property.foodLevel2 = p[1].food, property.buildingLevel2 = p[1].building;
	property.soldierLevel2 = p[1].soldiers;
	property.goldLevel3 = p[2].gold, property.foodLevel3 = p[2].food, property.buildingLevel3 = p[2].building;
	property.soldierLevel3 = p[2].soldiers;
	property.goldToLevel2 = design.prices[0].gold, property.foodToLevel2 = design.prices[0].food;
	property.buildingToLevel2 = design.prices[0].building;
	property.goldToLevel3 = design.prices[1].gold, property.foodToLevel3 = design.prices[1].food;
	property.buildingToLevel3 = design.prices[1].building;
	property.CustomLevel1 = design.pictures[0];
	property.CustomLevel2 = design.pictures[1];
	property.CustomLevel3 = design.pictures[2];
	// The loader keeps the level within 1 to 3; the picture follows it with
	// the look that the builder gives every property once all are made.
	property.SetLevel(static_cast<Level>(design.level));
}

} // namespace

// Names in the design must be unique. Two entries of one name would give two objects, but byName
// would keep only the later one, which would then receive the neighbours of both.
RealmBuilder::Built RealmBuilder::Build(platform::Engine &engine, const RealmDesign &design, GameManager &game)
{
	Built built;
	if(!design.background.empty()) {
		auto &background = engine.CreateObject("Realm");
		// The object stands at the middle of the world's rectangle: left -20 with width 40 gives x
		// = 0.
		background.transform.localPosition = {design.worldLeft + design.worldWidth / 2,
			design.worldBottom + design.worldHeight / 2, 0};
		auto &picture = background.AddComponent<platform::SpriteRenderer>();
		picture.sprite = design.background;
		picture.size = design.backgroundSize;
		picture.sortingOrder = BackgroundOrder;
	}

	// The function holds its own copy of the design, because it can run for a new label after
	// Build has returned and the caller's design is gone.
	game.NumSoldier = {"NumSoldier", [design](platform::GameObject &label) {
		auto &controller = label.AddComponent<NumSoldiersTextController>();
		controller.AllyTextColor = design.labelAllyColor;
		controller.EnemyTextColor = design.labelEnemyColor;
		auto &number = label.engine().CreateObject("Number", &label);
		number.transform.localPosition = {design.labelOffset.x, design.labelOffset.y, 0};
		auto &text = number.AddComponent<platform::Text>();
		text.fontSize = design.labelFontSize;
		text.bold = true;
		text.wrap = false;
		text.outlineWidth = design.labelOutlineWidth;
		text.outlineColor = design.labelOutlineColor;
	}};

	auto &linesObject = engine.CreateObject("Lines");
	auto &lineManager = linesObject.AddComponent<LineManager>();
	auto &registryObject = engine.CreateObject("Properties");
	auto &registry = registryObject.AddComponent<PropertyManager>();
	registry.lineManager = &lineManager;
	PropertyManager::DesignSettings.Apply(design.registry, registry);
	built.registry = &registryObject;
	built.lines = &linesObject;

	std::map<std::string, Property *> byName;
	for(const auto &entry : design.properties) {
		auto &object = engine.CreateObject(entry.name, &registryObject);
		object.transform.localPosition = {entry.position.x, entry.position.y, 0};
		auto &picture = object.AddComponent<platform::SpriteRenderer>();
		picture.size = design.propertySize;
		picture.sortingOrder = PictureOrder;
		// The outline must stay the first child: the look is drawn through it.
		auto &outlineObject = engine.CreateObject("Outline", &object);
		auto &outline = outlineObject.AddComponent<platform::SpriteRenderer>();
		// With the default size 1.3 and scale 1.18 the outline is 1.534 wide, so a rim of 0.117
		// shows on each side of the picture.
		outline.size = design.propertySize * design.outlineScale;
		outline.sortingOrder = OutlineOrder;
		auto &emblemObject = engine.CreateObject("Emblem", &object);
		emblemObject.transform.localPosition = {design.emblemOffset.x, design.emblemOffset.y, 0};
		auto &emblem = emblemObject.AddComponent<platform::SpriteRenderer>();
		emblem.size = {design.emblemSize, design.emblemSize};
		emblem.sortingOrder = EmblemOrder;
		object.AddComponent<platform::MapTapTarget>();
		auto &property = object.AddComponent<Property>();
		property.emblem = &emblem;
		ApplyProperty(property, entry);
		byName[entry.name] = &property;
	}

	for(const auto &entry : design.properties) {
		Property &property = *byName[entry.name];
		for(const auto &neighbour : entry.neighbours) {
			// Looked up with find, since the index operator would store a null property under an
			// unknown name.
			auto found = byName.find(neighbour.name);
			if(found == byName.end())
				continue;
			property.Neighbors.emplace_back(found->second);
			// The neighbour is linked by now; without a marker it only goes without an arrow.
			if(!neighbour.hasMarker)
				continue;
			auto &marker = engine.CreateObject("Toward " + neighbour.name, &property.gameObject());
			// Markers are given in world coordinates but hang under the property, so setting a
			// local position would shift them by the property's own.
			marker.SetWorldPosition({neighbour.marker.x, neighbour.marker.y, 0});
			property.AddArrowDirection({&marker, &found->second->gameObject()});
		}
	}

	for(const auto &entry : design.lines) {
		auto start = byName.find(entry.start), end = byName.find(entry.end);
		if(start == byName.end() || end == byName.end())
			continue;
		auto from = start->second->gameObject().WorldPosition(), to = end->second->gameObject().WorldPosition();
		auto &object = engine.CreateObject(entry.start + " - " + entry.end, &linesObject);
		// The line's picture is centred between the two ends, turned along them and stretched to
		// their distance. From (0, 0) to (3, 4) it stands at (1.5, 2), turned by about 53.13
		// degrees, with length 5. World positions serve as local ones here because the Lines
		// object is left unmoved.
		object.transform.localPosition = (from + to) * 0.5f;
		float dx = to.x - from.x, dy = to.y - from.y;
		object.transform.localRotation = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
		auto &picture = object.AddComponent<platform::SpriteRenderer>();
		picture.sprite = design.linePicture;
		picture.size = {std::sqrt(dx * dx + dy * dy), design.lineWidth};
		picture.sortingOrder = LineOrder;
		auto &line = object.AddComponent<Line>();
		line.start = start->second;
		line.end = end->second;
	}

	// Registry order is needed before anything starts (the kingdom draw
	// reads it at creation); the set-up rebuilds the same list.
	registry.CollectProperties();
	for(const auto &property : registry.Propriedades)
		property->UpdateSprite(*property);
	return built;
}
