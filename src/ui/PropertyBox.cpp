/*
 * Fills one property's box from the property's own figures and carries out its upgrade, its
 * give-up and the folding of its upgrade panel. SetInformation comes first, since the other
 * methods work on the property and the panel stored there and do nothing much without them. Update
 * keeps the two buttons in step with what can be done now. Upgrading and giving up change the game
 * state in the first stretch of a sequence, then wait for a short tween before the texts or the
 * list are refreshed. Opening, closing and snapping shut share one resize tween, which is killed
 * before the height is driven anew.
 */
#include "ui/PropertyBox.h"

#include "ui/PropertyPanel.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "i18n/TranslationManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "ui/GiveUpQuestion.h"
#include "ui/UiStates.h"

#include "platform/Engine.h"

#include <cstdio>

// Seven digits hide the noise of widening a float: 0.1f becomes 0.10000000149 as a double but is
// written as 0.1. The longest result, with sign and exponent, stays well within the 32 characters.
std::string PropertyBox::HappinessText(float value)
{
	char text[32];
	std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
	return text;
}

platform::RectTransform *PropertyBox::Rect() const
{
	return gameObject().GetComponent<platform::RectTransform>();
}

// With a null property the stored references are replaced but the widgets keep their former
// contents. Each widget is optional, and a missing one is skipped.
void PropertyBox::SetInformation(Property *prop, PropertyPanel *panel)
{
	property = prop;
	propertyPanel = panel;
	if(!prop)
		return;
	Informations info = prop->GetInfo();
	if(auto *image = icon.Get())
		image->picture = info.sprite;
	if(auto *label = title.Get())
		label->text = TranslationManager::GameLanguage() == Language::Portuguese ? prop->portugueseTitle
																				  : prop->englishTitle;
	auto write = [](platform::Ref<platform::Text> &label, std::int32_t value) {
		if(auto *text = label.Get())
			text->text = std::to_string(value);
	};
	write(food, info.Food);
	write(gold, info.Gold);
	write(building, info.Building);
	write(soldier, info.Soldiers);
	if(auto *label = happiness.Get())
		label->text = HappinessText(info.happiness);
}

void PropertyBox::Update()
{
	UpdateButtons();
}

bool PropertyBox::CanUpgrade() const
{
	const Property *prop = property.Get();
	if(!prop || prop->Level() == Level::Level3)
		return false;
	auto price = prop->GetUpgradeInformations();
	// The price is tested before it is dereferenced, so a property without one counts as not
	// upgradable.
	return price && GameManager::Instance().CanPay(*price);
}

// The list never gives up a castle.
bool PropertyBox::CanGiveUp() const
{
	const Property *prop = property.Get();
	return prop && prop->type != PropertyType::Castle && prop->canBeAbandonedOrLostInBattle;
}

// Only a change of state touches the buttons' look.
void PropertyBox::UpdateButtons()
{
	for(auto [button, able] : {std::pair{upgradeButton.Get(), CanUpgrade()}, std::pair{giveUpButton.Get(), CanGiveUp()}})
		if(button && button->interactable != able) {
			button->interactable = able;
			UiStates::Show(button->gameObject(), able ? "normal" : "disabled");
		}
}

void PropertyBox::Upgrade()
{
	Property *prop = property.Get();
	if(!prop || prop->Level() == Level::Level3)
		return;
	// The price has to be taken before LevelUp, as it depends on the present level. When the
	// payment is refused, neither the level nor the box changes.
	if(!GameManager::Instance().ConsumeItens(prop->GetUpgradeInformations()))
		return;
	// Levels up before this returns (the sequence runs to its first wait).
	StartSequence(UpgradeAnimation());
	AudioPlayer::Instance().Play("upgrade");
}

platform::Sequence PropertyBox::UpgradeAnimation()
{
	if(Property *prop = property.Get())
		prop->LevelUp(true);
	float punch = BOX_MAX_INCREASE_TAX;
	engine().Tweens().PunchScale(gameObject(), {punch, punch, punch}, TIME_TO_UPGRADE, 10, 1);
	co_await platform::WaitSeconds(TIME_TO_UPGRADE);
	SetInformation(property.Get(), propertyPanel.Get());
	SetUpgradeInformation();
	// At the highest level SetUpgradeInformation writes no figures, so an open panel would go on
	// showing the level just reached as the next one.
	if(Property *prop = property.Get(); prop && prop->Level() == Level::Level3)
		CloseUpgradePanelImmediately();
}

void PropertyBox::GiveUp()
{
	Property *prop = property.Get();
	// The answer comes later, when the box may already be gone, so the callback holds a reference
	// and tests it instead of using a bare this.
	if(prop && prop->type != PropertyType::Castle)
		GiveUpQuestion::AskThen(*prop, [box = platform::Ref<PropertyBox>(this)] {
			if(box)
				box->StartSequence(box->GiveUpAnimation());
		});
}

// As the property window's give-up, the forecast is recomputed at once, so
// the top bar does not show the lost production until the next day end.
platform::Sequence PropertyBox::GiveUpAnimation()
{
	// The forecast is recomputed only if SetDominated reports success; the shrinking and the
	// rebuilding of the list follow either way.
	if(Property *prop = property.Get(); prop && prop->SetDominated(false, true))
		GameManager::Instance().UpdateComsumption();
	engine().Tweens().Scale(gameObject(), {0, 0, 0}, TIME_TO_GIVEUP);
	co_await platform::WaitSeconds(TIME_TO_GIVEUP);
	if(auto *panel = propertyPanel.Get())
		panel->PrepareContent();
}

void PropertyBox::OpenOrCloseUpgradePanel()
{
	if(!isUpgradePanelOpen)
		OpenUpgradePanel();
	else
		CloseUpgradePanel();
}

void PropertyBox::OpenUpgradePanel()
{
	Property *prop = property.Get();
	if(!prop || prop->Level() == Level::Level3)
		return;
	if(auto *panel = upgradePanel.Get())
		panel->SetActive(true);
	ResizeTo(OpenHeight);
	SetUpgradeInformation();
	isUpgradePanelOpen = true;
	AudioPlayer::Instance().Play("open upgrade panel");
}

void PropertyBox::CloseUpgradePanel()
{
	StartSequence(CloseUpgradePanelAnimation());
	// The flag drops as the fold starts, not when it ends, so a press during the fold opens the
	// panel again.
	isUpgradePanelOpen = false;
}

platform::Sequence PropertyBox::CloseUpgradePanelAnimation()
{
	if(auto *panel = upgradePanel.Get())
		panel->SetActive(false);
	co_await ResizeTo(ClosedHeight);
}

void PropertyBox::CloseUpgradePanelImmediately()
{
	// A resize still running would otherwise write its own heights over the closed height set
	// below.
	resize.Kill();
	if(auto *panel = upgradePanel.Get())
		panel->SetActive(false);
	if(auto *rect = Rect())
		rect->sizeDelta.Set(&platform::Vector2::y, ClosedHeight);
	isUpgradePanelOpen = false;
}

// A new resize takes over from one still running, so a box folded while it
// unfolds turns round from where it is.
platform::TweenHandle PropertyBox::ResizeTo(float height)
{
	resize.Kill();
	auto *rect = Rect();
	if(!rect)
		return {};
	platform::Ref<platform::RectTransform> target = rect;
	// The tween starts from the present height and takes the full 0.5 seconds whatever the
	// distance: a box folded at height 300 goes from 300 to 169.07 in that time.
	resize = engine().Tweens().Float(*this, rect->sizeDelta->y, height, TIME_TO_OPEN_OR_CLOSE_UPGRADE_PANEL,
		platform::Ease::OutQuad, [target](float value) {
			if(auto *resized = target.Get())
				resized->sizeDelta.Set(&platform::Vector2::y, value);
		});
	return resize;
}

void PropertyBox::SetUpgradeInformation()
{
	Property *prop = property.Get();
	if(!prop)
		return;
	// The brace lists below fill these members by position. The seven numbers share one type, so a
	// changed order here would compile and put figures under the wrong labels.
	struct Next {
		std::int32_t building, gold, food, soldier, buildingCost, goldCost, foodCost;
		const char *name;
	};
	std::optional<Next> next;
	if(prop->Level() == Level::Level1)
		next = Next{prop->buildingLevel2, prop->goldLevel2, prop->foodLevel2, prop->soldierLevel2,
			prop->buildingToLevel2, prop->goldToLevel2, prop->foodToLevel2, "nivel 2"};
	else if(prop->Level() == Level::Level2)
		next = Next{prop->buildingLevel3, prop->goldLevel3, prop->foodLevel3, prop->soldierLevel3,
			prop->buildingToLevel3, prop->goldToLevel3, prop->foodToLevel3, "nivel 3"};
	// At level 3 nothing was chosen, and the labels keep their last texts.
	if(next) {
		auto write = [](platform::Ref<platform::Text> &label, const std::string &value) {
			if(auto *text = label.Get())
				text->text = value;
		};
		write(upgradeBuilding, std::to_string(next->building));
		write(upgradeGold, std::to_string(next->gold));
		write(upgradeFood, std::to_string(next->food));
		write(upgradeSoldier, std::to_string(next->soldier));
		// Happiness has no figure per level here, so the property's present value is shown.
		write(upgradeHappiness, HappinessText(prop->happiness));
		write(buildingCost, std::to_string(next->buildingCost));
		write(goldCost, std::to_string(next->goldCost));
		write(foodCost, std::to_string(next->foodCost));
		write(nextLevelText, next->name);
	}
	UpdateSilhouetteIcon();
}

// The silhouette is the next level's own picture; the image's dark tint
// (design data) turns it into a shape.
void PropertyBox::UpdateSilhouetteIcon()
{
	Property *prop = property.Get();
	auto *image = silhouetteIcon.Get();
	auto *registry = engine().FindObjectOfType<PropertyManager>();
	if(!prop || !image || !registry)
		return;
	const bool toLevel2 = prop->Level() == Level::Level1;
	if(!toLevel2 && prop->Level() != Level::Level2)
		return;
	// Chooses between a type's two pictures: a castle at level 1 gets CastleLevel2, one at level 2
	// gets CastleLevel3.
	auto pick = [toLevel2](const std::string &level2, const std::string &level3) { return toLevel2 ? level2 : level3; };
	switch(prop->type) {
	case PropertyType::Castle:
		image->picture = pick(registry->CastleLevel2, registry->CastleLevel3);
		break;
	case PropertyType::Mine:
		image->picture = pick(registry->MineLevel2, registry->MineLevel3);
		break;
	case PropertyType::Village:
		image->picture = pick(registry->VillageLevel2, registry->VillageLevel3);
		break;
	case PropertyType::Farm:
		image->picture = pick(registry->FarmLevel2, registry->FarmLevel3);
		break;
	case PropertyType::Forest:
		image->picture = pick(registry->ForestLevel2, registry->ForestLevel3);
		break;
	case PropertyType::quarter:
		image->picture = pick(registry->quarterLevel2, registry->quarterLevel3);
		break;
	// Types without pictures in the registry's cases above take them from the property itself.
	default:
		image->picture = pick(prop->CustomLevel2, prop->CustomLevel3);
		break;
	}
}
