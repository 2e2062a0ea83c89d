/*
 * Builds small maps for tests: the constructor creates a property registry, a line manager and a
 * game manager, and each test then adds its own properties and links. A link makes both ends
 * neighbours of each other and puts a line object below the line manager. Arrows and labels come
 * from templates that a test must install before the first frame, since properties make them when
 * they start. TestArrow works out its kind from the held flags of its two ends.
 */
#pragma once

#include "TestWorld.h"

#include "core/GameManager.h"
#include "map/Line.h"
#include "map/LineManager.h"
#include "map/NumSoldiersTextController.h"
#include "map/Property.h"
#include "map/PropertyArrow.h"
#include "map/PropertyManager.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <utility>

// A troop-order arrow reduced to what the map relies on: its kind follows
// the holders of its two ends, as the real arrows' does.
class TestArrow : public PropertyArrow {
public:
	void SetSourceAndDestination(Property *from, Property *to) override { source = from, destination = to; }
	Property *Source() const override { return source.Get(); }
	Property *Destination() const override { return destination.Get(); }
	ArrowType GetTipo() const override { return tipo; }
	void CreateSoldierButton() override
	{
		// Both ends are read without a null check, so they must have been set first. Held to
		// unheld gives Battle, and the same link seen from the other end gives Abort.
		bool fromHeld = source->dominated, toHeld = destination->dominated;
		tipo = fromHeld ? (toHeld ? ArrowType::Arrow : ArrowType::Battle)
						: (toHeld ? ArrowType::Abort : ArrowType::Disabled);
	}
	void UpdateSoldierButton(int callNumber) override
	{
		CreateSoldierButton();
		// Arrows leading back from the destination are refreshed with call number 1, which stops
		// the two directions from refreshing each other without end.
		if(callNumber <= 0)
			for(const auto &back : destination->ArrowsComingOut)
				if(back->Destination() == source.Get())
					back->UpdateSoldierButton(1);
	}
	void SetPosition() override {}
	void SetNumSoldierFather(platform::GameObject *) override {}
	// Hands over the pending order and leaves zero, so asking twice does not return the same
	// soldiers twice.
	std::int32_t TakeBackOrder() override { return std::exchange(order, 0); }

	platform::Ref<Property> source, destination;
	ArrowType tipo = ArrowType::Disabled;
	std::int32_t order = 0;
};

// A small realm built in the test: a registry, a line manager, and the
// properties and links each test asks for.
class MapWorld : public TestWorld {
protected:
	MapWorld()
	{
		registryObject = &Create("Properties");
		registry = &registryObject->AddComponent<PropertyManager>();
		auto &linesObject = Create("Lines");
		lines = &linesObject.AddComponent<LineManager>();
		registry->lineManager = lines;
		registry->CastleLevel1 = "castle-1";
		registry->CastleLevel2 = "castle-2";
		registry->CastleLevel3 = "castle-3";
		registry->MineLevel1 = "mine-1";
		registry->VillageLevel1 = "village-1";
		registry->FarmLevel1 = "farm-1";
		registry->ForestLevel1 = "forest-1";
		registry->quarterLevel1 = "quarter-1";
		game = &Create("GameManager").AddComponent<GameManager>();
	}

	Property &Add(const std::string &name, Kingdom kingdom, PropertyType type = PropertyType::Village,
		bool dominated = false, platform::Vector3 position = {}, platform::GameObject *parent = nullptr,
		bool withOutline = true)
	{
		auto &object = Create(name, parent ? parent : registryObject);
		object.transform.localPosition = position;
		object.AddComponent<platform::SpriteRenderer>();
		// Outline() takes the first child, so this has to be the first object created below the
		// property. A property added without it must not be passed to Outline().
		if(withOutline)
			Create("Outline", &object).AddComponent<platform::SpriteRenderer>();
		auto &property = object.AddComponent<Property>();
		property.kingdom = kingdom;
		property.type = type;
		property.dominated = dominated;
		property.mainProperty = type == PropertyType::Castle;
		return property;
	}

	Line &Link(Property &a, Property &b)
	{
		// Neighbours are appended, so the order of Link calls fixes the indices tests use in
		// Neighbors and ArrowsComingOut.
		a.Neighbors.emplace_back(&b);
		b.Neighbors.emplace_back(&a);
		auto &object = Create(a.gameObject().Name() + "-" + b.gameObject().Name(), &lines->gameObject());
		object.AddComponent<platform::SpriteRenderer>();
		auto &line = object.AddComponent<Line>();
		line.start = &a;
		line.end = &b;
		return line;
	}

	// Arrows from the test template, as a property makes them when it starts.
	void UseTestArrows()
	{
		game->EditButtons = &Create("EditButtons");
		game->arrowTemplate = {"Arrow", [](platform::GameObject &object) { object.AddComponent<TestArrow>(); }};
	}

	void UseLabels()
	{
		game->CanvasBattle = &Create("CanvasBattle");
		game->NumSoldier = {"NumSoldier", [](platform::GameObject &object) {
			object.AddComponent<platform::Text>();
			object.AddComponent<NumSoldiersTextController>();
		}};
	}

	static platform::SpriteRenderer &Picture(Property &property)
	{
		return *property.gameObject().GetComponent<platform::SpriteRenderer>();
	}
	static platform::SpriteRenderer &Outline(Property &property)
	{
		return *property.gameObject().Children().front()->GetComponent<platform::SpriteRenderer>();
	}

	platform::GameObject *registryObject = nullptr;
	PropertyManager *registry = nullptr;
	LineManager *lines = nullptr;
	GameManager *game = nullptr;
};
