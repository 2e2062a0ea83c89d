#include "ui/PropertyWindow.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "camera/MapView.h"
#include "core/GameManager.h"
#include "i18n/TranslationManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/GiveUpQuestion.h"
#include "ui/UiStates.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

void Show(const platform::Ref<platform::Text> &label, const std::string &text)
{
	if(label)
		label->text = text;
}

} // namespace

PropertyWindow *PropertyWindow::ShowFor(Property &shown)
{
	PropertyWindow *window = nullptr;
	auto &registry = PropertyManager::Instance();
	auto &engine = shown.engine();
	if(!registry.propertyWindowTemplate.build)
		platform::Log::Warning("PropertyWindow: the scene has no property-window template; the tap opens nothing.");
	else {
		if(!registry.canvasParent)
			platform::Log::Warning("PropertyWindow: the registry has no canvasParent; the window is made outside any canvas.");
		auto &object = engine.Instantiate(registry.propertyWindowTemplate, registry.canvasParent.Get());
		window = object.GetComponent<PropertyWindow>();
		if(!window) {
			platform::Log::Warning("PropertyWindow: the property-window template makes no PropertyWindow.");
			engine.Destroy(object);
		}
	}
	if(window) {
		window->GetProperty(shown);
		window->Open();
	}

	// The flight is the camera's own sequence, so it ends with the camera and
	// the camera is never left mid-flight by a property that went first; the
	// window does not wait for it.
	if(auto *camera = CameraMovement::OnMainCamera()) {
		platform::Vector2 to = shown.gameObject().WorldPosition().XY();
		if(window)
			to = window->MakeRoom(*camera);
		else if(auto *view = camera->Cam())
			to = MapView::CameraPositionShowing(*view, to, MapView::Visible(engine).Center());
		camera->StartSequence(camera->FollowPosition(to));
	}
	return window;
}

namespace {

platform::Rect Union(platform::Rect a, platform::Rect b)
{
	float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
	float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
	return {left, top, right - left, bottom - top};
}

bool Overlap(platform::Rect a, platform::Rect b)
{
	return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where a property's picture and its soldier count will be on the screen
// once the camera stands at `cameraPosition`.
platform::Rect ScreenBox(const Property &shown, const platform::Camera &camera, platform::Vector2 cameraPosition)
{
	platform::Vector2 shift = camera.Position() - cameraPosition;
	float perUnit = camera.PixelsPerUnit();
	auto box = [&](platform::Vector2 world, platform::Vector2 size) {
		platform::Vector2 centre = camera.WorldToScreenPoint(world + shift);
		return platform::Rect{centre.x - size.x * perUnit / 2, centre.y - size.y * perUnit / 2, size.x * perUnit,
			size.y * perUnit};
	};
	const auto &object = shown.gameObject();
	platform::Vector2 size;
	if(const auto *picture = object.GetComponent<platform::SpriteRenderer>())
		size = {picture->size->x * std::abs(object.WorldScale().x), picture->size->y * std::abs(object.WorldScale().y)};
	platform::Rect found = box(object.WorldPosition().XY(), size);
	if(const auto *label = shown.NumSoldierLabel())
		if(const auto *number = label->GetComponentInChildren<platform::Text>(true))
			found = Union(found, box(number->gameObject().WorldPosition().XY(),
				{number->fontSize * 2, number->fontSize}));
	return found;
}

} // namespace

// The camera flies so that the property shows in the middle of the map left
// free by the bars and the window. Near the world's edge the view stops short
// of that; when the property would then lie under the window, the window
// moves to the other end of the free map and the flight aims beside it there.
platform::Vector2 PropertyWindow::MakeRoom(const CameraMovement &movement)
{
	platform::Vector2 at = property ? property->gameObject().WorldPosition().XY() : platform::Vector2{};
	const auto *camera = movement.Cam();
	auto *area = Area();
	if(!property || !camera)
		return at;
	platform::Rect visible = MapView::Visible(engine());
	auto aim = [&] {
		platform::Rect free = visible;
		if(area) {
			platform::Rect window = area->ScreenRect();
			float above = window.y - visible.y, below = visible.y + visible.height - (window.y + window.height);
			free = above >= below ? platform::Rect{visible.x, visible.y, visible.width, std::max(0.0f, above)}
				: platform::Rect{visible.x, window.y + window.height, visible.width, std::max(0.0f, below)};
		}
		return movement.Clamped(MapView::CameraPositionShowing(*camera, at, free.Center()));
	};
	platform::Vector2 to = aim();
	if(area && Overlap(ScreenBox(*property, *camera, to), area->ScreenRect())) {
		platform::Rect window = area->ScreenRect();
		MoveTo(visible, window.Center().y > visible.Center().y);
		to = aim();
	}
	return to;
}

// To the top or the bottom of the free map, as far from that edge as the
// window was from the other.
void PropertyWindow::MoveTo(platform::Rect visible, bool top)
{
	auto *area = Area();
	if(!area)
		return;
	platform::Rect window = area->ScreenRect();
	float bottomGap = visible.y + visible.height - (window.y + window.height);
	float topGap = window.y - visible.y;
	float shift = top ? visible.y + bottomGap - window.y : visible.y + visible.height - topGap - (window.y + window.height);
	float scale = area->sizeDelta->y > 0 ? window.height / area->sizeDelta->y : 1;
	area->anchoredPosition += platform::Vector2{0, scale > 0 ? shift / scale : shift};
}

platform::CanvasGroup *PropertyWindow::Group() const
{
	return gameObject().GetComponent<platform::CanvasGroup>();
}

platform::RectTransform *PropertyWindow::Area() const
{
	return gameObject().GetComponent<platform::RectTransform>();
}

void PropertyWindow::GetProperty(Property &shown)
{
	property = &shown;
	UpdatePropertyInfo();
}

void PropertyWindow::FadeTo(float alpha)
{
	auto *group = Group();
	if(!group)
		return;
	fade.Kill();
	platform::Ref<platform::CanvasGroup> faded = group;
	fade = engine().Tweens().Float(*this, group->alpha, alpha, timeToAppear, platform::Ease::OutQuad,
		[faded](float value) {
			if(faded)
				faded->alpha = value;
		});
}

void PropertyWindow::Open()
{
	if(auto *group = Group())
		group->alpha = 0;
	FadeTo(1);
}

void PropertyWindow::Close()
{
	// The first close fixes the moment of destruction; later ones (the
	// outside check fires every frame a finger stays down) change nothing.
	if(closing)
		return;
	closing = true;
	// A window on its way out no longer takes presses, so the map under it
	// pans and the next property can be tapped at once.
	if(auto *group = Group()) {
		group->interactable = false;
		group->blocksRaycasts = false;
	}
	FadeTo(0);
	StartSequence(DestroyWhenFaded());
}

platform::Sequence PropertyWindow::DestroyWhenFaded()
{
	co_await platform::WaitSeconds(timeToAppear);
	engine().Destroy(gameObject());
}

void PropertyWindow::UpdatePropertyInfo()
{
	Property *shown = property.Get();
	if(!shown)
		return;

	if(icon)
		if(auto *picture = shown->gameObject().GetComponent<platform::SpriteRenderer>())
			icon->picture = picture->sprite;

	bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	Show(propertyName, portuguese ? shown->portugueseTitle : shown->englishTitle);

	auto level = static_cast<std::int32_t>(shown->Level());
	Show(propertyLevel, std::to_string(level));

	std::int32_t gold = shown->goldLevel3, food = shown->foodLevel3, building = shown->buildingLevel3;
	if(level == 1)
		gold = shown->goldLevel1, food = shown->foodLevel1, building = shown->buildingLevel1;
	else if(level == 2)
		gold = shown->goldLevel2, food = shown->foodLevel2, building = shown->buildingLevel2;
	Show(riqResource, std::to_string(gold));
	Show(aliResource, std::to_string(food));
	Show(conResource, std::to_string(building));

	const auto &registry = PropertyManager::Instance();
	if(const auto *colour = registry.OutlineOf(shown->kingdom))
		for(auto *band : {titleBand.Get(), levelBadge.Get()})
			if(band)
				band->color = *colour;
	if(const auto *emblem = registry.EmblemOf(shown->kingdom); emblem && ownerEmblem)
		ownerEmblem->picture = *emblem;
	Show(ownerName, kingdomNames.Of(shown->kingdom, TranslationManager::GameLanguage()));
	UpdateUpgrade();
}

bool PropertyWindow::CanUpgrade() const
{
	const Property *shown = property.Get();
	if(!shown || !shown->Upgradable())
		return false;
	auto price = shown->GetUpgradeInformations();
	return price && GameManager::Instance().CanPay(*price);
}

bool PropertyWindow::CanGiveUp() const
{
	const Property *shown = property.Get();
	return shown && shown->dominated && shown->canBeAbandonedOrLostInBattle;
}

void PropertyWindow::UpdateUpgrade()
{
	const Property *shown = property.Get();
	if(!shown)
		return;
	Show(garrison, std::to_string(shown->GetSoldiers(SoldierType::InProperty)));
	auto price = shown->GetUpgradeInformations();
	if(priceRow)
		priceRow->SetActive(price.has_value());
	if(highestLevel)
		highestLevel->SetActive(!price);
	if(price) {
		const auto &game = GameManager::Instance();
		auto showPart = [this](const platform::Ref<platform::Text> &label, std::int32_t part, std::int32_t stock) {
			Show(label, std::to_string(part));
			if(label)
				label->color = stock < part ? shortColor : priceColor;
		};
		showPart(riqPrice, price->Gold, game.Gold);
		showPart(conPrice, price->Building, game.Building);
		showPart(aliPrice, price->Food, game.Food);
	}

	for(auto [button, able] : {std::pair{upgradeButton.Get(), CanUpgrade()}, std::pair{giveUpButton.Get(), CanGiveUp()}})
		if(button) {
			button->interactable = able;
			UiStates::Show(button->gameObject(), able ? "normal" : "disabled");
		}
}

void PropertyWindow::UpgradeProperty()
{
	Property *shown = property.Get();
	if(shown && shown->Upgradable() && GameManager::Instance().ConsumeItens(shown->GetUpgradeInformations())) {
		shown->LevelUp(true);
		platform::Log::Plain("Upgraded");
		UpdatePropertyInfo();
		AudioPlayer::Instance().Play("upgrade");
	}
	UpdatePropertyInfo();
}

// The give-up itself is the property's, so that it still happens when the
// window has closed under the question.
void PropertyWindow::GiveUpProperty()
{
	Property *shown = property.Get();
	if(!shown || !shown->dominated)
		return;
	GiveUpQuestion::AskThen(*shown, [given = platform::Ref<Property>(shown)] {
		if(given && given->dominated && given->SetDominated(false, true)) {
			GameManager::Instance().UpdateComsumption();
			platform::Log::Plain("Give Up");
		}
	});
}

void PropertyWindow::Update()
{
	UpdateUpgrade();

	// One finger counts wherever it is and whatever it does, so a finger held
	// or dragged outside (a pan) closes the window; with two fingers down only
	// a new press of the primary pointer does, the first finger being that
	// pointer as much as the mouse is.
	// Nor a touch on the question a give-up asks, which the window waits under.
	if(ConfirmationWindow::Blocking(engine()))
		return;
	const auto &input = engine().Input();
	std::optional<platform::Vector2> point;
	if(input.TouchCount() == 1)
		point = input.GetTouch(0).position;
	else if(input.GetMouseButtonDown())
		point = input.MousePosition();
	if(!point)
		return;
	// The window lives on an overlay canvas: its rectangle is in screen
	// space already. A window without one fills its canvas, so nothing is outside.
	auto *area = Area();
	if(area && !area->ContainsScreenPoint(*point))
		Close();
}
