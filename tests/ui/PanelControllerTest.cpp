/*
 * Checks a controller that keeps one panel current, fades panels in and out and swaps the pictures
 * on their tab buttons. The fixture fills the lists of panels and buttons in the same order,
 * because one index is used for both. The controller starts in a test's first frame; after that,
 * tests call ChangePanel or TogglePanelAndButton and run more frames to let the fades finish.
 * CountingPanel records how often content was prepared and released.
 */
#include "TestWorld.h"
#include "ui/PanelController.h"

#include "platform/Log.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CountingPanel : public AMainPanel {
public:
	void PrepareContent() override { ++prepared; }
	void UnprepareContent() override { ++released; }

	int prepared = 0;
	int released = 0;
};

// Three panels with their tab buttons; the controller starts in the first frame.
class PanelControllerTest : public TestWorld {
protected:
	PanelControllerTest()
	{
		auto &root = Create("Panels");
		for(int i = 0; i < 3; ++i) {
			auto &panel = Create("Panel " + std::to_string(i), &root);
			panels.push_back(&panel.AddComponent<CountingPanel>());
			auto &tab = Create("Tab " + std::to_string(i), &root);
			auto &image = tab.AddComponent<platform::Image>();
			// Differs from both switcher pictures, so a button that was never toggled can be told
			// from one switched off.
			image.picture = "design-time.svg";
			tabs.push_back(&image);
			auto &switcher = tab.AddComponent<PanelSwitcher>();
			switcher.enabledSprite = "on.svg";
			switcher.disabledSprite = "off.svg";
		}
		controller = &root.AddComponent<PanelController>();
		for(std::size_t i = 0; i < 3; ++i) {
			controller->panels.push_back(panels[i]);
			controller->buttons.push_back(tabs[i]->gameObject().GetComponent<PanelSwitcher>());
		}
	}

	float Alpha(int i) { return panels[static_cast<std::size_t>(i)]->Group().alpha; }
	bool Interactable(int i) { return panels[static_cast<std::size_t>(i)]->Group().interactable; }
	bool Blocks(int i) { return panels[static_cast<std::size_t>(i)]->Group().blocksRaycasts; }
	const std::string &Picture(int i) { return tabs[static_cast<std::size_t>(i)]->picture; }

	PanelController *controller = nullptr;
	std::vector<CountingPanel *> panels;
	std::vector<platform::Image *> tabs;
};

TEST_F(PanelControllerTest, StartHidesEveryPanelAtOnceThenFadesTheDefaultIn)
{
	Frames(1, 0.1f);
	EXPECT_EQ(Alpha(0), 0.0f);
	EXPECT_EQ(Alpha(2), 0.0f);
	EXPECT_FALSE(Interactable(0));
	EXPECT_FALSE(Blocks(2));
	EXPECT_GT(Alpha(1), 0.0f);
	EXPECT_LT(Alpha(1), 1.0f);
	EXPECT_TRUE(Interactable(1));
	EXPECT_TRUE(Blocks(1));
	EXPECT_EQ(panels[1]->prepared, 1);
	// Only the default panel's button was toggled.
	EXPECT_EQ(Picture(0), "design-time.svg");
	EXPECT_EQ(Picture(1), "on.svg");
	// Together with the first frame this makes 0.5 s, the length of the default fade.
	Frames(4, 0.1f);
	EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
}

TEST_F(PanelControllerTest, ChangingPanelSwapsBothPanelsAndButtons)
{
	Frames(6, 0.1f);
	controller->ChangePanel(2);
	EXPECT_EQ(controller->currentPanel, 2);
	EXPECT_EQ(panels[1]->released, 2); // once at start, once now
	EXPECT_EQ(panels[2]->prepared, 1);
	EXPECT_FALSE(Interactable(1));
	EXPECT_TRUE(Interactable(2));
	EXPECT_EQ(Picture(1), "off.svg");
	EXPECT_EQ(Picture(2), "on.svg");
	Frames(6, 0.1f);
	EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
	EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
}

TEST_F(PanelControllerTest, ChoosingTheCurrentPanelFallsBackOnTheDefault)
{
	Frames(6, 0.1f);
	controller->ChangePanel(0);
	Frames(6, 0.1f);
	// Panel 0 is current by now, so choosing it again closes it and returns to panel 1.
	controller->ChangePanel(0);
	EXPECT_EQ(controller->currentPanel, 1);
	Frames(6, 0.1f);
	EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
	EXPECT_FLOAT_EQ(Alpha(1), 1.0f);

	// With the default itself current, it is hidden and shown in one go
	// and ends shown, interactable and prepared.
	int prepared = panels[1]->prepared;
	controller->ChangePanel(1);
	Frames(6, 0.1f);
	EXPECT_EQ(controller->currentPanel, 1);
	EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
	EXPECT_TRUE(Interactable(1));
	EXPECT_TRUE(Blocks(1));
	// Exactly one more preparation, although the same panel was both hidden and shown.
	EXPECT_EQ(panels[1]->prepared, prepared + 1);
	EXPECT_EQ(Picture(1), "on.svg");
}

TEST_F(PanelControllerTest, OnlyMinusOneMeansTheDefaultFade)
{
	Frames(6, 0.1f);
	// A duration of 0 applies at once, with no frame needed, while -1 stands for the default 0.5
	// s.
	controller->TogglePanelAndButton(true, 0, 0);
	EXPECT_EQ(Alpha(0), 1.0f);
	controller->TogglePanelAndButton(false, 0, -1);
	Frames(1, 0.25f);
	// A linear fade would be at 0.5 here. An eased one has slowed down towards its end: (1 - 0.5)
	// squared leaves 0.25.
	EXPECT_NEAR(Alpha(0), 0.25f, 0.01f); // halfway through 0.5 s, eased
}

TEST_F(PanelControllerTest, AnIndexOutsideTheListsChangesNothing)
{
	Frames(6, 0.1f);
	platform::LogCapture log;
	controller->ChangePanel(7);
	// As a panel index, -1 has no special meaning and is refused just like 7.
	controller->ChangePanel(-1);
	Frames(6, 0.1f);
	EXPECT_EQ(controller->currentPanel, 1);
	EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
	EXPECT_TRUE(log.Contains("has no panel 7"));

	// A button without a panel only changes its picture.
	controller->panels.pop_back();
	// With the last panel taken off, index 2 is still valid for the buttons but not for the
	// panels.
	controller->TogglePanelAndButton(true, 2, -1);
	EXPECT_EQ(Picture(2), "on.svg");
}

} // namespace
