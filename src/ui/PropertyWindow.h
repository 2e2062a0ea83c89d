#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Property;

namespace platform {
class CanvasGroup;
class RectTransform;
}

// The pop-up over the map for one property: its picture, title, level and
// daily production, with an upgrade and a give-up button. Every tap on a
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

private:
	platform::CanvasGroup *Group() const;
	platform::RectTransform *Area() const;
	void FadeTo(float alpha);
	platform::Sequence DestroyWhenFaded();

	platform::TweenHandle fade;
	bool closing = false;
};
