#include "scenes/ConfirmationWindowBuilder.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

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
	if(auto time = layout.Setting("fadeTime"))
		window.fadeTime = *time;
	window.title = UiLayout::FindWidget<platform::Text>(root, "title");
	window.message = UiLayout::FindWidget<platform::Text>(root, "message");
	window.confirmLabel = UiLayout::FindWidget<platform::Text>(root, "confirmLabel");
	window.confirmButton = UiLayout::FindWidget<platform::Button>(root, "confirmButton");
	window.cancelButton = UiLayout::FindWidget<platform::Button>(root, "cancelButton");
	if(auto *confirm = window.confirmButton.Get())
		confirm->onClick.Subscribe<&ConfirmationWindow::Confirm>(&window);
	if(auto *cancel = window.cancelButton.Get())
		cancel->onClick.Subscribe<&ConfirmationWindow::Cancel>(&window);
	for(const char *name : Widgets)
		if(!UiLayout::Find(root, name))
			platform::Log::Warning(std::string("confirmation.json: there is no widget named '") + name
				+ "'; the confirmation window goes without it.");
	return window;
}
