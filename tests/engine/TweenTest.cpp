/*
 * Checks value tweens, easing curves and scale punches, and how tweens end with their object or
 * let a sequence go on. Tweens are started through the engine and advanced by frames of chosen
 * length, so the expected values can be worked out by hand.
 */
#include "EngineWorld.h"

#include "platform/Tween.h"

using platform::Ease;
using platform::Vector3;

namespace {

using Tweens = EngineWorld;

TEST_F(Tweens, ReachTheirEndValueAfterTheirDuration)
{
	auto &object = Create("object");
	// Lies outside 0 to 10, so reading 0 right after the start proves that the setter was called
	// at once.
	float value = -1;
	auto handle = engine->Tweens().Float(object, 0, 10, 1.0f, Ease::Linear, [&](float v) { value = v; });
	EXPECT_FLOAT_EQ(value, 0) << "a tween applies its start value at once";
	Frames(1, 0.25f);
	// A quarter of one second, linear from 0 to 10. The three frames after it complete the second.
	EXPECT_FLOAT_EQ(value, 2.5f);
	Frames(3, 0.25f);
	EXPECT_FLOAT_EQ(value, 10);
	EXPECT_FALSE(handle.Running());
}

TEST_F(Tweens, EasingsStartAtZeroAndEndAtOne)
{
	// Walks the enum by number, so it counts on OutBounce being the last value; one placed after
	// it would not be tested.
	for(int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
		EXPECT_NEAR(platform::Evaluate(static_cast<Ease>(ease), 0), 0, 1e-4) << ease;
		EXPECT_NEAR(platform::Evaluate(static_cast<Ease>(ease), 1), 1, 1e-4) << ease;
	}
	EXPECT_LT(platform::Evaluate(Ease::InQuad, 0.5f), 0.5f);
	EXPECT_GT(platform::Evaluate(Ease::OutQuad, 0.5f), 0.5f);
}

TEST_F(Tweens, PunchScaleSwingsOutAndSettlesBackAtRest)
{
	auto &object = Create("object");
	object.transform.localScale = {1, 1, 1};
	engine->Tweens().PunchScale(object, {0.5f, 0.5f, 0}, 1.0f, 4, 0.5f);
	float largest = 1, smallest = 1;
	for(int frame = 0; frame < 60; ++frame) {
		engine->Frame(1.0f / 60);
		largest = std::max(largest, object.transform.localScale->x);
		smallest = std::min(smallest, object.transform.localScale->x);
	}
	// Sixty steps of 1/60 s may add up to slightly less than a second, so two more frames carry
	// the punch past its end.
	Frames(2);
	EXPECT_GT(largest, 1.3f);
	EXPECT_LT(smallest, 1.0f) << "it swings back past rest";
	// The punch is 0.5 and the elasticity 0.5, so the backswing may reach 0.75, with 0.01 to
	// spare.
	EXPECT_GT(smallest, 1 - 0.5f * 0.5f - 0.01f) << "the backswing is scaled by the elasticity";
	EXPECT_EQ(object.transform.localScale, (Vector3{1, 1, 1}));
}

TEST_F(Tweens, StopWithTheirObject)
{
	auto &object = Create("object");
	auto handle = engine->Tweens().Move(object, {10, 0, 0}, 1.0f, Ease::Linear);
	Frames(1, 0.5f);
	// Read before Destroy, as the object must not be touched once the frame has removed it.
	float reached = object.transform.localPosition->x;
	engine->Destroy(object);
	Frames(1, 0.1f);
	EXPECT_FALSE(handle.Running());
	Frames(1, 0.1f);
	EXPECT_EQ(engine->Tweens().Running(), 0u) << "dropped, not left to run on a freed object";
	EXPECT_GT(reached, 0);
}

TEST_F(Tweens, ASequenceCanWaitForATween)
{
	struct Fader : platform::Component {
		float alpha = 1;
		bool faded = false;
		platform::Sequence FadeOut()
		{
			// The tween is tied to this component and writes alpha through it. At 0.1 s a frame,
			// two frames leave 0.1 s to go; the third ends the tween and resumes the sequence
			// within the same frame.
			co_await engine().Tweens().Float(*this, 1, 0, 0.3f, Ease::Linear, [this](float a) { alpha = a; });
			faded = true;
		}
	};
	auto &fader = Create("fader").AddComponent<Fader>();
	fader.StartSequence(fader.FadeOut());
	Frames(2, 0.1f);
	EXPECT_FALSE(fader.faded);
	Frames(1, 0.1f);
	EXPECT_TRUE(fader.faded);
	EXPECT_FLOAT_EQ(fader.alpha, 0);
}

} // namespace
