/*
 * Drives the soldier panel through its edit switch and through section changes, and checks what
 * follows from each. The switch changes the static edit flag, the day clock's pause, the toggle's
 * colour and the arrows' canvas group, and it closes the send-troops dialog. Changing section
 * shows or hides the battle canvas but leaves editing as it was. The fixture wires the panel by
 * hand and then runs one frame, so every test starts from a panel with editing off.
 */
#include "audio/AudioTestWorld.h"
#include "map/Property.h"
#include "ui/MapPanel.h"
#include "ui/SectionManager.h"
#include "ui/SoldierPanel.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char *EnterBattleMode = "event:/sfx/enter battle mode";

// The five sections of the game screen with the soldier panel at index 4,
// its battle canvas, its layer of arrows and the send-troops dialog.
class SoldierPanelTest : public AudioTestWorld {
protected:
	SoldierPanelTest()
	{
		SoldierPanel::isEditButtonsEnable = true; // as a previous game scene may leave it
		canvasBattle = &Create("CanvasBattle");
		auto &editButtons = Create("EditButtons");
		arrows = &editButtons.AddComponent<platform::CanvasGroup>();
		auto &dialog = Create("SendTroopsBox");
		dialog.AddComponent<platform::CanvasGroup>();
		box = &dialog.AddComponent<SendTroopsBox>();

		auto &hud = Create("CanvasHUD");
		manager = &hud.AddComponent<SectionManager>();
		// Four plain panels take indices 0 to 3, so the soldier panel pushed after them lands at
		// 4, where SelectSection(SoldierSection) has to find it.
		for(int i = 0; i < 4; ++i)
			manager->sections.push_back(&Create("Section " + std::to_string(i), &hud).AddComponent<MapPanel>());
		auto &page = Create("SoldierPanel", &hud);
		panel = &page.AddComponent<SoldierPanel>();
		panel->CanvasBattle = canvasBattle;
		panel->editButtonsGroup = arrows;
		panel->toggle = &Create("Toggle", &page).AddComponent<platform::Image>();
		manager->sections.push_back(panel);
		// Set directly to a section other than the soldier one, so the battle canvas is expected
		// to start hidden.
		manager->currentSection = 1;
		// The panel puts its starting state on the toggle, arrows and canvas during this frame, so
		// those fields must be assigned before it.
		Frames(1);
	}

	platform::GameObject *canvasBattle = nullptr;
	platform::CanvasGroup *arrows = nullptr;
	SendTroopsBox *box = nullptr;
	SectionManager *manager = nullptr;
	SoldierPanel *panel = nullptr;
};

TEST_F(SoldierPanelTest, StartsWithEditingOffAndTheLabelsHidden)
{
	EXPECT_FALSE(SoldierPanel::isEditButtonsEnable);
	EXPECT_EQ(panel->toggle->color, (platform::Color{1, 0, 0, 1}));
	EXPECT_EQ(arrows->alpha, 0.0f);
	EXPECT_FALSE(arrows->interactable);
	EXPECT_FALSE(arrows->blocksRaycasts);
	EXPECT_FALSE(canvasBattle->ActiveSelf());
}

TEST_F(SoldierPanelTest, SwitchingOnPausesAndShowsTheArrows)
{
	panel->ToggleEditButtons();
	EXPECT_TRUE(SoldierPanel::isEditButtonsEnable);
	EXPECT_TRUE(TimerPanel::paused);
	EXPECT_EQ(Journal().Starts(EnterBattleMode), 1);
	EXPECT_EQ(panel->toggle->color, (platform::Color{0, 1, 0, 1}));
	// They take taps from the first frame, while they fade in over 0.3 s.
	EXPECT_TRUE(arrows->interactable);
	EXPECT_TRUE(arrows->blocksRaycasts);
	// Half of the 0.3 s fade, so alpha must lie strictly between its ends; the next 0.15 s
	// completes it.
	Frames(1, 0.15f);
	EXPECT_GT(arrows->alpha, 0.0f);
	EXPECT_LT(arrows->alpha, 1.0f);
	Frames(1, 0.15f);
	EXPECT_FLOAT_EQ(arrows->alpha, 1.0f);

	panel->ToggleEditButtons();
	EXPECT_FALSE(SoldierPanel::isEditButtonsEnable);
	EXPECT_FALSE(TimerPanel::paused);
	// Still 1: the sound belongs to switching on, and switching off does not start it again.
	EXPECT_EQ(Journal().Starts(EnterBattleMode), 1);
	EXPECT_EQ(panel->toggle->color, (platform::Color{1, 0, 0, 1}));
	EXPECT_FALSE(arrows->interactable);
	EXPECT_FALSE(arrows->blocksRaycasts);
	Frames(2, 0.15f);
	EXPECT_FLOAT_EQ(arrows->alpha, 0.0f);
}

TEST_F(SoldierPanelTest, SwitchingOffClosesAnOpenDialog)
{
	panel->ToggleEditButtons();
	// No arrow or property is needed here, as the test looks at nothing but whether the dialog is
	// open.
	box->Activate(nullptr, nullptr);
	ASSERT_TRUE(box->IsActivated());
	panel->ToggleEditButtons();
	EXPECT_FALSE(box->IsActivated());
}

TEST_F(SoldierPanelTest, TheLabelsAreShownOnlyInTheSoldierSection)
{
	manager->SelectSection(SectionManager::SoldierSection);
	EXPECT_TRUE(canvasBattle->ActiveSelf());
	manager->SelectSection(0);
	EXPECT_FALSE(canvasBattle->ActiveSelf());
	manager->SelectSection(SectionManager::SoldierSection);
	EXPECT_TRUE(canvasBattle->ActiveSelf());
}

TEST_F(SoldierPanelTest, LeavingTheSectionKeepsEditingOn)
{
	manager->SelectSection(SectionManager::SoldierSection);
	panel->ToggleEditButtons();
	manager->SelectSection(1);
	// Time enough for the fade-in to finish, and for a wrongly started fade-out to show in alpha.
	Frames(30);
	EXPECT_TRUE(SoldierPanel::isEditButtonsEnable);
	EXPECT_TRUE(TimerPanel::paused);
	EXPECT_FLOAT_EQ(arrows->alpha, 1.0f);
}

// Goes through all four combinations of section and switch; the flag alone is not enough, since it
// stays on after the section is left.
TEST_F(SoldierPanelTest, PropertyTapsAreIgnoredOnlyWhileEditingInTheSoldierSection)
{
	EXPECT_FALSE(SoldierPanel::IgnoresPropertyTaps());
	manager->SelectSection(SectionManager::SoldierSection);
	EXPECT_FALSE(SoldierPanel::IgnoresPropertyTaps());
	panel->ToggleEditButtons();
	EXPECT_TRUE(SoldierPanel::IgnoresPropertyTaps());
	manager->SelectSection(1);
	EXPECT_FALSE(SoldierPanel::IgnoresPropertyTaps());
}

} // namespace
