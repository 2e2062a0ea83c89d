#include "scenes/PauseMenuBuilder.h"

#include "ui/GameSpeedButton.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

template <auto Handler>
platform::GameObject *Bind(platform::GameObject &root, const char *name, PauseMenu &menu)
{
	auto *object = UiLayout::Find(root, name);
	if(auto *button = object ? object->GetComponent<platform::Button>() : nullptr)
		button->onClick.Subscribe<Handler>(&menu);
	return object;
}

} // namespace

platform::GameObject &PauseMenuBuilder::BuildButton(platform::GameObject &canvas, const PauseMenuDesign &design,
	const TextCatalog &texts)
{
	auto &buttonRoot = canvas.engine().CreateObject("PauseButton", &canvas);
	design.button.Build(buttonRoot, texts);
	return buttonRoot;
}

GameSpeed &PauseMenuBuilder::BuildSpeedControl(platform::GameObject &buttonRoot, std::optional<int> runSpeed)
{
	auto &speed = buttonRoot.engine().CreateObject("GameSpeed").AddComponent<GameSpeed>();
	speed.runSpeed = runSpeed;
	if(auto *object = UiLayout::Find(buttonRoot, "speedButton")) {
		auto &control = object->AddComponent<GameSpeedButton>();
		control.speed = &speed;
		control.button = object->GetComponent<platform::Button>();
		control.label = UiLayout::FindWidget<platform::Text>(*object, "speedLabel");
	}
	return speed;
}

PauseMenu &PauseMenuBuilder::Build(platform::GameObject &canvas, platform::GameObject &buttonRoot,
	const PauseMenuDesign &design, const TextCatalog &texts)
{
	auto &engine = canvas.engine();
	auto &root = engine.CreateObject("PauseMenu", &canvas);
	design.menu.Build(root, texts);
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	auto *group = root.GetComponent<platform::CanvasGroup>();
	if(!group)
		group = &root.AddComponent<platform::CanvasGroup>();
	auto &menu = root.AddComponent<PauseMenu>();
	menu.canvasGroup = group;
	menu.fadeTime = design.fadeTime;
	menu.pausedImage = design.pausedImage;
	menu.unpausedImage = design.unpausedImage;

	if(auto *pause = Bind<&PauseMenu::Pause>(buttonRoot, "pauseButton", menu)) {
		menu.pauseButton = pause->GetComponent<platform::Image>();
		if(menu.pauseButton)
			menu.pauseButton->picture = design.unpausedImage;
	}
	// The menu's own buttons, hidden while the options are open over it.
	menu.optionsButton = Bind<&PauseMenu::OpenOptions>(root, "optionsButton", menu);
	for(auto *object : {Bind<&PauseMenu::Resume>(root, "resumeButton", menu),
			Bind<&PauseMenu::SaveGame>(root, "saveButton", menu), menu.optionsButton.Get(),
			Bind<&PauseMenu::ReturnToMainMenu>(root, "mainMenuButton", menu)})
		if(object)
			menu.buttons.emplace_back(object);
	return menu;
}
