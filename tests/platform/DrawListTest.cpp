/*
 * Builds draw lists from small scenes and checks the commands that come out: their order, rects,
 * colours, fill and text size, and which objects give none. The tests set up objects through the
 * fixture's helpers, call DrawList::Build on the engine and read the commands by index or count. A
 * list is a snapshot, so the tests build again after changing the scene, and two lists can be
 * compared as values.
 */
#include "UiTestScene.h"

#include "platform/render/DrawList.h"
#include "platform/ui/Text.h"

using namespace platform;

class DrawListTest : public UiTestScene {};

TEST_F(DrawListTest, WorldFirstBySortingOrderThenCanvasesByTheirs)
{
	// The front object is made first, so creation order alone would give the wrong list; back.svg
	// leads only because its order 1 is below 2.
	auto &front = MapObject({0, 0}, 2);
	front.gameObject().GetComponent<SpriteRenderer>()->sprite = "front.svg";
	auto &back = MapObject({1, 1}, 1);
	back.gameObject().GetComponent<SpriteRenderer>()->sprite = "back.svg";
	Widget("Lower", {100, 100}, {10, 10}).GetComponent<Image>()->picture = "lower.png";
	auto &upperCanvas = Create("Upper Canvas");
	upperCanvas.AddComponent<Canvas>().sortingOrder = 1;
	auto &upper = Widget("Upper", {100, 100}, {10, 10}, &upperCanvas);
	upper.GetComponent<Image>()->picture = "upper.png";
	canvas->transform.localScale = {1, 1, 1};

	auto list = DrawList::Build(*engine);
	std::vector<std::string> order;
	for(const auto &command : list.commands)
		order.push_back(command.picture);
	EXPECT_EQ(order, (std::vector<std::string>{"back.svg", "front.svg", "lower.png", "upper.png"}));
	// One world unit is 128 pixels, and y grows upwards in the world but downwards on the screen.
	// World (1, 1) is thus pixel (488, 512), and half the 128 pixel size off each gives a corner
	// at (424, 448).
	EXPECT_EQ(list.commands[0].rect, (Rect{360 + 128 - 64, 640 - 128 - 64, 128, 128}));
}

TEST_F(DrawListTest, GroupAlphaMultipliesAndFillAndTintCarryOver)
{
	auto &window = Widget("Window", {360, 640}, {400, 400});
	window.GetComponent<Image>()->color = {1, 0, 0, 0.8f};
	window.AddComponent<CanvasGroup>().alpha = 0.5f;
	auto &inner = Widget("Bar", {200, 200}, {100, 20}, &window);
	inner.AddComponent<CanvasGroup>().alpha = 0.5f;
	inner.GetComponent<Image>()->SetFillAmount(0.3f);
	auto &labelObject = Create("Label", &inner);
	labelObject.AddComponent<RectTransform>().Stretch();
	auto &label = labelObject.AddComponent<Text>();
	label.text = "Olá";
	label.fontSize = 20;
	inner.transform.localScale = {2, 2, 1};

	auto list = DrawList::Build(*engine);
	ASSERT_EQ(list.commands.size(), 3u);
	// The image's own 0.8 times the group's 0.5.
	EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.4f);
	// The groups multiply down the tree: 0.5 of the window times 0.5 of the bar.
	EXPECT_FLOAT_EQ(list.commands[1].color.a, 0.25f);
	EXPECT_FLOAT_EQ(list.commands[1].fill, 0.3f);
	EXPECT_EQ(list.commands[2].kind, DrawCommand::Kind::Text);
	EXPECT_FLOAT_EQ(list.commands[2].fontSize, 40) << "text grows with its object's scale";
	EXPECT_EQ(list.commands[2].rect, list.commands[1].rect);

	window.GetComponent<CanvasGroup>()->alpha = 0;
	EXPECT_TRUE(DrawList::Build(*engine).commands.empty()) << "invisible groups cost nothing";
}

TEST_F(DrawListTest, PressedButtonTintsItsImage)
{
	auto &button = ButtonAt({360, 640});
	// A red of 0.5 instead of 1 tells a tint that multiplies the image's colour from one that
	// replaces it.
	button.gameObject().GetComponent<Image>()->color = {0.5f, 1, 1, 1};
	auto before = DrawList::Build(*engine);
	Down({360, 640});
	auto pressed = DrawList::Build(*engine);
	EXPECT_NE(before, pressed);
	EXPECT_FLOAT_EQ(pressed.commands[0].color.r, 0.5f * button.pressedColor->r);
	Up({360, 640});
	EXPECT_EQ(DrawList::Build(*engine), before) << "an unchanged scene gives an equal list, so no redraw";
}

TEST_F(DrawListTest, WorldPicturesFarOffScreenAreLeftOut)
{
	MapObject({0, 0});
	// 40 units are 5120 pixels to the right of the screen's middle.
	MapObject({40, 0});
	EXPECT_EQ(DrawList::Build(*engine).commands.size(), 1u);
}

TEST_F(DrawListTest, AGroupFadesAndHidesTheWorldPicturesBelowIt)
{
	auto &layer = Create("EditButtons");
	auto &group = layer.AddComponent<CanvasGroup>();
	auto &arrow = MapObject({0, 0}, 1);
	// The group sits on a plain parent without a canvas, so its alpha has to reach sprites through
	// the object tree alone.
	engine->SetParent(arrow.gameObject(), &layer);
	arrow.gameObject().GetComponent<SpriteRenderer>()->sprite = "arrow.svg";

	group.alpha = 0.5f;
	auto half = DrawList::Build(*engine);
	ASSERT_EQ(half.commands.size(), 1u);
	EXPECT_FLOAT_EQ(half.commands[0].color.a, 0.5f);

	group.alpha = 0;
	EXPECT_TRUE(DrawList::Build(*engine).commands.empty());
}
