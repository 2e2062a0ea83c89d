/*
 * Checks that DrawWatch reports a change when something drawn is altered and stays quiet
 * otherwise, and that DrawList leaves out what cannot show. The fixture builds one scene of a
 * sprite, a world text, a captioned image, a button and a laid-out list, and keeps pointers for
 * the tests to write through. Asking the watch also settles it: a change is reported by the next
 * call and no longer by the one after. The tests therefore ask before a change to clear older
 * ones, and again after it.
 */
#include "UiTestScene.h"

#include "platform/render/DrawList.h"
#include "platform/render/DrawWatch.h"
#include "platform/render/NullBackend.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/VerticalLayout.h"

#include <functional>
#include <string>

using namespace platform;

class DrawWatchTest : public UiTestScene {
protected:
	DrawWatchTest()
	{
		sprite = &MapObject({0, 0});
		auto &label = Create("Label");
		worldText = &label.AddComponent<Text>();
		worldText->text = "12";
		worldText->fontSize = 0.4f;
		auto &caption = Widget("Caption", {360, 100}, {300, 60});
		image = caption.GetComponent<Image>();
		uiText = &caption.AddComponent<Text>();
		uiText->text = "Ouro";
		group = &caption.AddComponent<CanvasGroup>();
		button = &ButtonAt({360, 900});
		auto &list = Widget("List", {360, 500}, {300, 200});
		layout = &list.AddComponent<VerticalLayout>();
		Widget("Row", {0, 0}, {300, 40}, &list);
		// A frame runs before any test body, so the tests start from a scene that has already been
		// updated once.
		Frames(1);
	}

	// Asked twice: the first answer may still see the set-up.
	bool SettledThenChanged(const std::function<void()> &change)
	{
		watch.Changed(*engine);
		// A watch that still reports a change here would also report one after change() ran,
		// whether it saw it or not. Returning false makes the caller's EXPECT_TRUE fail instead of
		// passing for the wrong reason.
		if(watch.Changed(*engine))
			return false;
		change();
		return watch.Changed(*engine);
	}

	// One watch serves a whole test, since each answer depends on what the calls before it have
	// already seen.
	DrawWatch watch;
	// These point into the engine's objects and own nothing.
	MapTapTarget *sprite = nullptr;
	Text *worldText = nullptr, *uiText = nullptr;
	Image *image = nullptr;
	CanvasGroup *group = nullptr;
	Button *button = nullptr;
	VerticalLayout *layout = nullptr;
};

TEST_F(DrawWatchTest, NothingChangedMeansNothingToDraw)
{
	watch.Changed(*engine);
	Frames(5);
	EXPECT_FALSE(watch.Changed(*engine));
	NullBackend backend;
	// The first Present has to build. The five after it find nothing changed, so the count stays
	// at 1, where a rebuild for each frame would give 6.
	backend.Present(*engine);
	for(int i = 0; i < 5; ++i) {
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	}
	EXPECT_EQ(backend.BuiltFrames(), 1u) << "the UI is walked once, then left alone";
}

// Each field the draw list reads, written with a new value, is seen; the
// same value written again (as layouts and Update handlers do every frame)
// is not, or an idle game would draw every frame.
TEST_F(DrawWatchTest, EveryDrawnFieldIsWatched)
{
	struct Case {
		std::string what;
		std::function<void()> write;
	};
	auto &spriteObject = sprite->gameObject();
	auto *spriteRenderer = spriteObject.GetComponent<SpriteRenderer>();
	auto *rect = uiText->gameObject().GetComponent<RectTransform>();
	auto *camera = engine->FindObjectOfType<Camera>();
	auto *canvasOf = canvas->GetComponent<Canvas>();
	// Each write must give a value the field does not hold yet, counting what earlier cases left,
	// because nothing is put back in between. The second case sets y to 0.25 on top of the x of
	// 0.5 from the first. Some cases write a whole value and others one part through Set or
	// Change, since both ways have to be seen.
	const std::vector<Case> cases{
		{"position", [&] { spriteObject.transform.localPosition = {0.5f, 0, 0}; }},
		{"position, one part", [&] { spriteObject.transform.localPosition.Set(&Vector3::y, 0.25f); }},
		{"scale", [&] { spriteObject.transform.localScale = {2, 2, 1}; }},
		{"rotation", [&] { spriteObject.transform.localRotation = 30; }},
		{"sprite picture", [&] { spriteRenderer->sprite = "other.svg"; }},
		{"sprite size", [&] { spriteRenderer->size = {2, 1}; }},
		{"sprite colour", [&] { spriteRenderer->color.Set(&Color::a, 0.5f); }},
		{"sprite order", [&] { spriteRenderer->sortingOrder = 4; }},
		{"world text", [&] { worldText->text = "13"; }},
		{"world text order", [&] { worldText->sortingOrder = 2; }},
		{"text colour", [&] { uiText->color = {1, 0, 0, 1}; }},
		{"text size", [&] { uiText->fontSize = 40; }},
		{"text alignment", [&] { uiText->alignment = TextAlignment::Right; }},
		{"text vertical alignment", [&] { uiText->verticalAlignment = TextVerticalAlignment::Top; }},
		{"text wrap", [&] { uiText->wrap = false; }},
		{"text bold", [&] { uiText->bold = true; }},
		{"outline width", [&] { uiText->outlineWidth = 2; }},
		{"outline colour", [&] { uiText->outlineColor = {1, 1, 1, 1}; }},
		{"image picture", [&] { image->picture = "frame.svg"; }},
		{"image colour", [&] { image->color = {0, 0, 1, 1}; }},
		{"image fill", [&] { image->SetFillAmount(0.5f); }},
		{"image aspect", [&] { image->preserveAspect = true; }},
		{"image slice", [&] { image->slice = Slice{8, 8, 8, 8, {64, 64}}; }},
		{"anchor min", [&] { rect->anchorMin = {0.1f, 0}; }},
		{"anchor max", [&] { rect->anchorMax = {0.9f, 0}; }},
		{"pivot", [&] { rect->pivot = {0, 0}; }},
		{"anchored position", [&] { rect->anchoredPosition = {12, 13}; }},
		{"size", [&] { rect->sizeDelta.Change([](Vector2 &size) { size.x = 280; }); }},
		{"fills the screen", [&] { rect->fillsScreen = true; }},
		{"layout spacing", [&] { layout->spacing = 6; }},
		{"layout top", [&] { layout->paddingTop = 3; }},
		{"layout bottom", [&] { layout->paddingBottom = 3; }},
		{"layout left", [&] { layout->paddingLeft = 3; }},
		{"layout right", [&] { layout->paddingRight = 3; }},
		{"layout fit", [&] { layout->fitContent = true; }},
		{"canvas order", [&] { canvasOf->sortingOrder = 3; }},
		{"canvas safe area", [&] { canvasOf->keepToSafeArea = true; }},
		{"group alpha", [&] { group->alpha = 0.5f; }},
		{"group interactable", [&] { group->interactable = false; }},
		{"camera zoom", [&] { camera->orthographicSize = 7; }},
		{"camera background", [&] { camera->backgroundColor = {0, 0, 0, 1}; }},
		{"button target", [&] { button->targetGraphic = uiText; }},
		{"button pressed tint", [&] { button->pressedColor = {0.5f, 0.5f, 0.5f, 1}; }},
		{"button disabled tint", [&] { button->disabledColor = {0.2f, 0.2f, 0.2f, 1}; }},
		{"button interactable", [&] { button->interactable = false; }},
	};
	// One after the other on the same scene, each seen on its own.
	for(const auto &c : cases) {
		EXPECT_TRUE(SettledThenChanged(c.write)) << c.what;
		EXPECT_FALSE(watch.Changed(*engine)) << c.what << ": seen once, then settled";
		// This works because the writes set fixed values and do not add to the old one: the size
		// case sets x to 280 both times. A write such as x += 10 would be a real change here and
		// fail the next check.
		c.write();
		EXPECT_FALSE(watch.Changed(*engine)) << c.what << ": the same value again changes nothing";
	}
}

TEST_F(DrawWatchTest, ChangesOfShapeTimeAndInputAreSeen)
{
	struct Case {
		std::string what;
		std::function<void()> change;
	};
	auto &spriteObject = sprite->gameObject();
	// The order matters: the release needs the press of the case before it, and the object is
	// destroyed last because the tween still uses it. These changes cannot all be repeated like
	// the field writes, so the loop below only checks that each is seen once.
	const std::vector<Case> cases{
		{"active flag", [&] { uiText->gameObject().SetActive(false); }},
		{"new object", [&] { Create("Late").AddComponent<SpriteRenderer>(); }},
		{"pressed button", [&] { Down({360, 900}); }},
		{"released button", [&] { Up({360, 900}); }},
		{"a running tween", [&] {
			 engine->Tweens().Scale(spriteObject, {1.5f, 1.5f, 1}, 1, Ease::Linear);
			 // A tween moves when a frame runs, so this frame makes its first step. No frame runs
			 // between the two asks that follow, which is why the second finds the scene settled
			 // although the tween is not done.
			 engine->Frame(0.1f);
		 }},
		{"destroyed object", [&] {
			 engine->Destroy(spriteObject);
			 // A destroyed object goes at the end of a frame, so without this one the watch could
			 // still find it in place.
			 Frames(1);
		 }},
	};
	for(const auto &c : cases) {
		EXPECT_TRUE(SettledThenChanged(c.change)) << c.what;
		EXPECT_FALSE(watch.Changed(*engine)) << c.what << ": seen once, then settled";
	}
}

// Culling leaves out what cannot show, world texts and widgets included,
// and keeps what may still reach the screen.
TEST_F(DrawWatchTest, TextsAndWidgetsThatCannotShowAreLeftOut)
{
	// Builds a new list on each call, so a count reflects the scene as it is at that moment.
	auto count = [&](DrawCommand::Kind kind) {
		int found = 0;
		for(const auto &command : DrawList::Build(*engine).commands)
			found += command.kind == kind;
		return found;
	};
	int texts = count(DrawCommand::Kind::Text);
	// The two are worldText and the caption's uiText; the counts below start from them.
	ASSERT_EQ(texts, 2);

	worldText->gameObject().transform.localPosition = {60, 0, 0};
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a world label far off screen";
	// The right edge of the screen is 360 / 128, about 2.8 units from the middle. To show from 60
	// units away, the text must reach some 57 units to the left, so culling has to go by the
	// text's extent and not by its position.
	worldText->text = std::string(400, 'W');
	EXPECT_EQ(count(DrawCommand::Kind::Text), 2) << "a text long enough to reach back is kept";
	// Short again, the label drops out at its far position and does not disturb the counts that
	// follow.
	worldText->text = "12";

	auto &viewport = Widget("Viewport", {360, 300}, {300, 100});
	viewport.AddComponent<RectMask>();
	// At y 400 in a viewport only 100 high, the 60 high row lies wholly outside the mask although
	// it is still within the screen.
	auto &row = Widget("Row", {150, 400}, {300, 60}, &viewport);
	row.AddComponent<Text>().text = "Fora";
	// Taken while the row is hidden, as the base for the check below. Both kinds are added up, so
	// it does not matter which of them a widget's image gives.
	int images = count(DrawCommand::Kind::Picture) + count(DrawCommand::Kind::Fill);
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a row scrolled out of its mask";
	row.GetComponent<RectTransform>()->anchoredPosition = {150, 60};
	EXPECT_EQ(count(DrawCommand::Kind::Text), 2);
	// The one more is the row's own image, which returns together with its text.
	EXPECT_EQ(count(DrawCommand::Kind::Picture) + count(DrawCommand::Kind::Fill), images + 1);

	image->gameObject().GetComponent<RectTransform>()->anchoredPosition = {360, -400};
	// The one left is the row's text; the world label is still far to the right.
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a caption above the screen";
}
