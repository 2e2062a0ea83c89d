/*
 * Runs timed value changes that belong to an object. Float, Vector2, Vector3, Colour and Punch
 * wrap a setter in a function of linear progress and hand it to Add, which applies the start value
 * and stores a shared TweenState. Advance moves elapsed time on and calls that function until
 * progress reaches 1; any easing happens inside the function. Killing a tween or an owner's tweens
 * only raises a flag, and Advance drops flagged states at its end.
 */
#include "platform/Tween.h"

#include "platform/GameObject.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

template <class Easing>
float Through(Easing, float progress)
{
	// tweeny's curves, run between 0 and 1 without building a whole tween.
	return Easing::template run<float>(progress, 0.0f, 1.0f);
}

} // namespace

float Evaluate(Ease ease, float progress)
{
	progress = std::clamp(progress, 0.0f, 1.0f);
	using namespace tweeny;
	switch(ease) {
	case Ease::Linear: return Through(easing::linear, progress);
	case Ease::InQuad: return Through(easing::quadraticIn, progress);
	case Ease::OutQuad: return Through(easing::quadraticOut, progress);
	case Ease::InOutQuad: return Through(easing::quadraticInOut, progress);
	case Ease::InCubic: return Through(easing::cubicIn, progress);
	case Ease::OutCubic: return Through(easing::cubicOut, progress);
	case Ease::InOutCubic: return Through(easing::cubicInOut, progress);
	case Ease::InSine: return Through(easing::sinusoidalIn, progress);
	case Ease::OutSine: return Through(easing::sinusoidalOut, progress);
	case Ease::InOutSine: return Through(easing::sinusoidalInOut, progress);
	case Ease::InBack: return Through(easing::backIn, progress);
	case Ease::OutBack: return Through(easing::backOut, progress);
	case Ease::InOutBack: return Through(easing::backInOut, progress);
	case Ease::OutElastic: return Through(easing::elasticOut, progress);
	case Ease::OutBounce: return Through(easing::bounceOut, progress);
	}
	return progress;
}

bool TweenHandle::Running() const
{
	auto watched = state.lock();
	// The order matters: owner is a raw pointer, so ownerAlive has to be tested before IsDestroyed
	// is called through it. The last test catches an owner that is destroyed while still held in
	// memory.
	return watched && !watched->finished && !watched->killed && !watched->ownerAlive.expired()
		&& !watched->owner->IsDestroyed();
}

void TweenHandle::Kill()
{
	if(auto watched = state.lock())
		watched->killed = true;
}

void Tweens::Kill(const Object &owner)
{
	// Only flags the tweens: erasing here would shift the indices when an applied value calls this
	// during Advance. Running counts them until an Advance ends.
	for(const auto &tween : tweens)
		if(tween->owner == &owner)
			tween->killed = true;
}

TweenHandle Tweens::Add(const Object &owner, float duration, std::function<void(float)> apply)
{
	auto tween = std::make_shared<TweenState>();
	tween->ownerAlive = owner.weak_from_this();
	tween->owner = &owner;
	tween->duration = std::max(duration, 0.0f);
	tween->apply = std::move(apply);
	// Shows the start value at once, not a frame later, even for a zero duration, whose end value
	// comes with the next Advance.
	tween->apply(0);
	tweens.push_back(tween);
	return TweenHandle(tween);
}

namespace {

// Does not clamp t, so an overshooting ease passes the target: from 10 to 20 at t = 1.1 gives 21.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

TweenHandle Tweens::Float(const Object &owner, float from, float to, float duration, Ease ease,
	std::function<void(float)> set)
{
	// With from 10, to 20 and InQuad, a linear progress of 0.5 eases to 0.25 and sets 12.5.
	return Add(owner, duration, [=](float p) { set(Lerp(from, to, Evaluate(ease, p))); });
}

TweenHandle Tweens::Vector2(const Object &owner, platform::Vector2 from, platform::Vector2 to, float duration,
	Ease ease, std::function<void(platform::Vector2)> set)
{
	return Add(owner, duration, [=](float p) {
		float t = Evaluate(ease, p);
		set({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
	});
}

TweenHandle Tweens::Vector3(const Object &owner, platform::Vector3 from, platform::Vector3 to, float duration,
	Ease ease, std::function<void(platform::Vector3)> set)
{
	return Add(owner, duration, [=](float p) {
		float t = Evaluate(ease, p);
		set({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)});
	});
}

TweenHandle Tweens::Colour(const Object &owner, Color from, Color to, float duration, Ease ease,
	std::function<void(Color)> set)
{
	return Add(owner, duration, [=](float p) {
		float t = Evaluate(ease, p);
		set({Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)});
	});
}

TweenHandle Tweens::Punch(const Object &owner, platform::Vector3 rest, platform::Vector3 punch, float duration,
	int vibrato, float elasticity, std::function<void(platform::Vector3)> set)
{
	// At least one half-wave, as zero would hold the sine at 0 and nothing would move.
	int swings = std::max(vibrato, 1);
	float depth = std::clamp(elasticity, 0.0f, 1.0f);
	return Add(owner, duration, [=](float p) {
		if(p >= 1) {
			set(rest);
			return;
		}
		// A sine of `swings` half-waves under a linear decay; the half-waves
		// that swing back past the rest value are scaled by the elasticity.
		float wave = std::sin(p * static_cast<float>(swings) * std::numbers::pi_v<float>);
		// With 4 swings, elasticity 0.5 and p = 0.375 the sine is -1, halved to -0.5; the decay of
		// 0.625 then gives rest - 0.3125 * punch.
		if(wave < 0)
			wave *= depth;
		set(rest + punch * (wave * (1 - Evaluate(Ease::Linear, p))));
	});
}

TweenHandle Tweens::Move(GameObject &object, platform::Vector3 to, float duration, Ease ease)
{
	// The start is read once, at this call. The setter keeps a bare reference to the object, which
	// relies on Advance testing the owner before each apply.
	return Vector3(object, object.transform.localPosition, to, duration, ease,
		[&object](platform::Vector3 value) { object.transform.localPosition = value; });
}

TweenHandle Tweens::Scale(GameObject &object, platform::Vector3 to, float duration, Ease ease)
{
	return Vector3(object, object.transform.localScale, to, duration, ease,
		[&object](platform::Vector3 value) { object.transform.localScale = value; });
}

TweenHandle Tweens::PunchScale(GameObject &object, platform::Vector3 punch, float duration, int vibrato,
	float elasticity)
{
	return Punch(object, object.transform.localScale, punch, duration, vibrato, elasticity,
		[&object](platform::Vector3 value) { object.transform.localScale = value; });
}

void Tweens::Advance(float deltaTime)
{
	// Applying a value may start new tweens: advance only those that ran before.
	std::size_t count = tweens.size();
	for(std::size_t i = 0; i < count; ++i) {
		// A copy, since apply may add a tween and make the vector reallocate under a reference.
		auto tween = tweens[i];
		if(tween->killed || tween->ownerAlive.expired() || tween->owner->IsDestroyed()) {
			tween->killed = true;
			continue;
		}
		tween->elapsed += deltaTime;
		// A zero duration counts as done, which also avoids dividing by it. With duration 0.5 and
		// elapsed 0.6 the ratio 1.2 is cut to 1, so the last apply lands on the end value.
		float progress = tween->duration <= 0 ? 1.0f : std::min(tween->elapsed / tween->duration, 1.0f);
		tween->apply(progress);
		if(progress >= 1)
			tween->finished = true;
	}
	std::erase_if(tweens, [](const auto &tween) { return tween->finished || tween->killed; });
}

void Tweens::KillAll()
{
	for(auto &tween : tweens)
		tween->killed = true;
	tweens.clear();
}

} // namespace platform
