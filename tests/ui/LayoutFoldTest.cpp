/*
 * Checks that removing a named row from a parsed layout pulls the rows below it up, shortens the
 * box around them and changes the end size of the clip that unrolls the box. Each case parses its
 * own layout, so one removal does not build on another.
 */
#include "ui/LayoutFold.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A box of three rows, 10 apart and 10 from its bottom, that a clip unrolls.
UiLayout Column()
{
	return UiLayout::Parse(R"({"root": {"name": "Root", "stretch": true, "children": [
		{"name": "box", "anchor": "top", "position": [0, 20], "size": [200, 190], "children": [
			{"name": "a", "anchor": "top", "position": [0, 10], "size": [180, 50]},
			{"name": "b", "anchor": "top", "position": [0, 70], "size": [180, 50]},
			{"name": "c", "anchor": "top", "position": [0, 130], "size": [180, 50]}]}]},
		"clips": [{"name": "Open", "tracks": [{"widget": "box", "property": "size", "at": 0, "duration": 1,
			"from": [200, 0], "to": [200, 190]}]}]})",
		"fold.json");
}

TEST(LayoutFold, ClosesTheGapAndShortensWhatHoldsTheRow)
{
	struct Case {
		const char *removed;
		bool found;
		std::optional<float> cTop; // none when c is gone
		float boxHeight;
	};
	// A row is 50 high with a gap of 10, so a removal takes 60 away. Without "b", c moves from 130
	// to 70 and the box shrinks from 190 to 130. Without "c" nothing is left to move, and only the
	// box shrinks. An unknown name returns false and leaves 130 and 190.
	for(const Case &c : {Case{"b", true, 70.0f, 130}, Case{"c", true, std::nullopt, 130}, Case{"a", true, 70.0f, 130},
			Case{"nothing", false, 130.0f, 190}}) {
		SCOPED_TRACE(c.removed);
		platform::LogCapture quiet;
		UiLayout layout = Column();
		EXPECT_EQ(LayoutFold::Remove(layout, c.removed), c.found);
		EXPECT_EQ(layout.FindNode(c.removed), nullptr);
		EXPECT_FLOAT_EQ(layout.FindNode("box")->size.y, c.boxHeight);
		const auto &open = layout.clips.clips.at(0).tracks.at(0);
		EXPECT_FLOAT_EQ(open.fromPosition.y, 0) << "the rolled-up end stays rolled up";
		EXPECT_FLOAT_EQ(open.toPosition.y, c.boxHeight) << "the scroll unrolls to its new height";
		if(c.cTop) {
			EXPECT_FLOAT_EQ(layout.FindNode("c")->position.y, *c.cTop);
		}
		// The box keeps 10 below its last row.
		const UiLayout::Node *last = layout.FindNode("c") ? layout.FindNode("c") : layout.FindNode("b");
		EXPECT_FLOAT_EQ(layout.FindNode("box")->size.y - (last->position.y + last->size.y), 10);
	}
}

} // namespace
