/*
 * Checks where widgets land on the screen and which of them gets a press. The layout tests compare
 * screen rectangles worked out by hand, and the input tests send a finger through the scene's
 * helpers and then read the recorder's running counts. Those counts are not reset within a test,
 * so an unchanged number means that the last press had no effect. The order of creation matters
 * too, because a widget made later on the same canvas lies on top.
 */
#include "UiTestScene.h"

#include "platform/render/Viewport.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform;

class WidgetTest : public UiTestScene {};

TEST_F(WidgetTest, RectanglesFollowAnchorsPivotSizeAndScale)
{
	auto &panel = Create("Panel", canvas);
	auto &panelRect = panel.AddComponent<RectTransform>();
	// Anchored to the canvas's top-left corner, the panel spans x 0 to 400 and y 200 to 400. The
	// expected rectangles below are all worked out from these edges.
	panelRect.Place({0, 0}, {200, 300}, {400, 200});
	EXPECT_EQ(panelRect.ScreenRect(), (Rect{0, 200, 400, 200}));

	struct Case {
		const char *what;
		Vector2 anchorMin, anchorMax, pivot, position, size;
		Rect expected;
	};
	// With equal anchors the size is taken as it stands: the centre point is (200, 300), and half
	// of 100 by 50 taken off gives (150, 275). With anchors apart the size is added to the span
	// between them: 400 - 20 = 380 and 200 - 40 = 160, which leaves margins of 10 and 20.
	for(const auto &c : {
			Case{"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 275, 100, 50}},
			Case{"top-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 220, 100, 50}},
			Case{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 220, 380, 160}},
			Case{"bottom strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 370, 400, 30}},
		}) {
		auto &child = Create(c.what, &panel);
		auto &rect = child.AddComponent<RectTransform>();
		rect.anchorMin = c.anchorMin;
		rect.anchorMax = c.anchorMax;
		rect.pivot = c.pivot;
		rect.anchoredPosition = c.position;
		rect.sizeDelta = c.size;
		EXPECT_EQ(rect.ScreenRect(), c.expected) << c.what;
		EXPECT_TRUE(rect.ContainsScreenPoint(c.expected.Center())) << c.what;
	}

	// Scale grows the panel about its pivot and its children with it.
	panel.transform.localScale = {2, 2, 1};
	// The pivot stays at (200, 300) while the size doubles to 800 by 400, so the left edge goes to
	// 200 - 400 = -200 and the top to 300 - 200 = 100.
	EXPECT_EQ(panelRect.ScreenRect(), (Rect{-200, 100, 800, 400}));
	auto &inner = Create("Inner", &panel);
	auto &innerRect = inner.AddComponent<RectTransform>();
	// Centred on the panel's top-left corner, now at (-200, 100). Its 10 by 10 become 20 by 20
	// under the panel's scale, so it starts 10 pixels left of that corner and 10 above it.
	innerRect.Place({0, 0}, {0, 0}, {10, 10});
	EXPECT_EQ(innerRect.ScreenRect(), (Rect{-210, 90, 20, 20}));
}

// A safe-area canvas keeps its widgets clear of a notch and a gesture bar;
// one that fills the screen covers those too (a shade behind a window) and
// takes a press there, while its sibling stays in the safe part.
TEST_F(WidgetTest, AWidgetMayFillTheScreenBeyondItsCanvassSafeArea)
{
	Viewport::SetCurrent(Viewport::Fit(1080, 2400, {0, 120, 0, 60}));
	canvas->GetComponent<Canvas>()->keepToSafeArea = true;
	auto &shade = Create("Shade", canvas);
	auto &shadeRect = shade.AddComponent<RectTransform>();
	shadeRect.Stretch();
	shadeRect.fillsScreen = true;
	shade.AddComponent<Image>();
	shade.AddComponent<Button>().onClick.Subscribe<&Recorder::Click>(recorder);
	auto &window = Create("Window", canvas);
	auto &windowRect = window.AddComponent<RectTransform>();
	windowRect.Stretch();
	EXPECT_EQ(shadeRect.ScreenRect(), Viewport::Current().Screen());
	EXPECT_EQ(windowRect.ScreenRect(), Viewport::Current().SafeScreen());
	Tap({360, 40});
	EXPECT_EQ(recorder->clicks, 1) << "a press in the notch's strip";
	// The current viewport is shared by the whole process, so it is put back for the tests that
	// run after this one. The checks above are EXPECTs, which do not leave the test early and so
	// cannot skip this line.
	Viewport::SetCurrent(Viewport{});
}

TEST_F(WidgetTest, VerticalLayoutStacksActiveRowsAndFitsItsHeight)
{
	auto &list = Create("List", canvas);
	auto &listRect = list.AddComponent<RectTransform>();
	listRect.Place({0, 0}, {100, 50}, {200, 0});
	// Moves the pivot to the top edge, so the list's top stays at y 50 while the fitted height
	// grows downwards.
	listRect.pivot = {0.5f, 0};
	auto &layout = list.AddComponent<VerticalLayout>();
	layout.spacing = 10;
	layout.paddingTop = 5;
	layout.paddingBottom = 5;
	layout.paddingLeft = 20;
	layout.fitContent = true;
	std::vector<RectTransform *> rows;
	for(float height : {40.0f, 60.0f, 30.0f}) {
		auto &row = Create("Row", &list);
		rows.push_back(&row.AddComponent<RectTransform>());
		rows.back()->sizeDelta = {0, height};
	}
	// A hidden row takes neither height nor spacing. The first row starts at 50 + 5 = 55, and the
	// third follows it directly at 55 + 40 + 10 = 105.
	rows[1]->gameObject().SetActive(false);
	// The layout places its rows during a frame, so the rectangles are read only after one has
	// run.
	Frames(1);
	EXPECT_EQ(rows[0]->ScreenRect(), (Rect{20, 55, 180, 40}));
	EXPECT_EQ(rows[2]->ScreenRect(), (Rect{20, 105, 180, 30}));
	EXPECT_FLOAT_EQ(listRect.sizeDelta->y, 5 + 40 + 10 + 30 + 5);
}

TEST_F(WidgetTest, TapClicksTheTopmostButtonOnly)
{
	auto &under = ButtonAt({360, 640});
	auto &over = Create("Over").AddComponent<Recorder>();
	auto &top = ButtonAt({360, 640});
	// ButtonAt has subscribed the shared recorder already. Swapping it for a second one lets the
	// test tell which of the two stacked buttons was clicked.
	top.onClick.Unsubscribe<&Recorder::Click>(recorder);
	top.onClick.Subscribe<&Recorder::Click>(&over);
	Tap({360, 640});
	EXPECT_EQ(over.clicks, 1);
	EXPECT_EQ(recorder->clicks, 0);
	EXPECT_FALSE(under.Pressed());
}

TEST_F(WidgetTest, PressHeldShowsThePressedTintAndClickNeedsTheSameButton)
{
	auto &button = ButtonAt({200, 200});
	Down({200, 200});
	EXPECT_TRUE(button.Pressed());
	EXPECT_EQ(button.CurrentTint(), button.pressedColor);
	Move({400, 700});
	Up({400, 700});
	EXPECT_FALSE(button.Pressed());
	EXPECT_EQ(recorder->clicks, 0) << "released away from the button";

	// Back over the button after a drag: still no tap.
	Down({200, 200});
	// The button reaches from y 150 to 250, so this move leaves it by 10 pixels. The move back
	// puts the finger where it started, yet the press has become a drag and stays one.
	Move({200, 260});
	Move({200, 200});
	Up({200, 200});
	EXPECT_EQ(recorder->clicks, 0);

	Down({200, 200});
	Move({205, 203}); // a trembling finger is not a drag
	Up({205, 203});
	EXPECT_EQ(recorder->clicks, 1);
}

TEST_F(WidgetTest, GroupsBlockPassOrDisableTheirWidgets)
{
	auto &button = ButtonAt({360, 640});
	auto &window = Widget("Window", {360, 640}, {720, 1280});
	auto &group = window.AddComponent<CanvasGroup>();
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 0) << "a window's background blocks what lies under it";

	group.blocksRaycasts = false;
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 1) << "a group that does not block lets presses through";

	// With the window out of the way, nothing but the button's own state can stop the presses that
	// follow.
	window.SetActive(false);
	auto &buttonGroup = button.gameObject().AddComponent<CanvasGroup>();
	buttonGroup.interactable = false;
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 1);
	EXPECT_EQ(button.CurrentTint(), button.disabledColor);
	// The group is enabled again first, so that the next refusal can come only from the button's
	// own flag.
	buttonGroup.interactable = true;
	button.interactable = false;
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 1);
}

TEST_F(WidgetTest, TextCatchesPressesOnlyWhenAsked)
{
	auto &button = ButtonAt({360, 640});
	auto &labelObject = Create("Label", &button.gameObject());
	labelObject.AddComponent<RectTransform>().Stretch();
	auto &label = labelObject.AddComponent<Text>();
	label.text = "OK";
	// A sibling made after the button lies above it, unlike the label, which is the button's
	// child. Neither text asks for presses yet, so the first tap passes through both.
	auto &caption = Create("Caption", canvas);
	caption.AddComponent<RectTransform>().Place({0, 0}, {360, 640}, {100, 100});
	auto &captionText = caption.AddComponent<Text>();
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 1) << "a text over a button does not stop it";
	captionText.raycastTarget = true;
	Tap({360, 640});
	EXPECT_EQ(recorder->clicks, 1);
	// The unchanged count alone would not show where the press went; the raycast confirms that the
	// caption took it.
	EXPECT_EQ(UiTree::Raycast(*engine, {360, 640}).graphic, &captionText);
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndShowsItsValue)
{
	// The track spans x 160 to 560, so a finger at 260 gives (260 - 160) / 400 = 0.25 and one at
	// 460 gives 0.75.
	auto &track = Widget("Slider", {360, 100}, {400, 40});
	auto *fill = Widget("Fill", {0, 0}, {0, 0}, &track).GetComponent<Image>();
	auto &handle = Widget("Handle", {0, 0}, {20, 40}, &track);
	auto &slider = track.AddComponent<Slider>();
	slider.fill = fill;
	slider.handle = handle.GetComponent<RectTransform>();
	slider.onValueChanged.Subscribe<&Recorder::Change>(recorder);
	slider.SetValueWithoutNotify(0.5f);
	EXPECT_EQ(recorder->changes, 0);

	Down({260, 100});
	EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
	// y 140 lies below the track, which ends at 120: once pressed, the slider goes on following
	// the finger outside its own rectangle.
	Move({460, 140});
	EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
	Move({900, 140});
	EXPECT_FLOAT_EQ(slider.Value(), 1) << "the value stays within 0..1 past the end";
	Up({900, 140});
	// One change for the press and one for each of the two moves. The release adds none, as the
	// value stays at 1.
	EXPECT_EQ(recorder->changes, 3);
	EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
	EXPECT_FLOAT_EQ(slider.handle->anchorMin->x, 1);
}
