#include "TestWorld.h"

#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Log.h"

#include <map>
#include <vector>

namespace {

// The shipped game scene, built and started with the test's seed.
class ShippedGameScene : public TestWorld {
protected:
	ShippedGameScene()
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
	}

	static std::vector<Property *> Properties(bool held)
	{
		std::vector<Property *> found;
		for(const auto &property : PropertyManager::Instance().Propriedades)
			if(property->dominated == held)
				found.push_back(property.Get());
		return found;
	}
};

// Forty upgrades of the player's first castle, each from level 1: the
// computer kingdoms answer, the player's own kingdom never does.
TEST_F(ShippedGameScene, OnlyTheKingdomsThePlayerDoesNotPlayAnswerItsUpgrades)
{
	Property *upgraded = nullptr;
	for(Property *property : Properties(true))
		if(property->type == PropertyType::Castle && !upgraded)
			upgraded = property;
	ASSERT_NE(upgraded, nullptr);
	std::map<Property *, Level> before;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		before[property.Get()] = property->Level();
	for(int i = 0; i < 40; ++i) {
		upgraded->SetLevel(Level::Level1);
		upgraded->LevelUp(true);
	}

	for(Property *held : Properties(true))
		EXPECT_TRUE(held == upgraded || held->Level() == before[held]) << held->gameObject().Name() << " rose";
	int risen = 0;
	for(Property *foreign : Properties(false)) {
		EXPECT_NE(foreign->kingdom, StartingKingdomController::Instance().PlayerKingdom());
		if(foreign->Level() != before[foreign]) {
			EXPECT_EQ(foreign->type, PropertyType::Castle);
			++risen;
		}
	}
	EXPECT_GT(risen, 0);
}

} // namespace
