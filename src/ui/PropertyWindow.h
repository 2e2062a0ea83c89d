#pragma once

#include "ui/KingdomNames.h"

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CameraMovement;
class Property;

namespace platform {
class Button;
class CanvasGroup;
class RectTransform;
}

// The pop-up over the map for one property: its picture, title, level,
// daily production and the price of its next level, with an upgrade and a
// give-up button. Each button is shown disabled whenever pressing it would
// do nothing: upgrade at the highest level, on a property not held or with
// stocks short of the price; give up on a property not held or one that
// cannot be given up. It says whose the property is (the owner's emblem and
// name) and how many soldiers hold it, and its title band wears the owner's
// colour, so an enemy's property never looks like the player's. Every tap on a
// property makes a new window from the registry's template (ShowFor); a
// touch anywhere outside the window closes it, and the window destroys itself
// once faded out. Upgrading and giving up leave it open.
//
// The template's root carries this component, a CanvasGroup (the fade) and
// a RectTransform (the area that counts as inside).
class PropertyWindow : public platform::Component {
public:
	// What a tap on a property opens: the camera flight to it and a new
	// window under the registry's canvasParent. None when the scene lacks
	// the template (logged).
	static PropertyWindow *ShowFor(Property &shown);

	void GetProperty(Property &shown);
	void Open();
	void Close();
	void UpdatePropertyInfo();
	void UpgradeProperty();
	void GiveUpProperty();

	bool Closing() const { return closing; }

	void Update() override;

	platform::Ref<Property> property;
	float timeToAppear = 0.5f;
	platform::Ref<platform::Text> propertyName;
	platform::Ref<platform::Image> icon;
	platform::Ref<platform::Text> propertyLevel;
	platform::Ref<platform::Text> riqResource, aliResource, conResource;

	// The price of the next level, in the same order; the row gives way to
	// highestLevel at the last level. A stock short of its part of the price
	// shows that part in shortColor.
	platform::Ref<platform::GameObject> priceRow, highestLevel;
	platform::Ref<platform::Text> riqPrice, aliPrice, conPrice;
	platform::Color priceColor{0.23f, 0.14f, 0.08f, 1};
	platform::Color shortColor{0.75f, 0.22f, 0.17f, 1};
	platform::Ref<platform::Button> upgradeButton, giveUpButton;
	// Tinted with the owner's outline colour.
	platform::Ref<platform::Image> titleBand, levelBadge;
	// The owner (its emblem and name) and the garrison, which follows the
	// property from frame to frame.
	platform::Ref<platform::Image> ownerEmblem;
	platform::Ref<platform::Text> ownerName, garrison;
	KingdomNames kingdomNames;

	// Whether pressing the upgrade button would upgrade now.
	bool CanUpgrade() const;
	// Whether pressing the give-up button would give the property up.
	bool CanGiveUp() const;

private:
	platform::CanvasGroup *Group() const;
	platform::RectTransform *Area() const;
	// Where the camera flies so that the window hides none of its property.
	platform::Vector2 MakeRoom(const CameraMovement &movement);
	void MoveTo(platform::Rect visible, bool top);
	void FadeTo(float alpha);
	// The price, its colours and the upgrade button's state, which follow
	// the stocks from frame to frame.
	void UpdateUpgrade();
	platform::Sequence DestroyWhenFaded();

	platform::TweenHandle fade;
	bool closing = false;
};
