/*
 * Prepares a template from which property windows are filled. Make does the shared work once,
 * copying the layout and texts and reading the kingdom names, and returns a function that builds
 * the layout under a given root, adds a PropertyWindow, applies the layout's settings and binds
 * the widgets.
 */
#include "scenes/PropertyWindowTemplate.h"

#include "ui/PropertyWindow.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <memory>
#include <string>

using enum WidgetNeed;

// The two button rows both fill a field and subscribe a tap; the others only fill a field.
const WidgetTable<PropertyWindow> PropertyWindowTemplate::Widgets = {
	{"propertyName", &PropertyWindow::propertyName, Required},
	{"icon", &PropertyWindow::icon, Required},
	{"propertyLevel", &PropertyWindow::propertyLevel, Required},
	{"riqResource", &PropertyWindow::riqResource, Required},
	{"aliResource", &PropertyWindow::aliResource, Required},
	{"conResource", &PropertyWindow::conResource, Required},
	{"priceRow", &PropertyWindow::priceRow, Required},
	{"riqPrice", &PropertyWindow::riqPrice, Required},
	{"aliPrice", &PropertyWindow::aliPrice, Required},
	{"conPrice", &PropertyWindow::conPrice, Required},
	{"highestLevel", &PropertyWindow::highestLevel, Required},
	{"titleBand", &PropertyWindow::titleBand, Required},
	{"levelBadge", &PropertyWindow::levelBadge, Required},
	{"upgradeButton", &PropertyWindow::upgradeButton, OnTap<&PropertyWindow::UpgradeProperty>, Required},
	{"giveUpButton", &PropertyWindow::giveUpButton, OnTap<&PropertyWindow::GiveUpProperty>, Required},
	{"ownerEmblem", &PropertyWindow::ownerEmblem, Required},
	{"ownerName", &PropertyWindow::ownerName, Required},
	{"garrison", &PropertyWindow::garrison, Required},
};

platform::Template PropertyWindowTemplate::Make(const UiLayout &layout, const TextCatalog &texts)
{
	struct Data {
		UiLayout layout;
		TextCatalog texts;
	};
	// The function returned below runs after Make has ended, so it needs its own copies of the
	// layout and texts. Holding them by shared_ptr lets copies of the function share one set, and
	// the alpha set below does not touch the caller's layout.
	auto data = std::make_shared<Data>(Data{layout, texts});
	const KingdomNames names = KingdomNames::From(texts);
	// The window starts transparent whatever the layout says: Open fades it in.
	data->layout.root.groupAlpha = 0.0f;
	// Only warns: the template is still made and usable.
	if(!data->layout.root.hasRect)
		platform::Log::Warning("property-window.json: the window has no rectangle; no touch can fall outside it.");

	return {"PropertyWindow", [data, names](platform::GameObject &root) {
		data->layout.Build(root, data->texts);
		auto &window = root.AddComponent<PropertyWindow>();
		// Each setting is optional; one the layout lacks leaves PropertyWindow's own default in
		// place.
		if(auto time = data->layout.Setting("timeToAppear"))
			window.timeToAppear = *time;
		if(auto colour = data->layout.ColorSetting("priceColor"))
			window.priceColor = *colour;
		if(auto colour = data->layout.ColorSetting("shortColor"))
			window.shortColor = *colour;
		// Comes after both the layout's build and AddComponent, since it looks up the built
		// objects by name and stores them in the window's fields.
		Widgets.Bind(window, root);
		window.kingdomNames = names;
	}};
}
