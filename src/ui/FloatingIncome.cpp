/*
 * Shows income payments as numbers that rise and fade over the map. OnIncomePaid takes an idle
 * Number from the pool for each amount that is not zero, sets it up and records it in lastDay.
 * Update ages the live numbers and Place turns their progress into height and opacity; a finished
 * number is hidden and can be taken again. `rising` counts the live ones, so Update returns at
 * once when there are none.
 */
#include "ui/FloatingIncome.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

void FloatingIncome::Start()
{
	Property::OnIncomePaid.Subscribe<&FloatingIncome::OnIncomePaid>(this);
	subscribed = true;
}

void FloatingIncome::OnDestroy()
{
	// Without a Start there is no subscription to take back.
	if(subscribed)
		Property::OnIncomePaid.Unsubscribe<&FloatingIncome::OnIncomePaid>(this);
}

bool FloatingIncome::InView(const Property &property) const
{
	const auto *camera = platform::Camera::Main();
	if(!camera)
		return false;
	platform::Vector2 at = property.gameObject().WorldPosition().XY();
	platform::Vector2 centre = camera->Position(), half = camera->HalfExtents();
	// Tests the property's position alone, edges included: with the centre at x 10 and a half
	// width of 8, x from 2 to 18 is in view.
	return std::fabs(at.x - centre.x) <= half.x && std::fabs(at.y - centre.y) <= half.y;
}

// The reference points into the pool's vector, so it is good only until the next call, which may
// grow the vector and move its entries.
FloatingIncome::Number &FloatingIncome::Free()
{
	for(auto &number : pool)
		if(!number.live && number.object)
			return number;
	auto &object = engine().CreateObject("Income", &gameObject());
	Number &number = pool.emplace_back();
	number.object = &object;
	auto &text = object.AddComponent<platform::Text>();
	text.fontSize = fontSize;
	text.bold = true;
	text.wrap = false;
	text.outlineWidth = fontSize * 0.16f;
	text.outlineColor = outlineColour;
	text.sortingOrder = sortingOrder;
	number.text = &text;
	auto &iconObject = engine().CreateObject("Icon", &object);
	auto &icon = iconObject.AddComponent<platform::SpriteRenderer>();
	icon.size = platform::Vector2{iconSize, iconSize};
	icon.sortingOrder = sortingOrder;
	number.icon = &icon;
	return number;
}

void FloatingIncome::OnIncomePaid(Property &property, std::int32_t gold, std::int32_t food, std::int32_t building)
{
	// A new day end starts a new list; the payments of one come in one frame.
	if(lastDayFrame != engine().FrameCount()) {
		lastDay.clear();
		lastDayFrame = engine().FrameCount();
	}
	// Comes after the clearing above, so a day end spent in troop editing leaves lastDay empty and
	// not with older numbers.
	if((editing && editing()) || !InView(property))
		return;
	platform::Vector3 base = property.gameObject().WorldPosition();
	int line = 0;
	for(auto [resource, amount] : {std::pair{Resource::Gold, gold}, std::pair{Resource::Building, building},
			std::pair{Resource::Food, food}}) {
		if(amount == 0)
			continue;
		auto index = static_cast<std::size_t>(resource);
		Number &number = Free();
		std::string shown = (amount > 0 ? "+" : "") + std::to_string(amount);
		number.text->text = shown;
		platform::Color colour = amount > 0 ? colours[index] : lossColour;
		number.text->color = colour;
		number.icon->sprite = icons[index];
		// The icon stands left of the centred number, by about its width.
		float halfWidth = 0.3f * fontSize * static_cast<float>(shown.size());
		// For "+12" at the default sizes, halfWidth is 0.3 * 0.42 * 3 = 0.378, and the icon stands
		// at -0.378 - 0.228 = -0.606.
		number.icon->gameObject().transform.localPosition = {-halfWidth - iconSize * 0.6f, 0, 0};
		// `line` grows only for amounts shown, so a zero leaves no gap: the first number starts
		// 0.35 above the property, the second 0.77.
		number.from = {base.x + iconSize * 0.3f, base.y + 0.35f + lineSpacing * static_cast<float>(line++), base.z};
		number.age = 0;
		if(!number.live)
			++rising;
		number.live = true;
		number.object->SetActive(true);
		Place(number, 0);
		lastDay.push_back({&property, resource, amount});
	}
}

void FloatingIncome::Place(Number &number, float progress)
{
	// Fast at first, then slowing: at progress 0.5 the number has made 0.75 of its rise.
	float eased = 1 - (1 - progress) * (1 - progress);
	number.object->SetWorldPosition({number.from.x, number.from.y + rise * eased, number.from.z});
	// Full for the first half, then fading out.
	float alpha = progress < 0.5f ? 1 : 1 - (progress - 0.5f) * 2;
	// At progress 0.75 alpha is 0.5. Outline and icon take the same value, or they would stay
	// behind as the number fades.
	number.text->color.Set(&platform::Color::a, alpha);
	number.text->outlineColor = platform::Color{outlineColour.r, outlineColour.g, outlineColour.b, alpha};
	number.icon->color = platform::Color{1, 1, 1, alpha};
}

void FloatingIncome::Update()
{
	if(rising == 0)
		return;
	float step = engine().UnscaledDeltaTime();
	for(auto &number : pool) {
		if(!number.live || !number.object)
			continue;
		number.age += step;
		// A duration of zero or less ends the number at its first update and avoids the division.
		float progress = seconds > 0 ? std::min(number.age / seconds, 1.0f) : 1.0f;
		Place(number, progress);
		if(progress >= 1) {
			number.live = false;
			number.object->SetActive(false);
			--rising;
		}
	}
}
