#pragma once

#include "platform/Math.h"
#include "platform/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A clip built in code: a timeline of tweens, each over its own stretch of
// the clip, and of named actions called at set times. Times are seconds from
// the clip's start. The clip's length is its last tween's end or last
// action's time, whichever comes later, unless `length` is set longer.
//
//     AnimationClip clip;
//     clip.Float(0, 0.3f, 0, 1, Ease::OutQuad, [&group](float a) { group.alpha = a; });
//     clip.Action(0.3f, "ShowDice");
class AnimationClip {
public:
	struct Track {
		float start = 0;
		float duration = 0;
		Ease ease = Ease::Linear;
		std::function<void(float)> apply; // eased progress 0..1
	};
	struct Event {
		float time = 0;
		std::string action;
	};

	bool loop = false;
	float length = 0;

	AnimationClip &Tween(float start, float duration, Ease ease, std::function<void(float)> apply);
	AnimationClip &Float(float start, float duration, float from, float to, Ease ease, std::function<void(float)> set);
	AnimationClip &Vector3(float start, float duration, platform::Vector3 from, platform::Vector3 to, Ease ease,
		std::function<void(platform::Vector3)> set);
	AnimationClip &Colour(float start, float duration, Color from, Color to, Ease ease, std::function<void(Color)> set);
	AnimationClip &Action(float time, std::string action);

	float Length() const;
	const std::vector<Track> &Tracks() const { return tracks; }
	const std::vector<Event> &Events() const { return events; }

private:
	std::vector<Track> tracks;
	std::vector<Event> events;
};

} // namespace platform
