/*
 * Builds one screen of widgets plus a banner in the world, and wires their events to a single
 * controller object. Build creates the controller first, then each widget, subscribing the
 * controller's handlers and handing it pointers to what those handlers change. Taps and slider
 * moves then arrive as events, while pinching is polled from the touches on each update. Positions
 * and colours here are part of what the tests probe, so a change to either needs the matching
 * change there.
 */
#include "DemoScene.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace platform;

namespace {

// Probed by tests/e2e (reference pixels):
//   button        centre (360, 260), 400x120: blue, green once tapped
//   slider track  x 80..640 at y 460, starts at 0.25, orange fill left of the value
//   value label   (360, 530): "Volume: 25%"
//   filled bar    x 80..640 at y 620, red up to 60%
//   world banner  centre (130, 1088) on screen, red, blue once tapped; two
//                 fingers spreading apart grow it
constexpr Color blue{0.2f, 0.4f, 0.9f, 1};
constexpr Color green{0.2f, 0.8f, 0.3f, 1};
constexpr Color bannerRed{0.85f, 0.2f, 0.2f, 1};
constexpr Color bannerBlue{0.2f, 0.3f, 0.9f, 1};

// Owns none of these objects. Build fills every pointer, and the handlers use them unchecked, so
// all must be set before input arrives.
class DemoController : public Component {
public:
	Image *buttonImage = nullptr;
	Text *buttonLabel = nullptr;
	Slider *slider = nullptr;
	Text *valueLabel = nullptr;
	SpriteRenderer *banner = nullptr;

	// Nothing sets the button back, so the tap still shows in a later screenshot.
	void OnButton()
	{
		buttonImage->color = green;
		buttonLabel->text = "Tocado!";
		Log::Plain("Demo: button tapped");
	}
	void OnSlider()
	{
		// Rounds rather than cuts: 0.256 gives 25.6 and shows 26%, where the cast alone would show
		// 25%.
		valueLabel->text = "Volume: " + std::to_string(static_cast<int>(std::lround(slider->Value() * 100))) + "%";
	}
	void OnBannerTap()
	{
		// The exact comparison works because the colour is only ever set from these two constants.
		// A second tap brings red back.
		banner->color = banner->color == bannerRed ? bannerBlue : bannerRed;
		Log::Plain("Demo: banner tapped");
	}
};

// Two fingers scale the banner by how far apart they move.
class DemoPinch : public Component {
public:
	void Update() override
	{
		const Input &input = engine().Input();
		// Lifting a finger ends the pinch; the next one measures from the scale reached so far.
		if(input.TouchCount() < 2) {
			startDistance = 0;
			return;
		}
		float distance = (input.GetTouch(0).position - input.GetTouch(1).position).Length();
		// The first frame with two fingers only records distance and scale, so the banner doesn't
		// jump.
		if(startDistance <= 0) {
			startDistance = distance;
			startScale = gameObject().transform.localScale->x;
			return;
		}
		// Always worked out from the start of the pinch, so frames don't compound: from scale 1,
		// fingers going from 100 to 150 apart give 1.5. From scale 2, doubling the distance gives
		// 4, held to 3. The floor of 1 keeps a tiny starting distance from blowing up the ratio.
		float scale = std::clamp(startScale * distance / std::max(1.0f, startDistance), 0.5f, 3.0f);
		gameObject().transform.localScale = {scale, scale, 1};
	}

private:
	float startDistance = 0;
	float startScale = 1;
};

RectTransform &Place(GameObject &object, Vector2 centre, Vector2 size)
{
	auto &rect = object.AddComponent<RectTransform>();
	rect.Place({0, 0}, centre, size);
	return rect;
}

Text &Label(Engine &engine, GameObject &parent, const std::string &name, const std::string &words, float size)
{
	auto &object = engine.CreateObject(name, &parent);
	object.AddComponent<RectTransform>().Stretch();
	auto &text = object.AddComponent<Text>();
	text.text = words;
	text.fontSize = size;
	return text;
}

Image &Picture(Engine &engine, GameObject &parent, const std::string &name, Vector2 centre, Vector2 size, Color color,
	const std::string &picture = "")
{
	auto &object = engine.CreateObject(name, &parent);
	Place(object, centre, size);
	auto &image = object.AddComponent<Image>();
	image.color = color;
	image.picture = picture;
	return image;
}

} // namespace

void DemoScene::Build(Engine &engine)
{
	auto &cameraObject = engine.CreateObject("Main Camera");
	cameraObject.AddComponent<Camera>().backgroundColor = {0.12f, 0.14f, 0.2f, 1};

	auto &controller = engine.CreateObject("Demo").AddComponent<DemoController>();

	auto &bannerObject = engine.CreateObject("Banner");
	// World units with y upwards. At 128 reference pixels per unit around (360, 640), this lands
	// on the probed point: 360 - 230.4 is about 130, and 640 + 448 is 1088.
	bannerObject.transform.localPosition = {-1.8f, -3.5f, 0};
	auto &banner = bannerObject.AddComponent<SpriteRenderer>();
	banner.sprite = "banner.svg";
	banner.size = {1.2f, 1.44f};
	banner.color = bannerRed;
	bannerObject.AddComponent<MapTapTarget>().onTap.Subscribe<&DemoController::OnBannerTap>(&controller);
	bannerObject.AddComponent<DemoPinch>();
	controller.banner = &banner;

	auto &canvasObject = engine.CreateObject("Canvas");
	canvasObject.AddComponent<Canvas>();

	auto &title = engine.CreateObject("Title", &canvasObject);
	Place(title, {360, 90}, {680, 110});
	auto &titleText = title.AddComponent<Text>();
	titleText.text = "Demonstração: ação, coração, café, avó";
	titleText.fontSize = 38;
	titleText.bold = true;

	auto &button = Picture(engine, canvasObject, "Button", {360, 260}, {400, 120}, blue);
	button.gameObject().AddComponent<Button>().onClick.Subscribe<&DemoController::OnButton>(&controller);
	controller.buttonImage = &button;
	controller.buttonLabel = &Label(engine, button.gameObject(), "Label", "Toque aqui", 44);

	auto &track = Picture(engine, canvasObject, "Slider", {360, 460}, {560, 40}, {0.45f, 0.45f, 0.5f, 1});
	auto &fill = Picture(engine, track.gameObject(), "Fill", {0, 0}, {0, 0}, {0.95f, 0.6f, 0.15f, 1});
	// Replaces the zero placement given just above, as the fill takes its size from the track.
	fill.gameObject().GetComponent<RectTransform>()->Stretch();
	fill.raycastTarget = false;
	auto &handle = Picture(engine, track.gameObject(), "Handle", {0, 0}, {36, 72}, {1, 1, 1, 1});
	handle.gameObject().GetComponent<RectTransform>()->anchorMin = {0, 0.5f};
	handle.gameObject().GetComponent<RectTransform>()->anchorMax = {0, 0.5f};
	auto &slider = track.gameObject().AddComponent<Slider>();
	slider.fill = &fill;
	slider.handle = handle.gameObject().GetComponent<RectTransform>();
	// Set silently and before subscribing, because OnSlider uses the slider and valueLabel
	// pointers, which the controller receives only below.
	slider.SetValueWithoutNotify(0.25f);
	slider.onValueChanged.Subscribe<&DemoController::OnSlider>(&controller);
	controller.slider = &slider;
	auto &value = engine.CreateObject("Value", &canvasObject);
	Place(value, {360, 530}, {560, 60});
	controller.valueLabel = &value.AddComponent<Text>();
	// Written by hand, as no event ran for the starting value; it must match what OnSlider would
	// write for 0.25.
	controller.valueLabel->text = "Volume: 25%";
	controller.valueLabel->fontSize = 34;

	auto &barBack = Picture(engine, canvasObject, "Bar", {360, 620}, {560, 50}, {0.08f, 0.08f, 0.1f, 1});
	auto &bar = Picture(engine, barBack.gameObject(), "Fill", {0, 0}, {0, 0}, {0.85f, 0.15f, 0.15f, 1});
	bar.gameObject().GetComponent<RectTransform>()->Stretch();
	// The bar starts at x 80 and is 560 wide, so red ends at 80 + 336 = 416.
	bar.SetFillAmount(0.6f);

	auto &flag = Picture(engine, canvasObject, "Flag", {160, 800}, {160, 192}, {0.9f, 0.75f, 0.2f, 1}, "banner.svg");
	flag.preserveAspect = true;
	auto &faded = engine.CreateObject("Faded", &canvasObject);
	Place(faded, {540, 800}, {200, 200});
	faded.AddComponent<CanvasGroup>().alpha = 0.5f;
	// Placed within the parent's 200x200 box, so (100, 100) is its middle.
	Picture(engine, faded, "Panel", {100, 100}, {200, 200}, {1, 1, 1, 1});
	Label(engine, faded, "Label", "Meio\ntransparente", 30).color = {0, 0, 0, 1};

	auto &list = engine.CreateObject("List", &canvasObject);
	auto &listRect = Place(list, {470, 1000}, {420, 0});
	// Keeps the edge at y 1000 in place while the height, given as 0, grows to fit the rows: three
	// of 50 and two gaps of 10 make 170.
	listRect.pivot = {0.5f, 0};
	auto &layout = list.AddComponent<VerticalLayout>();
	layout.spacing = 10;
	layout.fitContent = true;
	for(const char *row : {"Linha um", "Linha dois", "Linha três"}) {
		auto &rowObject = engine.CreateObject(row, &list);
		rowObject.AddComponent<RectTransform>().sizeDelta = {0, 50};
		rowObject.AddComponent<Image>().color = {0.25f, 0.3f, 0.4f, 1};
		auto &text = Label(engine, rowObject, "Text", row, 28);
		text.alignment = TextAlignment::Left;
		// On a stretched rectangle this is added to the parent's size, leaving a margin of 16 on
		// each side.
		text.gameObject().GetComponent<RectTransform>()->sizeDelta = {-32, 0};
	}
}
