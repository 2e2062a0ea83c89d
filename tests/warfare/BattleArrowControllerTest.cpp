/*
 * Pins down how the arrows between linked properties behave: their kind and picture, their place
 * and turn, the number they show, and what their orders do when the day ends. A link gives one
 * arrow in each direction, and each kind follows from which ends are held. Tests build a tiny map
 * with Add and Link and run a frame before looking at the arrows. Orders then go through two
 * events in turn: OnDayEnd delivers soldiers or records an attack at the destination, and
 * OnAfterDayEnd takes the leavers from the source.
 */
#include "WarfareWorld.h"
#include "HookDriver.h"

#include "platform/render/MapTapTarget.h"

#include <cmath>

namespace {

class ArrowTest : public WarfareWorld {
protected:
	// Both helpers look children up by name and dereference the result unchecked, so they only
	// suit arrows that have a "Picture" and a "Number".
	static platform::GameObject &Picture(BattleArrowController &arrow) { return *arrow.gameObject().FindChild("Picture"); }
	static std::string Number(BattleArrowController &arrow)
	{
		return arrow.gameObject().FindChild("Number")->GetComponent<platform::Text>()->text;
	}
};

TEST_F(ArrowTest, KindAndPictureFollowTheHoldersOfBothEnds)
{
	struct Case {
		bool sourceHeld, destinationHeld;
		ArrowType kind;
		bool shown;
		std::string picture;
	};
	// Covers the four combinations of held ends. The kingdoms are the same in each row, so only
	// the held flags can make the difference.
	const Case cases[] = {
		{true, true, ArrowType::Arrow, true, "warfare/arrow.svg"},
		{true, false, ArrowType::Battle, true, "warfare/battle.svg"},
		{false, true, ArrowType::Abort, false, "warfare/abort.svg"},
		{false, false, ArrowType::Disabled, false, "warfare/arrow.svg"},
	};
	int i = 0;
	std::vector<std::pair<Property *, Property *>> links;
	for(const auto &c : cases) {
		auto &a = Add("A" + std::to_string(i), Kingdom::Blue, PropertyType::Village, c.sourceHeld);
		auto &b = Add("B" + std::to_string(i), Kingdom::Red, PropertyType::Village, c.destinationHeld);
		Link(a, b);
		links.emplace_back(&a, &b);
		++i;
	}
	// One frame serves all four links, which is why the pairs were kept for checking afterwards.
	Frames(1);
	for(std::size_t k = 0; k < links.size(); ++k) {
		SCOPED_TRACE(k);
		auto &arrow = ArrowBetween(*links[k].first, *links[k].second);
		EXPECT_EQ(arrow.GetTipo(), cases[k].kind);
		EXPECT_EQ(Picture(arrow).ActiveSelf(), cases[k].shown);
		// A Disabled arrow keeps whatever picture it had: the template's.
		EXPECT_EQ(Picture(arrow).GetComponent<platform::SpriteRenderer>()->sprite, cases[k].picture);
	}
}

TEST_F(ArrowTest, CaptureRefreshesBothDirectionsOfEveryLink)
{
	auto &home = Add("Home", Kingdom::Blue, PropertyType::Village, true);
	auto &taken = Add("Taken", Kingdom::Red);
	auto &beyond = Add("Beyond", Kingdom::Red);
	Link(home, taken);
	Link(taken, beyond);
	Frames(1);
	ASSERT_EQ(ArrowBetween(taken, beyond).GetTipo(), ArrowType::Disabled);

	// No frame follows, so the refresh must happen inside this call. Holding the middle property
	// changes four arrows: Battle and Abort toward home both become Arrow, and the two Disabled
	// ones beyond become Battle and Abort.
	taken.SetDominated(true, false);

	EXPECT_EQ(ArrowBetween(home, taken).GetTipo(), ArrowType::Arrow);
	EXPECT_EQ(ArrowBetween(taken, home).GetTipo(), ArrowType::Arrow);
	EXPECT_EQ(ArrowBetween(taken, beyond).GetTipo(), ArrowType::Battle);
	EXPECT_EQ(ArrowBetween(beyond, taken).GetTipo(), ArrowType::Abort);
}

TEST_F(ArrowTest, UpdateSoldierButtonGoesToTheOppositeOnlyBelowOne)
{
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &b = Add("B", Kingdom::Red);
	Link(a, b);
	Frames(1);
	auto &forth = ArrowBetween(a, b);
	auto &back = ArrowBetween(b, a);
	EXPECT_EQ(forth.OpositeArrow(), &back);

	// Change the holder behind the arrows' backs, then refresh one side.
	b.dominated = true;
	// With 1 only this arrow looks again at its ends, so its opposite still shows the outdated
	// Abort. With 0 the call also reaches the opposite, which then finds both ends held.
	forth.UpdateSoldierButton(1);
	EXPECT_EQ(forth.GetTipo(), ArrowType::Arrow);
	EXPECT_EQ(back.GetTipo(), ArrowType::Abort);
	forth.UpdateSoldierButton(0);
	EXPECT_EQ(back.GetTipo(), ArrowType::Arrow);
}

TEST_F(ArrowTest, PlacedTowardTheMarkerAndTurnedToPointAtIt)
{
	struct Case {
		platform::Vector3 marker;
		platform::Vector2 position;
		float angle;
	};
	// Source at (2, 1); the aim point is halfway to the marker.
	const Case cases[] = {
		{{2, 3, 0}, {2, 1.45f}, 0},      // straight up: unturned
		{{4, 1, 0}, {2.45f, 1}, -90},    // right: a quarter turn clockwise
		{{0, 1, 0}, {1.55f, 1}, 90},     // left
		{{2, 1, 0}, {2, 1}, 90},         // on the source: no direction, on the centre
	};
	int i = 0;
	for(const auto &c : cases) {
		SCOPED_TRACE(i);
		auto &source = Add("S" + std::to_string(i), Kingdom::Blue, PropertyType::Village, true, {2, 1, 0});
		// Parked off every tested direction, so an arrow that aimed at the destination instead of
		// the marker would fail.
		auto &destination = Add("D" + std::to_string(i), Kingdom::Red, PropertyType::Village, false, {9, 9, 0});
		Link(source, destination);
		auto &marker = Create("Marker" + std::to_string(i));
		marker.transform.localPosition = c.marker;
		// Pairs the marker with the destination it stands for. It is added before the frame so
		// that the arrow is placed by it.
		source.AddArrowDirection({&marker, &destination.gameObject()});
		Frames(1);
		auto &arrow = ArrowBetween(source, destination);
		auto placed = arrow.gameObject().WorldPosition();
		EXPECT_NEAR(placed.x, c.position.x, 1e-4);
		EXPECT_NEAR(placed.y, c.position.y, 1e-4);
		EXPECT_EQ(placed.z, 0);
		// Folds the difference into -180 to 180, so that equal turns written differently match:
		// 270 against -90 differs by 360, which becomes 0.
		float turn = std::remainder(arrow.gameObject().transform.localRotation - c.angle, 360.0f);
		EXPECT_NEAR(turn, 0, 1e-3);
		++i;
	}
}

TEST_F(ArrowTest, ThePictureReachesOutwardFromThePlacedPointAndItsBoxTakesTheTip)
{
	auto &source = Add("S", Kingdom::Blue, PropertyType::Village, true, {0, 0, 0});
	auto &destination = Add("D", Kingdom::Red, PropertyType::Village, false, {3, 0, 0});
	Link(source, destination);
	Frames(1);
	auto &arrow = ArrowBetween(source, destination);
	auto *box = Picture(arrow).GetComponent<platform::MapTapTarget>();
	ASSERT_NE(box, nullptr);
	// The arrow stands 0.45 right of the centre and its 0.85 long picture
	// points right from there: the tip is at 1.3.
	EXPECT_NEAR(box->WorldCenter().x, 0.45f + 0.425f, 1e-4);
	EXPECT_NEAR(box->WorldCenter().y, 0, 1e-4);
	// The picture spans 0.45 to 1.3, so 1.28 lies just inside the tip, 1.35 past it, and 0.4 short
	// of the near end.
	EXPECT_TRUE(box->ContainsWorldPoint({1.28f, 0})) << "the tip";
	EXPECT_FALSE(box->ContainsWorldPoint({1.35f, 0}));
	EXPECT_FALSE(box->ContainsWorldPoint({0.4f, 0})) << "the property's centre is left to the property";
}

TEST_F(ArrowTest, WithoutAMarkerTheArrowPointsAtTheDestinationsCentre)
{
	// Created before the frame so that it catches the message about the missing direction, which
	// accompanies the fallback to the destination's centre.
	platform::LogCapture log;
	auto &source = Add("Source", Kingdom::Blue, PropertyType::Village, true, {0, 0, 0});
	auto &destination = Add("Destination", Kingdom::Red, PropertyType::Village, false, {0, -4, 0});
	Link(source, destination);
	Frames(1);

	auto &arrow = ArrowBetween(source, destination);
	auto placed = arrow.gameObject().WorldPosition();
	EXPECT_NEAR(placed.x, 0, 1e-5);
	EXPECT_NEAR(placed.y, -0.45f, 1e-5);
	EXPECT_NEAR(std::remainder(arrow.gameObject().transform.localRotation - 180, 360.0f), 0, 1e-3);
	EXPECT_TRUE(log.Contains("Não pude obter a direção da propriedade Source para a Destination."));
}

TEST_F(ArrowTest, TheNumbersPlateShowsOnlyUnderAnOrderAndWidensForLongOrders)
{
	auto &from = Add("From", Kingdom::Blue, PropertyType::Village, true);
	auto &to = Add("To", Kingdom::Red, PropertyType::Village, false);
	Link(from, to);
	Frames(1);
	auto &arrow = ArrowBetween(from, to);
	auto *plate = arrow.gameObject().FindChild("Number")->GetComponent<platform::SpriteRenderer>();
	ASSERT_NE(plate, nullptr);
	EXPECT_EQ(plate->color->a, 0);
	// The width without an order is the yardstick: two digits must keep it, three must exceed it,
	// and the height must stay equal to it throughout.
	float disc = plate->size->x;
	arrow.SetSoldiersToBeTransfered(14);
	// Each change of the order is followed by UpdateArrowText, which brings the number and its
	// plate up to date. The plate is hidden through its alpha, not by switching the object off.
	arrow.UpdateArrowText();
	EXPECT_EQ(plate->color->a, 1);
	EXPECT_FLOAT_EQ(plate->size->x, disc);
	arrow.SetSoldiersToBeTransfered(140);
	arrow.UpdateArrowText();
	EXPECT_GT(plate->size->x, disc);
	EXPECT_FLOAT_EQ(plate->size->y, disc);
	arrow.SetSoldiersToBeTransfered(0);
	arrow.UpdateArrowText();
	EXPECT_EQ(plate->color->a, 0);
}

TEST_F(ArrowTest, DayEndDeliversIntoAHeldGarrisonAtOnce)
{
	auto &from = Add("From", Kingdom::Blue, PropertyType::Village, true);
	auto &to = Add("To", Kingdom::Blue, PropertyType::Village, true);
	Link(from, to);
	Frames(1);
	auto &arrow = ArrowBetween(from, to);
	arrow.SetSoldiersToBeTransfered(6);
	// Set by hand beside the arrow's order because this test skips the dialog, whose confirm
	// records both.
	from.SetSoldiers(SoldierType::ToGetOut, 6);
	arrow.UpdateArrowText();
	EXPECT_EQ(Number(arrow), "6");

	Raise(TimerPanel::OnDayEnd);
	// In the destination already; the source still has them until after the day end.
	EXPECT_EQ(Garrison(to), 20);
	EXPECT_EQ(Garrison(from), 14);
	EXPECT_EQ(arrow.GetSoldiersToBeTransfered(), 0);
	EXPECT_EQ(Number(arrow), " ");
	EXPECT_EQ(to.GetSoldiers(SoldierType::Enemy), 0);

	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_EQ(Garrison(from), 8);
}

TEST_F(ArrowTest, OrdersOnAForeignPropertyAddUpUnderTheLastRecord)
{
	auto &first = Add("First", Kingdom::Blue, PropertyType::Village, true);
	auto &second = Add("Second", Kingdom::Blue, PropertyType::Village, true);
	auto &idle = Add("Idle", Kingdom::Blue, PropertyType::Village, true);
	auto &target = Add("Target", Kingdom::Red);
	Link(first, target);
	Link(second, target);
	// Linked last so that its empty order is resolved after the real ones and has a chance to
	// overwrite their record.
	Link(idle, target);
	Frames(1);
	SetGarrison(target, 11);

	ArrowBetween(first, target).SetSoldiersToBeTransfered(4);
	ArrowBetween(second, target).SetSoldiersToBeTransfered(3);
	Raise(TimerPanel::OnDayEnd);

	// The enemy count sums the orders, 4 + 3 = 7, but the record keeps only the last one that was
	// not zero: 3 soldiers against the garrison of 11.
	EXPECT_EQ(target.GetSoldiers(SoldierType::Enemy), 7);
	ASSERT_TRUE(target.AttackInformation());
	// The idle arrow resolved last with an order of 0 and left the record alone.
	EXPECT_EQ(*target.AttackInformation(), BattleInformation(Kingdom::Blue, Kingdom::Red, 3, 11));
	// Day end only gathers the attackers; the defenders are still untouched at this point.
	EXPECT_EQ(Garrison(target), 11);
}

TEST_F(ArrowTest, AnOrderOfZeroRecordsNoAttack)
{
	auto &from = Add("From", Kingdom::Blue, PropertyType::Village, true);
	auto &to = Add("To", Kingdom::Red);
	Link(from, to);
	Frames(1);
	// The order was never set, so it is still 0: neither attackers nor a record may appear, though
	// the arrow leads to a property that is not held.
	Raise(TimerPanel::OnDayEnd);
	EXPECT_EQ(to.GetSoldiers(SoldierType::Enemy), 0);
	EXPECT_FALSE(to.AttackInformation());
}

TEST_F(ArrowTest, TappingOpensTheDialogOnThisArrowAndItsOpposite)
{
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &b = Add("B", Kingdom::Red);
	Link(a, b);
	Frames(1);
	auto &arrow = ArrowBetween(a, b);
	// Fires the picture's tap event directly, without a pointer press or a hit test, so only the
	// arrow's reaction to the tap is checked.
	Raise(arrow.gameObject().FindChild("Picture")->GetComponent<platform::MapTapTarget>()->onTap);

	auto &dialog = SendTroopsBox::Instance();
	EXPECT_TRUE(dialog.IsActivated());
	EXPECT_EQ(dialog.CurrentSourceArrow(), &arrow);
	EXPECT_EQ(dialog.CurrentOpositeArrow(), &ArrowBetween(b, a));
}

} // namespace
