/*
 * Moves, disables and destroys box colliders and checks the overlap messages that running frames
 * produces. Every box made by Box carries an OverlapLog, and all of them append to the fixture's
 * one list, so the order of the lines is the order of the calls. Changes to a box are followed by
 * at least one frame before the list is read.
 */
#include "EngineWorld.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/OverlapListener.h"

#include <string>
#include <vector>

using namespace platform;

// Writes one line per call, with its own side first. The list belongs to the fixture and must be
// set before an overlap is reported, because the pointer is used without a check.
class OverlapLog : public Component, public OverlapListener {
public:
	std::vector<std::string> *lines = nullptr;
	void OnOverlapBegin(BoxCollider2D &mine, BoxCollider2D &other) override
	{
		lines->push_back(mine.gameObject().Name() + " begins " + other.gameObject().Name());
	}
	void OnOverlapEnd(BoxCollider2D &mine, BoxCollider2D &other) override
	{
		lines->push_back(mine.gameObject().Name() + " ends " + other.gameObject().Name());
	}
};

class Physics2DTest : public EngineWorld {
protected:
	BoxCollider2D &Box(const std::string &name, Vector2 at, Vector2 size)
	{
		auto &object = Create(name);
		object.transform.localPosition = {at.x, at.y, 0};
		auto &box = object.AddComponent<BoxCollider2D>();
		box.size = size;
		object.AddComponent<OverlapLog>().lines = &lines;
		return box;
	}
	std::vector<std::string> lines;
};

TEST_F(Physics2DTest, BoundsFollowPositionOffsetAndScale)
{
	auto &box = Box("Camera", {2, 3}, {4, 2});
	box.offset = {1, 0};
	box.gameObject().transform.localScale = {2, 1, 1};
	auto bounds = box.Bounds();
	// The offset is scaled before it is added: 2 + 1 * 2 = 4. The half width is 4 * 2 / 2 = 4, so
	// the box ends at x = 8 and y = 2, and that corner still counts as contained.
	EXPECT_EQ(bounds.center, (Vector2{4, 3}));
	EXPECT_EQ(bounds.extents, (Vector2{4, 1}));
	EXPECT_TRUE(bounds.Contains({8, 2}));
}

TEST_F(Physics2DTest, BeginAndEndAreToldOnceToBothSides)
{
	auto &camera = Box("Camera", {0, 0}, {2, 2});
	Box("Edge", {5, 0}, {2, 2});
	Frames(2);
	EXPECT_TRUE(lines.empty());
	// The camera now spans 2.5 to 4.5 and the edge 4 to 6. Three frames of the same overlap must
	// add one pair of lines, not three.
	camera.gameObject().transform.localPosition = {3.5f, 0, 0};
	Frames(3);
	EXPECT_EQ(lines, (std::vector<std::string>{"Camera begins Edge", "Edge begins Camera"}));
	lines.clear();
	// The camera now ends at x = 4, exactly where the edge begins.
	camera.gameObject().transform.localPosition = {3, 0, 0};
	Frames(1);
	EXPECT_EQ(lines, (std::vector<std::string>{"Camera ends Edge", "Edge ends Camera"})) << "touching edges do not overlap";
}

TEST_F(Physics2DTest, DisabledOrDestroyedBoxEndsItsOverlaps)
{
	auto &camera = Box("Camera", {0, 0}, {2, 2});
	auto &edge = Box("Edge", {1, 0}, {2, 2});
	Frames(1);
	camera.SetEnabled(false);
	Frames(1);
	EXPECT_EQ(lines.back(), "Edge ends Camera");
	// Enabling the box starts the overlap again, so there is one to end when the other box is
	// destroyed. The lines so far are cleared to leave only those of the destruction.
	camera.SetEnabled(true);
	Frames(1);
	lines.clear();
	engine->Destroy(edge.gameObject());
	Frames(2);
	EXPECT_EQ(lines, (std::vector<std::string>{"Edge ends Camera", "Camera ends Edge"}));
	// No pair may remain that refers to the destroyed box.
	EXPECT_EQ(engine->Physics().OverlapCount(), 0u);
}
