/*
 * Checks how the registry orders and looks up properties, how lines follow their ends, and how the
 * player's starting kingdom and the camera position are set. The registry fills itself on the
 * first frame, or earlier when a test calls CollectProperties. Lookups read the kingdom at the
 * time of the call, whereas a line keeps its colour until SetDominated or UpdateRelatedLines
 * recolours it.
 */
#include "MapWorld.h"

#include "map/StartingKingdomController.h"

#include "platform/render/Camera.h"

#include <array>
#include <map>

namespace {

class RegistryTest : public MapWorld {};

TEST_F(RegistryTest, RegistryOrderIsDepthFirstAndSkipsInactiveObjects)
{
	auto &north = Add("North", Kingdom::Blue, PropertyType::Castle);
	// This object carries no Property and so gets no index, but the search still goes through it
	// and finds the farm below.
	auto &region = Create("Region", registryObject);
	auto &inner = Add("Inner", Kingdom::Blue, PropertyType::Farm, false, {}, &region);
	auto &innerChild = Add("Inner child", Kingdom::Red, PropertyType::Castle, false, {}, &inner.gameObject());
	auto &hidden = Add("Hidden", Kingdom::Red, PropertyType::Castle);
	hidden.gameObject().SetActive(false);
	// A marker value: the registry numbers from 0, so -1 surviving the frame proves that the
	// hidden castle was never numbered.
	hidden.index = -1;
	auto &south = Add("South", Kingdom::Red, PropertyType::Castle);
	Frames(1);

	ASSERT_TRUE(registry->HasFinishedSettingUp());
	std::vector<Property *> expected{&north, &inner, &innerChild, &south};
	ASSERT_EQ(registry->Propriedades.size(), expected.size());
	for(std::size_t i = 0; i < expected.size(); ++i) {
		EXPECT_EQ(registry->Propriedades[i].Get(), expected[i]) << i;
		EXPECT_EQ(expected[i]->index, static_cast<int>(i));
	}
	EXPECT_EQ(hidden.index, -1);
	// The three are North, Inner child and South. The hidden castle is a main property too but is
	// not counted.
	EXPECT_EQ(registry->MainProperties(), 3);
	// North is Blue's only castle and does not list itself, while the blue farm lists it. The red
	// castle below the farm plays no part, since the kingdom decides and not the place in the
	// tree.
	EXPECT_TRUE(north.myCastles.empty());
	ASSERT_EQ(inner.myCastles.size(), 1u);
	EXPECT_EQ(inner.myCastles[0].Get(), &north);
}

TEST_F(RegistryTest, KingdomLookupsFollowTheCurrentKingdomAndGiveNewLists)
{
	auto &blueCastle = Add("Blue castle", Kingdom::Blue, PropertyType::Castle);
	auto &redCastle = Add("Red castle", Kingdom::Red, PropertyType::Castle);
	Add("Red mine", Kingdom::Red, PropertyType::Mine);
	Frames(1);

	EXPECT_TRUE(registry->GetPropertiesByKingdom(Kingdom::Orange).empty());
	auto reds = registry->GetPropertiesByKingdom(Kingdom::Red);
	// Emptying the returned list must not reach into the registry: the next call still finds the
	// red castle and the red mine.
	reds.clear();
	EXPECT_EQ(registry->GetPropertiesByKingdom(Kingdom::Red).size(), 2u);

	// Written straight to the field, without ChangeKingdom. The lookups still notice, so no
	// grouping by kingdom may be stored, and the results keep the registry's order.
	redCastle.kingdom = Kingdom::Blue;
	EXPECT_TRUE(registry->GetCastlesByKingdom(Kingdom::Red).empty());
	auto blues = registry->GetCastlesByKingdom(Kingdom::Blue);
	ASSERT_EQ(blues.size(), 2u);
	EXPECT_EQ(blues[0].Get(), &blueCastle);
	EXPECT_EQ(blues[1].Get(), &redCastle);
}

TEST_F(RegistryTest, LinesShowWhetherThePlayerHoldsBothEnds)
{
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &b = Add("B", Kingdom::Blue, PropertyType::Village, true);
	auto &c = Add("C", Kingdom::Red);
	auto &d = Add("D", Kingdom::Green);
	auto &held = Link(a, b);
	auto &border = Link(b, c);
	auto &foreign = Link(c, d);
	Frames(1);
	auto colour = [](Line &line) { return line.gameObject().GetComponent<platform::SpriteRenderer>()->color; };

	EXPECT_EQ(colour(held), registry->DominatedLine);
	EXPECT_EQ(colour(border), registry->NotDominatedLine);
	EXPECT_EQ(colour(foreign), registry->NotDominatedLine);

	// SetDominated recolours the property's lines itself. The fields written directly below do
	// not, so the line between a and b keeps its old colour even after both are held again.
	b.SetDominated(false, false);
	EXPECT_EQ(colour(held), registry->NotDominatedLine);

	// A change of kingdom alone recolours nothing.
	c.dominated = true;
	c.kingdom = Kingdom::Blue;
	b.dominated = true;
	EXPECT_EQ(colour(held), registry->NotDominatedLine);
	// Only lines that end at c are updated, so the one between a and b stays out of date.
	lines->UpdateRelatedLines(c);
	EXPECT_EQ(colour(border), registry->DominatedLine);
	EXPECT_EQ(colour(held), registry->NotDominatedLine);
}

// Lines in a group below the manager, one switched on only after the first
// recolouring and one made after it, follow their ends like the others; a
// line switched off keeps following them, so it is right when switched on.
TEST_F(RegistryTest, LinesSwitchedOnLaterOrNestedFollowTheirEnds)
{
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &b = Add("B", Kingdom::Blue, PropertyType::Village, true);
	auto &c = Add("C", Kingdom::Blue, PropertyType::Village, true);
	auto &d = Add("D", Kingdom::Blue, PropertyType::Village, true);
	auto &group = Create("Group", &lines->gameObject());
	// Builds a line as Link() does, but one level deeper and without making the ends neighbours,
	// so the colour can depend only on the line's own start and end.
	auto nested = [&](Property &from, Property &to) -> Line & {
		auto &object = Create(from.gameObject().Name() + "-" + to.gameObject().Name(), &group);
		object.AddComponent<platform::SpriteRenderer>();
		auto &line = object.AddComponent<Line>();
		line.start = &from;
		line.end = &to;
		return line;
	};
	Link(a, b);
	auto &late = nested(b, c);
	// Switched off before the first frame, so the line is still inactive when a is given up and
	// the first recolouring runs.
	late.gameObject().SetActive(false);
	Frames(1);
	a.SetDominated(false, false);

	late.gameObject().SetActive(true);
	auto &made = nested(c, d);
	Frames(1);
	auto colour = [](Line &line) { return line.gameObject().GetComponent<platform::SpriteRenderer>()->color; };
	ASSERT_EQ(colour(late), registry->DominatedLine);
	// c is an end of both the late line and the newly made one, so this single change has to reach
	// both.
	c.SetDominated(false, false);
	EXPECT_EQ(colour(late), registry->NotDominatedLine);
	EXPECT_EQ(colour(made), registry->NotDominatedLine);

	late.gameObject().SetActive(false);
	// The line is off while c is taken back, and no frame runs before the check. The colour must
	// therefore have been set while the line was inactive.
	c.SetDominated(true, false);
	late.gameObject().SetActive(true);
	EXPECT_EQ(colour(late), registry->DominatedLine);
}

TEST_F(RegistryTest, DestroyingALineEndsTheNeighbourhood)
{
	auto &a = Add("A", Kingdom::Blue);
	auto &b = Add("B", Kingdom::Blue);
	auto &c = Add("C", Kingdom::Blue);
	auto &ab = Link(a, b);
	Link(a, c);
	Frames(1);

	// Both ends must lose each other, while a keeps its other neighbour, c.
	engine->Destroy(ab.gameObject());
	Frames(1);

	ASSERT_EQ(a.Neighbors.size(), 1u);
	EXPECT_EQ(a.Neighbors[0].Get(), &c);
	EXPECT_TRUE(b.Neighbors.empty());
}

class StartingKingdomTest : public MapWorld {
protected:
	StartingKingdomTest()
	{
		auto &cameraObject = Create("Main Camera");
		// Starts away from the expected position, so the camera test cannot pass unless the camera
		// is moved.
		cameraObject.transform.localPosition = {50, 60, -10};
		cameraObject.AddComponent<platform::Camera>();
		controller = &Create("StartingKingdom").AddComponent<StartingKingdomController>();
		controller->mainCamera = &cameraObject;
	}
	StartingKingdomController *controller = nullptr;
};

TEST_F(StartingKingdomTest, CameraGoesToTheAverageOfThePlayersProperties)
{
	Add("A", Kingdom::Green, PropertyType::Castle, false, {0, 0, 0});
	Add("B", Kingdom::Green, PropertyType::Farm, false, {4, 0, 0});
	Add("C", Kingdom::Green, PropertyType::Mine, false, {2, 6, 0});
	Add("Far", Kingdom::Red, PropertyType::Mine, false, {90, 90, 0});
	// No frame has run yet, so the registry is filled by hand before the controller is used.
	registry->CollectProperties();
	controller->SetPlayerKingdom(Kingdom::Green);
	Frames(1);

	// The three green properties average (0 + 4 + 2) / 3 = 2 and (0 + 0 + 6) / 3 = 2. The red one
	// is left out, and the camera keeps its own depth of -10.
	EXPECT_EQ(controller->mainCamera->WorldPosition(), (platform::Vector3{2, 2, -10}));

	// Orange owns nothing here, so there is no average to take and the camera stays where it was.
	controller->SetPlayerKingdom(Kingdom::Orange);
	controller->SetUpCameraPosition();
	EXPECT_EQ(controller->mainCamera->WorldPosition(), (platform::Vector3{2, 2, -10}));
}

TEST_F(StartingKingdomTest, EachKingdomIsDrawnAlikeAndOnlyItsPropertiesAreHeld)
{
	std::map<Kingdom, std::vector<Property *>> byKingdom;
	// Red begins as held, so drawing another kingdom must also clear the old hold and not only set
	// the new one.
	for(Kingdom kingdom : AllKingdoms)
		for(int i = 0; i < 2; ++i)
			byKingdom[kingdom].push_back(&Add(std::string(KingdomName(kingdom)) + std::to_string(i), kingdom,
				PropertyType::Village, kingdom == Kingdom::Red));
	registry->CollectProperties();

	std::map<Kingdom, int> draws;
	constexpr int rounds = 5000;
	for(int round = 0; round < rounds; ++round) {
		controller->DefinePlayerKingdom();
		Kingdom chosen = controller->PlayerKingdom();
		++draws[chosen];
		// The held flags are checked in the first 50 rounds only; the later ones just add to the
		// count of draws.
		if(round >= 50)
			continue;
		for(auto &[kingdom, properties] : byKingdom)
			for(Property *property : properties) {
				ASSERT_EQ(property->dominated, kingdom == chosen);
			}
	}
	// 1000 expected each; five standard deviations are about 140.
	for(Kingdom kingdom : AllKingdoms)
		EXPECT_NEAR(draws[kingdom], rounds / 5, 150) << KingdomName(kingdom);
}

} // namespace
