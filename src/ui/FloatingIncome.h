#pragma once

#include "core/Resource.h"
#include "map/Property.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The day's income rising from the map: as each held property pays its
// production at a day end, every property in view shows what it paid, one
// small number per resource beside the resource's icon and in its colour
// (+12 by the coin), a loss in red, drifting up and fading out in about a
// second. Not while troop editing is on, where the map is busy with arrows.
//
// The numbers are a pool of world texts kept from day to day, so a day end
// makes no objects once the pool has grown to the realm's largest day.
class FloatingIncome : public platform::Component {
public:
	// One number as it was shown.
	struct Shown {
		const Property *property = nullptr;
		Resource resource = Resource::Gold;
		std::int32_t amount = 0;
	};

	void Start() override;
	void OnDestroy() override;
	void Update() override;

	void OnIncomePaid(Property &property, std::int32_t gold, std::int32_t food, std::int32_t building);
	// The numbers of the last day end, in the order they rose.
	const std::vector<Shown> &LastDay() const { return lastDay; }
	std::size_t Rising() const { return rising; }

	// How long a number rises, and how far (world units), in real seconds
	// whatever the game's speed, so that it can be read.
	float seconds = 1.1f;
	float rise = 0.9f;
	float fontSize = 0.42f;
	float lineSpacing = 0.42f;
	float iconSize = 0.38f;
	int sortingOrder = 40;
	// By Resource: gold, building, food.
	std::array<platform::Color, 3> colours{
		platform::Color{1, 0.84f, 0.3f, 1}, platform::Color{1, 0.62f, 0.42f, 1}, platform::Color{0.72f, 0.92f, 0.45f, 1}};
	std::array<std::string, 3> icons;
	platform::Color lossColour{1, 0.36f, 0.3f, 1};
	platform::Color outlineColour{0.11f, 0.07f, 0.04f, 1};
	// Whether troop editing is on; none: never.
	std::function<bool()> editing;

private:
	struct Number {
		platform::Ref<platform::GameObject> object;
		platform::Ref<platform::Text> text;
		platform::Ref<platform::SpriteRenderer> icon;
		platform::Vector3 from;
		float age = 0;
		bool live = false;
	};

	bool InView(const Property &property) const;
	Number &Free();
	void Place(Number &number, float progress);

	std::vector<Number> pool;
	std::vector<Shown> lastDay;
	std::uint64_t lastDayFrame = 0;
	std::size_t rising = 0;
	bool subscribed = false;
};
