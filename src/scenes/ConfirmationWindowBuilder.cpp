/*
 * Builds the confirmation window's widgets under a new child of the canvas, hides them through a
 * canvas group and binds them to the window. The two button rows also tie a tap to the window's
 * answer, so binding is what makes the buttons work.
 */
#include "scenes/ConfirmationWindowBuilder.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

using enum WidgetNeed;

const WidgetTable<ConfirmationWindow> ConfirmationWindowBuilder::Widgets = {
	{"title", &ConfirmationWindow::title, Required},
	{"message", &ConfirmationWindow::message, Required},
	{"confirmLabel", &ConfirmationWindow::confirmLabel, Required},
	{"confirmButton", &ConfirmationWindow::confirmButton, OnTap<&ConfirmationWindow::Confirm>, Required},
	{"cancelButton", &ConfirmationWindow::cancelButton, OnTap<&ConfirmationWindow::Cancel>, Required},
};

ConfirmationWindow &ConfirmationWindowBuilder::Build(platform::GameObject &canvas, const UiLayout &layout,
	const TextCatalog &texts)
{
	auto &root = canvas.engine().CreateObject("ConfirmationWindow", &canvas);
	layout.Build(root, texts);
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	auto *group = root.GetComponent<platform::CanvasGroup>();
	if(!group)
		group = &root.AddComponent<platform::CanvasGroup>();
	// Hidden from the first frame: the window takes no touch until it asks.
	group->alpha = 0;
	group->interactable = false;
	group->blocksRaycasts = false;

	auto &window = root.AddComponent<ConfirmationWindow>();
	window.group = group;
	window.texts = texts;
	// Without this setting in the layout, the window keeps its own default fade time.
	if(auto time = layout.Setting("fadeTime"))
		window.fadeTime = *time;
	// Comes after the layout is built, since the names are looked up among the root's widgets.
	Widgets.Bind(window, root);
	return window;
}
