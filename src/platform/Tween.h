#pragma once

#include "platform/Math.h"
#include "platform/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class GameObject;
class Object;

enum class Ease {
	Linear,
	InQuad, OutQuad, InOutQuad,
	InCubic, OutCubic, InOutCubic,
	InSine, OutSine, InOutSine,
	InBack, OutBack, InOutBack,
	OutElastic, OutBounce,
};

// Eased progress from 0 to 1 for a linear progress from 0 to 1 (tweeny's curves).
float Evaluate(Ease ease, float progress);

struct TweenState {
	std::weak_ptr<const Object> ownerAlive;
	const Object *owner = nullptr;
	float duration = 0;
	float elapsed = 0;
	std::function<void(float)> apply; // takes linear progress 0..1
	bool finished = false;
	bool killed = false;
};

// A running tween, seen from outside. A sequence can wait on it:
//     co_await engine.Tweens().Float(...);
class TweenHandle {
public:
	TweenHandle() = default;
	explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

	// False once the tween has completed, was killed, or its owner is gone.
	bool Running() const;
	void Kill();

	bool await_ready() const { return !Running(); }
	void await_suspend(std::coroutine_handle<Sequence::promise_type> leaf) const
	{
		SuspendSequence(*leaf.promise().runner, leaf,
			{SequenceWake::Kind::Until, 0, [watched = *this] { return !watched.Running(); }});
	}
	void await_resume() const noexcept {}

private:
	std::weak_ptr<TweenState> state;
};

// Animates values over frame time. Every tween belongs to an object; when that
// object is destroyed the tween stops where it is (it is not completed).
class Tweens {
public:
	TweenHandle Float(const Object &owner, float from, float to, float duration, Ease ease,
		std::function<void(float)> set);
	TweenHandle Vector2(const Object &owner, platform::Vector2 from, platform::Vector2 to, float duration, Ease ease,
		std::function<void(platform::Vector2)> set);
	TweenHandle Vector3(const Object &owner, platform::Vector3 from, platform::Vector3 to, float duration, Ease ease,
		std::function<void(platform::Vector3)> set);
	TweenHandle Colour(const Object &owner, Color from, Color to, float duration, Ease ease,
		std::function<void(Color)> set);
	// Out toward `rest + punch` and elastically back to `rest`: `vibrato` swings
	// over the duration, each backswing `elasticity` (0 to 1) as deep as the swing out.
	TweenHandle Punch(const Object &owner, platform::Vector3 rest, platform::Vector3 punch, float duration,
		int vibrato, float elasticity, std::function<void(platform::Vector3)> set);

	// Shorthands for an object's transform.
	TweenHandle Move(GameObject &object, platform::Vector3 to, float duration, Ease ease = Ease::OutQuad);
	TweenHandle Scale(GameObject &object, platform::Vector3 to, float duration, Ease ease = Ease::OutQuad);
	TweenHandle PunchScale(GameObject &object, platform::Vector3 punch, float duration, int vibrato = 10,
		float elasticity = 1);

	// Stops every tween of `owner` where it is, so a new one on the same
	// value is not overwritten by an older one still running.
	void Kill(const Object &owner);
	void Advance(float deltaTime);
	std::size_t Running() const { return tweens.size(); }
	void KillAll();

private:
	TweenHandle Add(const Object &owner, float duration, std::function<void(float)> apply);

	std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace platform
