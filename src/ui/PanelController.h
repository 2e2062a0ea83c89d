#pragma once

#include "ui/AMainPanel.h"
#include "ui/PanelSwitcher.h"

#include "platform/Component.h"
#include "platform/Object.h"

#include <cstdint>
#include <vector>

// Shows one panel of a list at a time, each with its tab button
// (buttons[i] belongs to panels[i]), and falls back on the default panel
// when the panel already shown is chosen again.
//
// An index that names no panel is logged and changes nothing. When the two
// lists differ in length, a panel without a button is still shown and
// hidden, and a button without a panel only changes its picture.
class PanelController : public platform::Component {
public:
	static constexpr std::int32_t DEFAULT_PANEL = 1;
	// The fade that a duration of -1 stands for.
	static constexpr float DefaultFade = 0.5f;

	void Start() override;

	void ChangePanel(std::int32_t newPanel);
	void HideAllPanels();
	void TogglePanelAndButton(bool enable, std::int32_t id, float duration);

	std::vector<platform::Ref<AMainPanel>> panels;
	std::vector<platform::Ref<PanelSwitcher>> buttons;
	std::int32_t currentPanel = DEFAULT_PANEL;

private:
	AMainPanel *PanelAt(std::int32_t id) const;
	PanelSwitcher *ButtonAt(std::int32_t id) const;
};
