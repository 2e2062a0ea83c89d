/*
 * Builds the pause button, the speed control beside it and the pause menu, and connects them to
 * PauseMenu and GameSpeed. BuildButton must run first, since the other two methods look up their
 * widgets under the object it returns. The menu itself is built under its own root, so one
 * PauseMenu component is bound to widgets in two separate trees.
 */
#include "scenes/PauseMenuBuilder.h"

#include "ui/GameSpeedButton.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using enum WidgetNeed;

// One row does two things: it keeps the button in a field, so its picture can be changed, and
// subscribes the tap.
const WidgetTable<PauseMenu> PauseMenuBuilder::ButtonWidgets = {
	{"pauseButton", &PauseMenu::pauseButton, OnTap<&PauseMenu::Pause>, Required},
};

const WidgetTable<GameSpeedButton> PauseMenuBuilder::SpeedWidgets = {
	{SpeedButton, &GameSpeedButton::button, Required},
	{"speedLabel", &GameSpeedButton::label, Required},
};

// In the order the menu shows them.
const WidgetTable<PauseMenu> PauseMenuBuilder::MenuWidgets = {
	{"resumeButton", OnTap<&PauseMenu::Resume>, Required},
	{"saveButton", OnTap<&PauseMenu::SaveGame>, Required},
	{"optionsButton", &PauseMenu::optionsButton, OnTap<&PauseMenu::OpenOptions>, Required},
	{"mainMenuButton", OnTap<&PauseMenu::ReturnToMainMenu>, Required},
};

platform::GameObject &PauseMenuBuilder::BuildButton(platform::GameObject &canvas, const PauseMenuDesign &design,
	const TextCatalog &texts)
{
	auto &buttonRoot = canvas.engine().CreateObject("PauseButton", &canvas);
	design.button.Build(buttonRoot, texts);
	return buttonRoot;
}

GameSpeed &PauseMenuBuilder::BuildSpeedControl(platform::GameObject &buttonRoot, std::optional<int> runSpeed)
{
	// The pace gets an object of its own and exists even when the layout has no speed button; only
	// the control is left out then. An empty runSpeed is passed on as it is.
	auto &speed = buttonRoot.engine().CreateObject("GameSpeed").AddComponent<GameSpeed>();
	speed.runSpeed = runSpeed;
	if(auto *object = UiLayout::Find(buttonRoot, SpeedButton)) {
		auto &control = object->AddComponent<GameSpeedButton>();
		control.speed = &speed;
		SpeedWidgets.Bind(control, buttonRoot);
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

	// Bound from the button's root, not the menu's, because the pause button is in the other
	// layout.
	ButtonWidgets.Bind(menu, buttonRoot);
	if(menu.pauseButton)
		menu.pauseButton->picture = design.unpausedImage;
	// The menu's own buttons, hidden while the options are open over it.
	MenuWidgets.Bind(menu, root);
	// Goes through the table again to collect the objects, so a button added to MenuWidgets is
	// hidden with the rest without further code. Rows whose widget is absent are skipped, which
	// keeps null out of the list.
	for(const auto &row : MenuWidgets.Rows())
		if(auto *object = row.bound(menu, root))
			menu.buttons.emplace_back(object);
	return menu;
}
