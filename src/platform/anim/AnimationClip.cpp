/*
 * Builds a clip as data only: each call appends a track or an event and returns the clip for
 * chaining, while AnimationPlayer later applies the eased progress and fires the events. Float,
 * Vector3 and Colour reduce to Tween by wrapping their setter in a linear blend.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip &AnimationClip::Tween(float start, float duration, Ease ease, std::function<void(float)> apply)
{
	tracks.push_back({start, std::max(0.0f, duration), ease, std::move(apply)});
	return *this;
}

AnimationClip &AnimationClip::Float(float start, float duration, float from, float to, Ease ease,
	std::function<void(float)> set)
{
	return Tween(start, duration, ease, [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

AnimationClip &AnimationClip::Vector3(float start, float duration, platform::Vector3 from, platform::Vector3 to,
	Ease ease, std::function<void(platform::Vector3)> set)
{
	return Tween(start, duration, ease, [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

AnimationClip &AnimationClip::Colour(float start, float duration, Color from, Color to, Ease ease,
	std::function<void(Color)> set)
{
	return Tween(start, duration, ease, [from, to, set = std::move(set)](float t) {
		set({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
			from.a + (to.a - from.a) * t});
	});
}

AnimationClip &AnimationClip::Action(float time, std::string action)
{
	events.push_back({std::max(0.0f, time), std::move(action)});
	// The player stops its scan for start actions at the first later time, so events must stay in
	// time order; the stable sort keeps equal times in the order added.
	std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.time < b.time; });
	return *this;
}

float AnimationClip::Length() const
{
	// The set length can extend the clip but not cut it: length 1 with a track from 0.5 lasting
	// 0.75 gives 1.25.
	float end = length;
	for(const auto &track : tracks)
		end = std::max(end, track.start + track.duration);
	for(const auto &event : events)
		end = std::max(end, event.time);
	return end;
}

} // namespace platform
