/*
 * Checks what happens when a property changes hands: the held flag, the kingdom, the garrison, the
 * castles' strength and the pictures that follow from them. SetDominated(false, true) gives a
 * property up, while taking one is SetDominated(true, false) followed by ChangeKingdom. Starting a
 * property fills its garrison, so tests that need exact soldier counts run a frame first and set
 * the counts afterwards.
 */
#include "MapWorld.h"

#include "platform/Log.h"

using platform::Log;
using platform::LogCapture;

namespace {

class OwnershipTest : public MapWorld {};

TEST_F(OwnershipTest, GiveUpHandsTheGarrisonOutOneByOneToHeldNeighbours)
{
	UseTestArrows();
	auto &given = Add("Given", Kingdom::Blue, PropertyType::Village, true);
	auto &a = Add("A", Kingdom::Blue, PropertyType::Village, true);
	auto &foreign = Add("Foreign", Kingdom::Red, PropertyType::Village, false);
	auto &b = Add("B", Kingdom::Blue, PropertyType::Village, true);
	auto &c = Add("C", Kingdom::Blue, PropertyType::Village, true);
	for(Property *neighbour : {&a, &foreign, &b, &c})
		Link(given, *neighbour);
	Frames(1);
	given.SetSoldiers(SoldierType::InProperty, 5);
	for(Property *p : {&a, &b, &c})
		p->SetSoldiers(SoldierType::InProperty, 0);
	// An unheld garrison is drawn at random when the property starts, so the count is compared
	// with its own earlier value and not with a fixed number.
	int foreignBefore = foreign.GetSoldiers(SoldierType::InProperty);

	EXPECT_TRUE(given.SetDominated(false, true));

	// Five soldiers go round as a, b, c, a, b, which leaves 2, 2 and 1. The red neighbour was
	// linked between a and b and is passed over without using up a turn.
	EXPECT_EQ(a.GetSoldiers(SoldierType::InProperty), 2);
	EXPECT_EQ(b.GetSoldiers(SoldierType::InProperty), 2);
	EXPECT_EQ(c.GetSoldiers(SoldierType::InProperty), 1);
	EXPECT_EQ(foreign.GetSoldiers(SoldierType::InProperty), foreignBefore);
	EXPECT_EQ(given.GetSoldiers(SoldierType::InProperty), 0);
	EXPECT_FALSE(given.dominated);
	// Giving up drops the hold but not the kingdom, which is why the outline below is still blue
	// while the picture has the unheld colour.
	EXPECT_EQ(given.kingdom, Kingdom::Blue);
	// The links were re-derived from the new holders, both ways.
	EXPECT_EQ(given.ArrowsComingOut[0]->GetTipo(), ArrowType::Abort);
	EXPECT_EQ(a.ArrowsComingOut[0]->GetTipo(), ArrowType::Battle);
	EXPECT_EQ(Picture(given).color, registry->NotDominatedProperty);
	EXPECT_EQ(Outline(given).color, registry->BlueOutline);
}

TEST_F(OwnershipTest, GiveUpWithoutHeldNeighbourKeepsTheSoldiersAndEnds)
{
	UseTestArrows();
	auto &lonely = Add("Lonely", Kingdom::Blue, PropertyType::Village, true);
	auto &isolated = Add("Isolated", Kingdom::Blue, PropertyType::Village, true);
	auto &foreign = Add("Foreign", Kingdom::Red);
	Link(lonely, foreign);
	Frames(1);
	lonely.SetSoldiers(SoldierType::InProperty, 7);
	isolated.SetSoldiers(SoldierType::InProperty, 3);

	// Neither property has anyone to receive soldiers: one has only a red neighbour, the other has
	// none. The handout must end instead of looking for a receiver for ever, and the garrisons
	// stay at 7 and 3.
	EXPECT_TRUE(lonely.SetDominated(false, true));
	EXPECT_TRUE(isolated.SetDominated(false, true));

	EXPECT_EQ(lonely.GetSoldiers(SoldierType::InProperty), 7);
	EXPECT_EQ(isolated.GetSoldiers(SoldierType::InProperty), 3);
	EXPECT_FALSE(lonely.dominated);
	EXPECT_FALSE(isolated.dominated);
}

TEST_F(OwnershipTest, RefusedGiveUpChangesNothingButBattleMayStillTakeIt)
{
	auto &keep = Add("Keep", Kingdom::Blue, PropertyType::Castle, true);
	keep.canBeAbandonedOrLostInBattle = false;
	Frames(1);
	keep.SetSoldiers(SoldierType::InProperty, 9);
	// Draws the held colour now, so that the check after the refused call has a known white to
	// compare with.
	keep.UpdateSprite(keep);

	// The second argument tells a give-up (true) from a loss in battle (false). With the flag off,
	// the give-up returns false and leaves hold, garrison and colour alone, but the battle form
	// further down still succeeds.
	EXPECT_FALSE(keep.SetDominated(false, true));
	EXPECT_TRUE(keep.dominated);
	EXPECT_EQ(keep.GetSoldiers(SoldierType::InProperty), 9);
	EXPECT_EQ(Picture(keep).color, (platform::Color{1, 1, 1, 1}));

	EXPECT_TRUE(keep.SetDominated(false, false));
	EXPECT_FALSE(keep.dominated);
}

TEST_F(OwnershipTest, TakingTheLastCastleMovesTheWholeFallenKingdom)
{
	// This is Red's only castle, so taking it ends the kingdom and its mine and farm go to Blue as
	// well. The farm begins with its held flag already set and must still change kingdom.
	auto &lastCastle = Add("Last castle", Kingdom::Red, PropertyType::Castle);
	auto &mine = Add("Red mine", Kingdom::Red, PropertyType::Mine);
	auto &given = Add("Given up", Kingdom::Red, PropertyType::Farm, true);
	auto &blueCastle = Add("Blue castle", Kingdom::Blue, PropertyType::Castle, true);
	auto &other = Add("Green farm", Kingdom::Green, PropertyType::Farm);
	auto &line = Link(mine, blueCastle);
	Frames(1);

	lastCastle.SetDominated(true, false);
	lastCastle.ChangeKingdom(Kingdom::Blue);

	for(Property *moved : {&lastCastle, &mine, &given}) {
		EXPECT_EQ(moved->kingdom, Kingdom::Blue) << moved->gameObject().Name();
		EXPECT_TRUE(moved->dominated) << moved->gameObject().Name();
		// Blue now has two castles, the one it began with and the one just taken. The list of each
		// moved property, the taken castle's own included, has to be rebuilt to show both.
		ASSERT_EQ(moved->myCastles.size(), 2u);
	}
	EXPECT_EQ(Outline(mine).color, registry->BlueOutline);
	EXPECT_EQ(Picture(mine).color, (platform::Color{1, 1, 1, 1}));
	// Once the mine is held, both ends of the link are, so the transfer has to recolour the line
	// too.
	EXPECT_EQ(line.gameObject().GetComponent<platform::SpriteRenderer>()->color, registry->DominatedLine);
	EXPECT_EQ(other.kingdom, Kingdom::Green);
	EXPECT_FALSE(other.dominated);
	EXPECT_TRUE(registry->GetCastlesByKingdom(Kingdom::Red).empty());
}

TEST_F(OwnershipTest, TakingAMainPropertyThatIsNoCastleMovesItAlone)
{
	auto &port = Add("Port", Kingdom::Red, PropertyType::Other);
	// Add() marks only castles as main, so the flag is set by hand. A kingdom falls with its last
	// castle and not with a main property of another type, so the village stays red and unheld.
	port.mainProperty = true;
	auto &village = Add("Village", Kingdom::Red);
	Frames(1);

	port.SetDominated(true, false);
	port.ChangeKingdom(Kingdom::Blue);

	EXPECT_EQ(port.kingdom, Kingdom::Blue);
	EXPECT_EQ(village.kingdom, Kingdom::Red);
	EXPECT_FALSE(village.dominated);
}

TEST_F(OwnershipTest, WeakenCastleStopsAtZeroSparesCastlesTakenSinceAndCastlesWeakenNobody)
{
	auto &strong = Add("Strong", Kingdom::Red, PropertyType::Castle);
	auto &weak = Add("Weak", Kingdom::Red, PropertyType::Castle);
	auto &village = Add("Village", Kingdom::Red);
	Frames(1);
	strong.SetSoldiers(SoldierType::InProperty, 12);
	weak.SetSoldiers(SoldierType::InProperty, 3);

	// Each castle of the village's kingdom loses 5 soldiers but never drops below zero: 12 becomes
	// 7, and 3 becomes 0.
	village.WeakenCastle();
	EXPECT_EQ(strong.GetSoldiers(SoldierType::InProperty), 7);
	EXPECT_EQ(weak.GetSoldiers(SoldierType::InProperty), 0);

	strong.WeakenCastle();
	EXPECT_EQ(weak.GetSoldiers(SoldierType::InProperty), 0);
	EXPECT_EQ(strong.GetSoldiers(SoldierType::InProperty), 7);

	// A castle taken by another kingdom since no longer pays for Red's losses.
	strong.SetDominated(true, false);
	// The other castle is still red, so the kingdom does not fall and the village stays red. Had
	// the village moved to Blue too, the next call would no longer test a castle lost to another
	// kingdom.
	strong.ChangeKingdom(Kingdom::Blue);
	village.WeakenCastle();
	EXPECT_EQ(strong.GetSoldiers(SoldierType::InProperty), 7);
}

TEST_F(OwnershipTest, PictureFollowsTypeAndLevelAndOutlineFollowsKingdom)
{
	auto &castle = Add("Castle", Kingdom::Purple, PropertyType::Castle, true);
	auto &monastery = Add("Monastery", Kingdom::Orange, PropertyType::Other);
	// Pictures for type Other come from the property's own custom sprites and not from the
	// registry, again chosen by level.
	monastery.CustomLevel1 = "monastery-1";
	monastery.CustomLevel2 = "monastery-2";
	// Has no outline child: redrawing must still set the picture, without creating an outline.
	auto &bare = Add("Bare", Kingdom::Green, PropertyType::Mine, false, {}, nullptr, false);
	Frames(1);

	castle.SetLevel(Level::Level3);
	monastery.SetLevel(Level::Level2);
	bare.UpdateSprite(bare);

	EXPECT_EQ(Picture(castle).sprite, "castle-3");
	EXPECT_EQ(Outline(castle).sprite, "castle-3");
	EXPECT_EQ(Outline(castle).color, registry->PurpleOutline);
	EXPECT_EQ(Picture(monastery).sprite, "monastery-2");
	EXPECT_EQ(Picture(monastery).color, registry->NotDominatedProperty);
	EXPECT_EQ(Outline(monastery).color, registry->OrangeOutline);
	EXPECT_EQ(Picture(bare).sprite, "mine-1");
	EXPECT_TRUE(bare.gameObject().Children().empty());

	// No picture belongs to level 0, so the last one drawn stays.
	castle.SetLevel(static_cast<Level>(0));
	EXPECT_EQ(Picture(castle).sprite, "castle-3");
}

// The holder shows by shape too: the emblem changes with the kingdom at the
// same redraws as the outline's colour.
TEST_F(OwnershipTest, TheEmblemFollowsTheKingdomWithTheOutline)
{
	registry->RedEmblem = "emblem-red";
	registry->GreenEmblem = "emblem-green";
	auto &village = Add("Village", Kingdom::Red, PropertyType::Village, true);
	// Created after the outline and so the second child, which keeps Outline() pointing at the
	// right renderer.
	village.emblem = &Create("Emblem", &village.gameObject()).AddComponent<platform::SpriteRenderer>();
	Frames(1);
	village.UpdateSprite(village);
	EXPECT_EQ(village.emblem->sprite, "emblem-red");

	village.ChangeKingdom(Kingdom::Green);
	village.UpdateSprite(village);
	EXPECT_EQ(village.emblem->sprite, "emblem-green");
	EXPECT_EQ(Outline(village).color, registry->GreenOutline);
	// A kingdom outside the five leaves it as it was, as the outline.
	village.kingdom = static_cast<Kingdom>(7);
	village.UpdateSprite(village);
	EXPECT_EQ(village.emblem->sprite, "emblem-green");
}

TEST_F(OwnershipTest, GetArrowDirectionFindsTheMarkerOrLogsTheMissingOne)
{
	auto &from = Add("Torre Norte", Kingdom::Blue);
	auto &to = Add("Vila do Lago", Kingdom::Blue);
	auto &elsewhere = Add("Mina Velha", Kingdom::Blue);
	auto &marker = Create("marker", &from.gameObject());
	// The entry pairs a marker with the object it points towards, and the lookup goes by that
	// second object.
	from.AddArrowDirection({&marker, &to.gameObject()});

	EXPECT_EQ(from.GetArrowDirection(&to.gameObject()), &marker);

	// The failed lookup returns null and logs one message that names both ends.
	LogCapture log;
	EXPECT_EQ(from.GetArrowDirection(&elsewhere.gameObject()), nullptr);
	EXPECT_EQ(log.Count(platform::Log::Level::Plain,
				  "Não pude obter a direção da propriedade Torre Norte para a Mina Velha."),
		1);
}

} // namespace
