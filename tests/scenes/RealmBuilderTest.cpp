#include "TestWorld.h"

#include "core/GameManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "scenes/RealmBuilder.h"

#include "platform/render/SpriteRenderer.h"

namespace {

// A realm of one held farm, written as the loader would have read it.
class RealmBuilderTest : public TestWorld {
protected:
	RealmBuilderTest()
	{
		design.registry = {{"pictures.FarmLevel1", "farm-1"}, {"pictures.FarmLevel2", "farm-2"}, {"pictures.FarmLevel3", "farm-3"}};
		RealmDesign::Property farm;
		farm.name = "Farm";
		farm.type = PropertyType::Farm;
		farm.dominated = true;
		farm.production = {{{1, 10, 0, 1}, {2, 20, 0, 2}, {3, 30, 0, 3}}};
		farm.prices = {{{100, 10, 50}, {200, 20, 80}}};
		design.properties.push_back(farm);
		game = &Create("GameManager").AddComponent<GameManager>();
	}

	Property &Build()
	{
		auto built = RealmBuilder::Build(*engine, design, *game);
		Frames(1);
		return *built.registry->FindChild("Farm")->GetComponent<Property>();
	}

	RealmDesign design;
	GameManager *game = nullptr;
};

// The level the map gives a property is the one it starts at, and its
// picture, production and next price are that level's.
TEST_F(RealmBuilderTest, APropertyStartsAtTheLevelOfTheMap)
{
	design.properties[0].level = 2;
	auto &farm = Build();

	EXPECT_EQ(farm.Level(), Level::Level2);
	EXPECT_EQ(farm.gameObject().GetComponent<platform::SpriteRenderer>()->sprite, "farm-2");
	EXPECT_EQ(game->FoodNext, 20);
	auto price = farm.GetUpgradeInformations();
	ASSERT_TRUE(price);
	EXPECT_EQ(price->Gold, 200);
	EXPECT_EQ(price->Building, 80);
}

} // namespace
