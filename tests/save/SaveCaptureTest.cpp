#include "map/MapWorld.h"

#include "events/KEventManager.h"
#include "map/StartingKingdomController.h"
#include "save/SaveCapture.h"

#include "platform/Log.h"

// Each property's record stands at the position of its index, whatever the
// order in which the registry lists them; no running event is none.
TEST_F(MapWorld, SaveCapturePutsEachPropertyAtItsIndex)
{
	platform::LogCapture quiet;
	auto &a = Add("A", Kingdom::Red, PropertyType::Castle, true);
	auto &b = Add("B", Kingdom::Blue, PropertyType::Mine);
	auto &c = Add("C", Kingdom::Green, PropertyType::Farm);
	auto &events = Create("Events").AddComponent<KEventManager>();
	auto &starting = Create("Starting").AddComponent<StartingKingdomController>();
	Frames(1);
	a.index = 2, b.index = 0, c.index = 1;
	b.SetSoldiers(SoldierType::InProperty, 33);
	c.SetLevel(Level::Level3);

	SaveData data = SaveCapture::Take(*game, nullptr, *registry, events, starting, nullptr);
	ASSERT_EQ(data.properties.size(), 3u);
	EXPECT_EQ(data.properties[0], (PropertySaveData{0, false, 33, Level::Level1, Kingdom::Blue}));
	EXPECT_EQ(data.properties[1].kingdom, Kingdom::Green);
	EXPECT_EQ(data.properties[1].level, Level::Level3);
	EXPECT_EQ(data.properties[2].index, 2);
	EXPECT_TRUE(data.properties[2].dominated);
	EXPECT_FALSE(data.activeEvents);
}
