#include "ui/PropertyWindow.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "i18n/TranslationManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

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
	// The flight is the property's sequence and the window does not wait for it.
	if(auto *camera = CameraMovement::OnMainCamera()) {
		auto position = shown.gameObject().WorldPosition();
		shown.StartSequence(camera->FollowPosition({position.x, position.y}));
	}

	auto &registry = PropertyManager::Instance();
	if(!registry.propertyWindowTemplate.build) {
		platform::Log::Warning("PropertyWindow: the scene has no property-window template; the tap opens nothing.");
		return nullptr;
	}
	if(!registry.canvasParent)
		platform::Log::Warning("PropertyWindow: the registry has no canvasParent; the window is made outside any canvas.");

	auto &engine = shown.engine();
	auto &object = engine.Instantiate(registry.propertyWindowTemplate, registry.canvasParent.Get());
	auto *window = object.GetComponent<PropertyWindow>();
	if(!window) {
		platform::Log::Warning("PropertyWindow: the property-window template makes no PropertyWindow.");
		engine.Destroy(object);
		return nullptr;
	}
	window->GetProperty(shown);
	window->Open();
	return window;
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

	if(const auto *colour = PropertyManager::Instance().OutlineOf(StartingKingdomController::Instance().PlayerKingdom()))
		for(auto *band : {titleBand.Get(), levelBadge.Get()})
			if(band)
				band->color = *colour;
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

void PropertyWindow::UpdateUpgrade()
{
	const Property *shown = property.Get();
	if(!shown)
		return;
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

	if(auto *button = upgradeButton.Get()) {
		bool able = CanUpgrade();
		button->interactable = able;
		if(auto *group = button->gameObject().GetComponent<platform::CanvasGroup>())
			group->alpha = able ? 1.0f : disabledAlpha;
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

void PropertyWindow::GiveUpProperty()
{
	Property *shown = property.Get();
	if(!shown || !shown->dominated)
		return;
	if(shown->SetDominated(false, true)) {
		GameManager::Instance().UpdateComsumption();
		platform::Log::Plain("Give Up");
	}
}

void PropertyWindow::Update()
{
	UpdateUpgrade();

	// One finger counts wherever it is and whatever it does, so a finger held
	// or dragged outside (a pan) closes the window; with two fingers down only
	// a new press of the primary pointer does, the first finger being that
	// pointer as much as the mouse is.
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
