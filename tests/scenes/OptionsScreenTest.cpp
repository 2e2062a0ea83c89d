#include "ShippedContent.h"
#include "TestWorld.h"

#include "scenes/OptionsScreenBuilder.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace {

using platform::Rect;

// The shipped options scroll, unrolled, for the main menu or the game scene.
class OptionsScreenTest : public TestWorld {
protected:
	struct Unrolled {
		std::vector<Rect> rows; // what the sheet shows, top to bottom, the paper left out
		Rect sheet, scroll, bottomRod;
		bool languageShown = false;
	};

	Unrolled Open(OptionsMenu::state scene)
	{
		auto &canvas = Create("Canvas");
		canvas.AddComponent<platform::Canvas>();
		canvas.AddComponent<platform::RectTransform>().Stretch();
		auto screen = OptionsScreenBuilder::Build(canvas, ShippedContent(), scene);
		EXPECT_TRUE(screen.player->Play(OptionsScreenBuilder::OpenState));
		Frames(90);
		auto &root = screen.menu->gameObject();
		Unrolled shown;
		auto *sheet = UiLayout::Find(root, "sheet");
		for(const auto &child : sheet->Children())
			if(child->ActiveInHierarchy() && child->Name() != "paper")
				shown.rows.push_back(RectOf(*child));
		std::ranges::sort(shown.rows, {}, &Rect::y);
		shown.sheet = RectOf(*sheet);
		shown.scroll = RectOf(*UiLayout::Find(root, "scroll"));
		shown.bottomRod = RectOf(*UiLayout::Find(root, "bottomRod"));
		auto *language = UiLayout::Find(root, "languageRow");
		shown.languageShown = language && language->ActiveInHierarchy();
		return shown;
	}

	static Rect RectOf(platform::GameObject &object)
	{
		return object.GetComponent<platform::RectTransform>()->ScreenRect();
	}
	static float WidestGap(const std::vector<Rect> &rows)
	{
		float widest = 0;
		for(std::size_t i = 1; i < rows.size(); ++i)
			widest = std::max(widest, rows[i].y - rows[i - 1].Max().y);
		return widest;
	}

	platform::LogCapture quiet;
};

// The game scene's scroll goes without the language row: what it shows
// keeps the main menu's spacing, and the unrolled sheet ends as far below
// its last row as the main menu's does, with the rod on its edge and the
// scroll no taller than its rods' span.
TEST_F(OptionsScreenTest, TheGameScenesScrollClosesUpWhereTheLanguageRowWas)
{
	Unrolled menu = Open(OptionsMenu::state::menu);
	Unrolled game = Open(OptionsMenu::state::gameplay);
	EXPECT_TRUE(menu.languageShown);
	EXPECT_FALSE(game.languageShown);
	ASSERT_EQ(game.rows.size() + 1, menu.rows.size());

	EXPECT_LE(WidestGap(game.rows), WidestGap(menu.rows));
	auto margin = [](const Unrolled &shown) { return shown.sheet.Max().y - shown.rows.back().Max().y; };
	EXPECT_FLOAT_EQ(margin(game), margin(menu));
	auto rodBelowSheet = [](const Unrolled &shown) { return shown.bottomRod.y - shown.sheet.Max().y; };
	EXPECT_FLOAT_EQ(rodBelowSheet(game), rodBelowSheet(menu));
	for(const Unrolled *shown : {&menu, &game})
		EXPECT_NEAR(shown->scroll.Max().y, shown->bottomRod.Max().y, 8) << "the scroll ends with its bottom rod";
	// Shorter by the row, and still in the middle of the screen.
	EXPECT_LT(game.scroll.height, menu.scroll.height);
	EXPECT_FLOAT_EQ(game.scroll.Center().y, menu.scroll.Center().y);
}

// The speaker loses its waves at a volume of 0, whether the mute button or
// the slider took it there, and finds them again above it.
TEST_F(OptionsScreenTest, TheMuteIconHasNoWavesAtVolumeZero)
{
	Open(OptionsMenu::state::menu);
	auto &root = engine->FindObjectOfType<OptionsMenu>()->gameObject();
	auto &speaker = *UiLayout::FindWidget<platform::Image>(root, "sfxMute");
	auto *slider = UiLayout::FindWidget<platform::Slider>(root, "sfxSlider");
	ASSERT_NE(slider, nullptr);
	for(float level : {0.0f, 0.5f, 0.0f, 1.0f}) {
		slider->SetValueWithoutNotify(level);
		Frames(1);
		EXPECT_EQ(speaker.picture.Get(), level == 0 ? "ui/menu/speaker-muted.svg" : "ui/menu/speaker.svg") << level;
	}
}

} // namespace
