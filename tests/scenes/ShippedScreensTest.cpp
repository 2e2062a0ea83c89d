#include "ScreenShapes.h"
#include "TestWorld.h"

#include "core/HudInfoManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "save/SaveNotice.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/PropertyWindowTemplate.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SceneList.h"
#include "scenes/TopBar.h"
#include "ui/PropertyWindow.h"
#include "ui/WidgetTable.h"

#include "platform/Log.h"
#include "platform/render/Viewport.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace {

// Every shipped screen built by its builder from the shipped content, on
// each shape a player holds: each widget the builder's table requires is
// bound, and each widget it binds and shows lies on the screen. A renamed
// widget in a layout (riqPrice to riqPriceX) leaves its member empty here.
class ShippedScreens : public TestWorld {
protected:
	ShippedScreens()
	{
		SaveSystem::newGame = true;
		RegisterScenes(*engine, FB_CONTENT_DIR);
	}
	~ShippedScreens() override { platform::Viewport::SetCurrent(platform::Viewport{}); }

	template <class Screen>
	static void ExpectBoundOnScreen(const WidgetTable<Screen> &table, const Screen &screen, platform::GameObject &root,
		const std::string &where)
	{
		const platform::Rect bounds = platform::Viewport::Current().Screen();
		constexpr float slack = 0.5f;
		for(const auto &row : table.Rows()) {
			auto *object = row.bound(screen, root);
			if(row.need == WidgetNeed::Required) {
				EXPECT_NE(object, nullptr) << where << ": " << row.name << " is not bound";
			}
			if(!object || !object->ActiveInHierarchy())
				continue;
			auto *rect = object->template GetComponent<platform::RectTransform>();
			if(!rect)
				continue;
			platform::Rect at = rect->ScreenRect();
			EXPECT_TRUE(at.x >= bounds.x - slack && at.y >= bounds.y - slack
				&& at.x + at.width <= bounds.x + bounds.width + slack
				&& at.y + at.height <= bounds.y + bounds.height + slack)
				<< where << ": " << row.name << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height
				<< " is outside the screen";
		}
	}

	platform::LogCapture quiet;
};

TEST_F(ShippedScreens, ThePropertyWindowOfAHeldAndOfAForeignProperty)
{
	engine->LoadScene(GameScene::Name);
	Frames(2);
	Property *held = nullptr, *foreign = nullptr;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		(property->dominated ? held : foreign) = property.Get();
	for(Property *property : {held, foreign}) {
		ASSERT_NE(property, nullptr);
		for(const ScreenShape &shape : ScreenShapes) {
			platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
			auto *window = PropertyWindow::ShowFor(*property);
			ASSERT_NE(window, nullptr);
			Frames(30);
			ExpectBoundOnScreen(PropertyWindowTemplate::Widgets, *window, window->gameObject(),
				"the window of " + property->gameObject().Name() + " at " + shape.name);
			window->Close();
			Frames(30);
		}
	}
}

TEST_F(ShippedScreens, TheTopBar)
{
	engine->LoadScene(GameScene::Name);
	Frames(2);
	auto *hud = engine->FindObjectOfType<HudInfoManager>();
	ASSERT_NE(hud, nullptr);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		Frames(1);
		ExpectBoundOnScreen(TopBar::Labels, *hud, hud->gameObject(), std::string("the top bar at ") + shape.name);
	}
}

TEST_F(ShippedScreens, TheSaveNotice)
{
	engine->LoadScene(GameScene::Name);
	Frames(2);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		SaveNotice::Show(SaveNotice::Messages[0]);
		Frames(30);
		auto *notice = engine->FindObjectOfType<SaveNotice>();
		ASSERT_NE(notice, nullptr);
		ExpectBoundOnScreen(SaveNoticeBuilder::Widgets, *notice, notice->gameObject(), std::string("the save notice at ") + shape.name);
	}
}

} // namespace
