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
		Frames(1);
	}

	// Asked twice: the first answer may still see the set-up.
	bool SettledThenChanged(const std::function<void()> &change)
	{
		watch.Changed(*engine);
		if(watch.Changed(*engine))
			return false;
		change();
		return watch.Changed(*engine);
	}

	DrawWatch watch;
	MapTapTarget *sprite = nullptr;
	Text *worldText = nullptr, *uiText = nullptr;
	Image *image = nullptr;
	CanvasGroup *group = nullptr;
	Button *button = nullptr;
};

TEST_F(DrawWatchTest, NothingChangedMeansNothingToDraw)
{
	watch.Changed(*engine);
	Frames(5);
	EXPECT_FALSE(watch.Changed(*engine));
	NullBackend backend;
	backend.Present(*engine);
	for(int i = 0; i < 5; ++i) {
		engine->Frame(1.0f / 60);
		backend.Present(*engine);
	}
	EXPECT_EQ(backend.BuiltFrames(), 1u) << "the UI is walked once, then left alone";
}

TEST_F(DrawWatchTest, EveryKindOfChangeIsSeen)
{
	struct Case {
		std::string what;
		std::function<void()> change;
	};
	auto &spriteObject = sprite->gameObject();
	const std::vector<Case> cases{
		{"position", [&] { spriteObject.transform.localPosition.x += 0.5f; }},
		{"scale", [&] { spriteObject.transform.localScale = {2, 2, 1}; }},
		{"rotation", [&] { spriteObject.transform.localRotation = 30; }},
		{"picture", [&] { spriteObject.GetComponent<SpriteRenderer>()->sprite = "other.svg"; }},
		{"sprite colour", [&] { spriteObject.GetComponent<SpriteRenderer>()->color.a = 0.5f; }},
		{"world text", [&] { worldText->text = "13"; }},
		{"text colour", [&] { uiText->color = {1, 0, 0, 1}; }},
		{"text size", [&] { uiText->fontSize = 40; }},
		{"image picture", [&] { image->picture = "frame.svg"; }},
		{"image fill", [&] { image->SetFillAmount(0.5f); }},
		{"alpha", [&] { group->alpha = 0.5f; }},
		{"rectangle", [&] { uiText->gameObject().GetComponent<RectTransform>()->anchoredPosition.y += 1; }},
		{"active flag", [&] { uiText->gameObject().SetActive(false); }},
		{"new object", [&] { Create("Late").AddComponent<SpriteRenderer>(); }},
		{"camera zoom", [&] { engine->FindObjectOfType<Camera>()->orthographicSize = 7; }},
		{"canvas order", [&] { canvas->GetComponent<Canvas>()->sortingOrder = 3; }},
		{"pressed button", [&] { Down({360, 900}); }},
		{"released button", [&] { Up({360, 900}); }},
		{"a running tween", [&] {
			 engine->Tweens().Scale(spriteObject, {1.5f, 1.5f, 1}, 1, Ease::Linear);
			 engine->Frame(0.1f);
		 }},
		{"destroyed object", [&] {
			 engine->Destroy(spriteObject);
			 Frames(1);
		 }},
	};
	// One after the other on the same scene, each seen on its own.
	for(const auto &c : cases) {
		EXPECT_TRUE(SettledThenChanged(c.change)) << c.what;
		EXPECT_FALSE(watch.Changed(*engine)) << c.what << ": seen once, then settled";
	}
}

// Culling leaves out what cannot show, world texts and widgets included,
// and keeps what may still reach the screen.
TEST_F(DrawWatchTest, TextsAndWidgetsThatCannotShowAreLeftOut)
{
	auto count = [&](DrawCommand::Kind kind) {
		int found = 0;
		for(const auto &command : DrawList::Build(*engine).commands)
			found += command.kind == kind;
		return found;
	};
	int texts = count(DrawCommand::Kind::Text);
	ASSERT_EQ(texts, 2);

	worldText->gameObject().transform.localPosition = {60, 0, 0};
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a world label far off screen";
	worldText->text = std::string(400, 'W');
	EXPECT_EQ(count(DrawCommand::Kind::Text), 2) << "a text long enough to reach back is kept";
	worldText->text = "12";

	auto &viewport = Widget("Viewport", {360, 300}, {300, 100});
	viewport.AddComponent<RectMask>();
	auto &row = Widget("Row", {150, 400}, {300, 60}, &viewport);
	row.AddComponent<Text>().text = "Fora";
	int images = count(DrawCommand::Kind::Picture) + count(DrawCommand::Kind::Fill);
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a row scrolled out of its mask";
	row.GetComponent<RectTransform>()->anchoredPosition = {150, 60};
	EXPECT_EQ(count(DrawCommand::Kind::Text), 2);
	EXPECT_EQ(count(DrawCommand::Kind::Picture) + count(DrawCommand::Kind::Fill), images + 1);

	image->gameObject().GetComponent<RectTransform>()->anchoredPosition = {360, -400};
	EXPECT_EQ(count(DrawCommand::Kind::Text), 1) << "a caption above the screen";
}
