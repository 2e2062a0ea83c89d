/*
 * Steps the current state's clip along its timeline, first applying the tracks at the new time and
 * then firing the actions passed on the way. Play resets the clock and does the same for time 0;
 * Update feeds Advance the frame time. An action may switch the state in the middle of a pass, so
 * after each Fire the code compares current with the state it began in.
 */
#include "platform/anim/AnimationPlayer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <cmath>

namespace platform {

void AnimationPlayer::AddState(std::string name, AnimationClip clip)
{
	states[std::move(name)] = std::move(clip);
}

bool AnimationPlayer::Play(const std::string &state)
{
	auto found = states.find(state);
	if(found == states.end()) {
		Log::Warning("The animation of '" + gameObject().Name() + "' has no state '" + state + "'.");
		return false;
	}
	current = state;
	time = 0;
	playing = true;
	ApplyTracks(found->second, 0);
	// Actions at time 0 belong to the start of the clip.
	for(const auto &event : found->second.Events()) {
		if(event.time > 0 || current != state)
			break;
		Fire(event.action);
	}
	if(current == state && found->second.Length() <= 0 && !found->second.loop)
		playing = false;
	return true;
}

void AnimationPlayer::Stop()
{
	playing = false;
}

void AnimationPlayer::Start()
{
	if(!defaultState.empty() && current.empty())
		Play(defaultState);
}

void AnimationPlayer::Update()
{
	Advance(engine().DeltaTime());
}

void AnimationPlayer::Advance(float seconds)
{
	if(!playing || seconds <= 0)
		return;
	auto found = states.find(current);
	if(found == states.end())
		return;
	const AnimationClip &clip = found->second;
	const std::string state = current;
	float length = clip.Length();
	float from = time;
	float to = time + seconds;

	// Actions in (from, to], wrapping round for a loop; an action may play
	// another state, which ends this pass.
	auto fireBetween = [&](float low, float high) {
		for(const auto &event : clip.Events())
			if(event.time > low && event.time <= high) {
				Fire(event.action);
				if(current != state || !playing)
					return false;
			}
		return true;
	};
	if(clip.loop && length > 0) {
		float remaining = seconds;
		float at = from;
		while(remaining > 0) {
			// A step does not cross the clip's end. With length 1, time 0.8 and seconds 0.5, the
			// first step is 0.2 and ends the round; the second runs from 0 to 0.3.
			float step = std::min(remaining, length - at);
			ApplyTracks(clip, at + step);
			if(!fireBetween(at, at + step))
				return;
			remaining -= step;
			at += step;
			if(at >= length) {
				at = 0;
				// The range leaves out its low end, so -1 lets in the actions at time 0 when a new
				// round begins.
				if(remaining > 0 && !fireBetween(-1, 0))
					return;
			}
		}
		time = at;
		return;
	}
	to = std::min(to, length);
	// Stored before the actions fire, since one that plays another state resets time to 0, and
	// that must not be overwritten.
	time = to;
	ApplyTracks(clip, to);
	if(!fireBetween(from, to))
		return;
	if(to >= length)
		playing = false;
}

void AnimationPlayer::ApplyTracks(const AnimationClip &clip, float at)
{
	for(const auto &track : clip.Tracks()) {
		// A track not yet begun leaves its value alone. A finished one keeps writing its end
		// value, so where two drive the same value, the one added later wins once it has begun.
		if(at < track.start)
			continue;
		float progress = track.duration > 0 ? std::min(1.0f, (at - track.start) / track.duration) : 1.0f;
		if(track.apply)
			track.apply(Evaluate(track.ease, progress));
	}
}

void AnimationPlayer::Fire(const std::string &action)
{
	auto found = actions.find(action);
	if(found == actions.end() || !found->second) {
		if(!reportedMissing[action]) {
			reportedMissing[action] = true;
			Log::Warning("Nothing answers the animation action '" + action + "' on '" + gameObject().Name() + "'.");
		}
		return;
	}
	auto call = found->second; // the action may rebind itself
	call();
}

} // namespace platform
