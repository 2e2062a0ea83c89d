#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Tween.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/design/DesignNode.h"

#include <functional>
#include <string>
#include <vector>

// The animation timelines of a layout ("clips" in its file): each clip is a
// state of an AnimationPlayer, made of tracks that each move one property of
// one widget of the layout from a value to another, and of named actions the
// builder binds. A clip may start as a copy of an earlier one ("from").
//
//     {"name": "SwordsCrossing_show", "from": "Default",
//      "tracks": [{"widget": "Sword1", "property": "position", "at": 0, "duration": 0.3,
//                  "from": [-100, 30], "to": [-10, 34], "ease": "inCubic"}],
//      "actions": [{"name": "PlaySwordSound", "at": 0.3}]}
//
// Properties: "position" ([x, y], the anchored position), "alpha" (the
// image's, 0 to 1), "scale" (both axes), "tint" (the image's colour, its
// alpha left to the rest) and "size" ([width, height], the size the
// rectangle adds to its anchors' span). Times are seconds.
class UiClips {
public:
	enum class Property { Position, Alpha, Scale, Tint, Size };
	struct Track {
		std::string widget;
		Property property = Property::Position;
		float at = 0, duration = 0;
		platform::Ease ease = platform::Ease::Linear;
		platform::Vector2 fromPosition, toPosition; // a position or a size
		float fromValue = 0, toValue = 0;
		platform::Color fromColour, toColour;
	};
	struct Action {
		std::string name;
		float at = 0;
	};
	struct Clip {
		std::string name;
		std::vector<Track> tracks;
		std::vector<Action> actions;
	};

	// `hasWidget` tells whether the layout has a widget of that name.
	static UiClips Read(const platform::DesignNode &list, const std::function<bool(const std::string &)> &hasWidget);

	// Adds each clip as a state of `player`, its tracks acting on the widgets
	// of that name at or below `root`.
	void AddTo(platform::AnimationPlayer &player, platform::GameObject &root) const;

	std::vector<Clip> clips;
};
