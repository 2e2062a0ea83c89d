#pragma once

#include "map/Property.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

class PropertyPanel;

// One box of the property list: the property's picture, title and figures,
// with buttons to upgrade it, give it up, and unfold an upgrade panel that
// shows the next level's figures, its price and a dark silhouette of its
// picture. An upgrade punches the box; a give-up shrinks it away and has
// the list rebuilt.
//
// An upgrade pays and levels up before the tap returns, so a second tap
// during the punch sees the new level and pays the next level's price.
//
// Each button is shown disabled while pressing it would do nothing: upgrade
// at the highest level or while the stocks cannot pay (which changes from
// frame to frame), give up on a castle or a property that cannot be given up.
class PropertyBox : public platform::Component {
public:
	static constexpr float TIME_TO_UPGRADE = 0.1f;
	static constexpr float BOX_MAX_INCREASE_TAX = 0.1f;
	static constexpr float TIME_TO_GIVEUP = 0.1f;
	static constexpr float TIME_TO_OPEN_OR_CLOSE_UPGRADE_PANEL = 0.5f;
	static constexpr float ClosedHeight = 169.07f;
	static constexpr float OpenHeight = 443.2f;

	// A happiness as the boxes write it: at most seven significant digits,
	// no trailing zeros (60, 47.5).
	static std::string HappinessText(float happiness);

	void Update() override;

	void SetInformation(Property *prop, PropertyPanel *panel);
	Property *GetProperty() const { return property.Get(); }
	bool IsUpgradePanelOpen() const { return isUpgradePanelOpen; }

	void Upgrade();
	void GiveUp();
	// Whether pressing the button would do something now.
	bool CanUpgrade() const;
	bool CanGiveUp() const;
	void OpenOrCloseUpgradePanel();
	void OpenUpgradePanel();
	void CloseUpgradePanel();
	void CloseUpgradePanelImmediately();
	void SetUpgradeInformation();
	void UpdateSilhouetteIcon();

	platform::Sequence UpgradeAnimation();
	platform::Sequence GiveUpAnimation();
	platform::Sequence CloseUpgradePanelAnimation();

	platform::Ref<platform::Image> icon;
	platform::Ref<platform::Text> title, gold, building, food, happiness, soldier;
	platform::Ref<platform::GameObject> upgradePanel;
	platform::Ref<platform::Text> upgradeBuilding, upgradeGold, upgradeFood, upgradeSoldier, upgradeHappiness;
	platform::Ref<platform::Text> buildingCost, goldCost, foodCost;
	platform::Ref<platform::Text> nextLevelText;
	platform::Ref<platform::Image> silhouetteIcon;
	platform::Ref<platform::Button> upgradeButton, giveUpButton;

private:
	void UpdateButtons();

	platform::RectTransform *Rect() const;
	platform::TweenHandle ResizeTo(float height);

	platform::Ref<Property> property;
	platform::Ref<PropertyPanel> propertyPanel;
	bool isUpgradePanelOpen = false;
	platform::TweenHandle resize;
};
