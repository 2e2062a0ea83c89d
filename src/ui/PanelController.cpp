/*
 * Keeps one panel and its button switched on by turning the current index off before turning the
 * new one on. Start sets the state this relies on: all panels hidden without a fade, then the
 * default one shown. Lookups give null for a bad index or an empty entry, so the panel and the
 * button are handled independently.
 */
#include "ui/PanelController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>

void PanelController::Start()
{
	HideAllPanels();
	currentPanel = DEFAULT_PANEL;
	TogglePanelAndButton(true, DEFAULT_PANEL, -1);
}

void PanelController::ChangePanel(std::int32_t newPanel)
{
	// Checked before anything is switched, so a bad index leaves the current panel showing.
	if(!PanelAt(newPanel)) {
		platform::Log::Warning("PanelController of '" + gameObject().Name() + "' has no panel "
			+ std::to_string(newPanel) + ".");
		return;
	}
	TogglePanelAndButton(false, currentPanel, -1);
	// With panel 2 shown, choosing 2 leads to panel 1. With panel 1 shown, choosing 1 hides it and
	// shows it again.
	if(newPanel == currentPanel)
		newPanel = DEFAULT_PANEL;
	TogglePanelAndButton(true, newPanel, -1);
	currentPanel = newPanel;
}

void PanelController::HideAllPanels()
{
	for(const auto &panel : panels)
		if(panel)
			panel->HidePanel(0);
}

void PanelController::TogglePanelAndButton(bool enable, std::int32_t id, float duration)
{
	if(auto *button = ButtonAt(id)) {
		if(enable)
			button->ActiveButton();
		else
			button->DisableButton();
	}
	float fade = duration == -1 ? DefaultFade : duration;
	if(auto *panel = PanelAt(id)) {
		if(enable)
			panel->ShowPanel(fade);
		else
			panel->HidePanel(fade);
	}
}

AMainPanel *PanelController::PanelAt(std::int32_t id) const
{
	// The sign is tested first, because the cast would turn -1 into a huge index.
	if(id < 0 || static_cast<std::size_t>(id) >= panels.size())
		return nullptr;
	return panels[static_cast<std::size_t>(id)].Get();
}

PanelSwitcher *PanelController::ButtonAt(std::int32_t id) const
{
	if(id < 0 || static_cast<std::size_t>(id) >= buttons.size())
		return nullptr;
	return buttons[static_cast<std::size_t>(id)].Get();
}
