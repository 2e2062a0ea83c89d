#include "scenes/PropertyWindowTemplate.h"

#include "ui/PropertyWindow.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <memory>
#include <string>

platform::Template PropertyWindowTemplate::Make(const UiLayout &layout, const TextCatalog &texts)
{
	struct Data {
		UiLayout layout;
		TextCatalog texts;
	};
	auto data = std::make_shared<Data>(Data{layout, texts});
	// The window starts transparent whatever the layout says: Open fades it in.
	data->layout.root.groupAlpha = 0.0f;
	if(!data->layout.root.hasRect)
		platform::Log::Warning("property-window.json: the window has no rectangle; no touch can fall outside it.");

	return {"PropertyWindow", [data](platform::GameObject &root) {
		data->layout.Build(root, data->texts);
		auto &window = root.AddComponent<PropertyWindow>();
		if(auto time = data->layout.Setting("timeToAppear"))
			window.timeToAppear = *time;
		if(auto colour = data->layout.ColorSetting("priceColor"))
			window.priceColor = *colour;
		if(auto colour = data->layout.ColorSetting("shortColor"))
			window.shortColor = *colour;
		auto text = [&root](const char *name) { return UiLayout::FindWidget<platform::Text>(root, name); };
		window.propertyName = text("propertyName");
		window.propertyLevel = text("propertyLevel");
		window.riqResource = text("riqResource");
		window.aliResource = text("aliResource");
		window.conResource = text("conResource");
		window.riqPrice = text("riqPrice");
		window.aliPrice = text("aliPrice");
		window.conPrice = text("conPrice");
		window.priceRow = UiLayout::Find(root, "priceRow");
		window.highestLevel = UiLayout::Find(root, "highestLevel");
		auto image = [&root](const char *name) { return UiLayout::FindWidget<platform::Image>(root, name); };
		window.icon = image("icon");
		window.titleBand = image("titleBand");
		window.levelBadge = image("levelBadge");
		auto button = [&root](const char *name) { return UiLayout::FindWidget<platform::Button>(root, name); };
		if(auto *upgrade = button("upgradeButton")) {
			upgrade->onClick.Subscribe<&PropertyWindow::UpgradeProperty>(&window);
			window.upgradeButton = upgrade;
		}
		if(auto *giveUp = button("giveUpButton")) {
			giveUp->onClick.Subscribe<&PropertyWindow::GiveUpProperty>(&window);
			window.giveUpButton = giveUp;
		}
	}};
}
