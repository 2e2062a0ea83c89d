/*
 * Compares two saves field by field through gtest, so that a failure names the field that differs.
 * The fields of an event come from the schema's tables, and those of the save itself are listed by
 * hand, so a new field there needs a line here.
 */
#pragma once

#include "save/SaveData.h"
#include "save/SaveSchema.h"

#include <gtest/gtest.h>

#include <bit>

// Every field of two saves equal, floats to the bit, texts by presence and
// contents.
inline void ExpectSameEvent(const EventSaveData &a, const EventSaveData &b)
{
	for(const auto &text : SaveSchema::EventTexts)
		EXPECT_TRUE(SameText(a.*text.field, b.*text.field)) << text.name;
	for(const auto &number : SaveSchema::EventDurations)
		EXPECT_EQ(a.*number.field, b.*number.field) << number.name;
	for(const auto &value : SaveSchema::EventEnums)
		EXPECT_EQ(value.get(a), value.get(b)) << value.name;
	for(const auto &number : SaveSchema::EventAmounts)
		EXPECT_EQ(a.*number.field, b.*number.field) << number.name;
	EXPECT_EQ(a.showInInspector, b.showInInspector);
}

inline void ExpectSame(const SaveData &a, const SaveData &b)
{
	EXPECT_EQ(a.population, b.population);
	// Compared as bits, 0.0 and -0.0 differ and a NaN equals itself.
	EXPECT_EQ(std::bit_cast<std::uint32_t>(a.happiness), std::bit_cast<std::uint32_t>(b.happiness));
	EXPECT_EQ(a.gold, b.gold);
	EXPECT_EQ(a.food, b.food);
	EXPECT_EQ(a.building, b.building);
	EXPECT_EQ(a.day, b.day);
	EXPECT_EQ(a.playerKingdom, b.playerKingdom);
	EXPECT_EQ(a.properties, b.properties);
	// A missing list and an empty one count as different. A failed ASSERT ends this function only;
	// the calling test goes on.
	ASSERT_EQ(a.activeEvents.has_value(), b.activeEvents.has_value());
	if(a.activeEvents) {
		ASSERT_EQ(a.activeEvents->size(), b.activeEvents->size());
		for(std::size_t i = 0; i < a.activeEvents->size(); ++i)
			ExpectSameEvent((*a.activeEvents)[i], (*b.activeEvents)[i]);
	}
	EXPECT_EQ(std::bit_cast<std::uint32_t>(a.cameraX), std::bit_cast<std::uint32_t>(b.cameraX));
	EXPECT_EQ(std::bit_cast<std::uint32_t>(a.cameraY), std::bit_cast<std::uint32_t>(b.cameraY));
}

