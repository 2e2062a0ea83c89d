#include "scenes/BattleWindowBuilder.h"

#include "warfare/SwordSFX.h"

#include "platform/anim/AnimationClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <string>
#include <utility>

using platform::Ease;
using platform::Vector3;

namespace {

platform::GameObject &Widget(platform::Engine &engine, const std::string &name, platform::GameObject &parent,
	platform::Rect box)
{
	auto &object = engine.CreateObject(name, &parent);
	object.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {box.x, box.y}, {box.width, box.height});
	return object;
}

platform::Image &Picture(platform::Engine &engine, const std::string &name, platform::GameObject &parent,
	platform::Rect box, const std::string &picture)
{
	auto &image = Widget(engine, name, parent, box).AddComponent<platform::Image>();
	image.picture = picture;
	image.preserveAspect = true;
	image.raycastTarget = false;
	return image;
}

platform::RectTransform *RectOf(const platform::Image &image)
{
	return image.gameObject().GetComponent<platform::RectTransform>();
}

// Sets a widget's position from a clip track.
std::function<void(Vector3)> MoveTo(platform::Image &image)
{
	platform::Ref<platform::RectTransform> rect(RectOf(image));
	return [rect](Vector3 at) {
		if(rect)
			rect->anchoredPosition = {at.x, at.y};
	};
}

std::function<void(float)> AlphaOf(platform::Image &image)
{
	platform::Ref<platform::Image> target(image);
	return [target](float alpha) {
		if(target)
			target->color.a = alpha;
	};
}

std::function<void(float)> ScaleOf(platform::Image &image)
{
	platform::Ref<platform::GameObject> target(image.gameObject());
	return [target](float scale) {
		if(target)
			target->transform.localScale = {scale, scale, 1};
	};
}

// Tints a sword but leaves its alpha to the window's fade.
std::function<void(float)> TintOf(platform::Image &image, platform::Color from, platform::Color to)
{
	platform::Ref<platform::Image> target(image);
	return [target, from, to](float t) {
		if(!target)
			return;
		target->color.r = from.r + (to.r - from.r) * t;
		target->color.g = from.g + (to.g - from.g) * t;
		target->color.b = from.b + (to.b - from.b) * t;
	};
}

struct SwordsArt {
	platform::Image *sword1, *sword2, *spark, *glow, *laurel;
	Vector3 apart1, apart2, crossed;
};

// The swords' four states. Show: the blades slide in and meet with a clash
// and a spark, then settle. Win: they rise in a golden glow inside a
// laurel. Lose: they sag apart and darken. Default: everything at rest.
void AddSwordClips(platform::AnimationPlayer &animator, const SwordsArt &art, platform::Color loseTint)
{
	auto &s1 = *art.sword1;
	auto &s2 = *art.sword2;
	auto &spark = *art.spark;
	auto &glow = *art.glow;
	auto &laurel = *art.laurel;
	const platform::Color white{1, 1, 1, 1};
	const Vector3 lifted = art.crossed + Vector3{0, -18, 0};
	const Vector3 recoil1 = art.crossed + Vector3{-10, 4, 0};
	const Vector3 recoil2 = art.crossed + Vector3{10, 4, 0};

	platform::AnimationClip rest;
	rest.Vector3(0, 0, art.apart1, art.apart1, Ease::Linear, MoveTo(s1))
		.Vector3(0, 0, art.apart2, art.apart2, Ease::Linear, MoveTo(s2))
		.Float(0, 0, 0, 0, Ease::Linear, AlphaOf(spark))
		.Float(0, 0, 0, 0, Ease::Linear, AlphaOf(glow))
		.Float(0, 0, 0, 0, Ease::Linear, AlphaOf(laurel))
		.Tween(0, 0, Ease::Linear, TintOf(s1, white, white))
		.Tween(0, 0, Ease::Linear, TintOf(s2, white, white));
	animator.AddState("Default", rest);

	platform::AnimationClip show = rest;
	show.Vector3(0, 0.3f, art.apart1, recoil1, Ease::InCubic, MoveTo(s1))
		.Vector3(0, 0.3f, art.apart2, recoil2, Ease::InCubic, MoveTo(s2))
		.Action(0.3f, "PlaySwordSound")
		.Vector3(0.3f, 0.25f, recoil1, art.crossed, Ease::OutBack, MoveTo(s1))
		.Vector3(0.3f, 0.25f, recoil2, art.crossed, Ease::OutBack, MoveTo(s2))
		.Float(0.28f, 0.06f, 0, 1, Ease::OutQuad, AlphaOf(spark))
		.Float(0.28f, 0.4f, 0.3f, 1.25f, Ease::OutCubic, ScaleOf(spark))
		.Float(0.4f, 0.35f, 1, 0, Ease::InQuad, AlphaOf(spark));
	animator.AddState("SwordsCrossing_show", show);

	platform::AnimationClip win;
	win.Vector3(0, 0.35f, art.crossed, lifted, Ease::OutBack, MoveTo(s1))
		.Vector3(0, 0.35f, art.crossed, lifted, Ease::OutBack, MoveTo(s2))
		.Action(0.05f, "PlayWinSound")
		.Float(0, 0.4f, 0, 0.9f, Ease::OutQuad, AlphaOf(glow))
		.Float(0, 0.6f, 0.5f, 1.1f, Ease::OutCubic, ScaleOf(glow))
		.Float(0.1f, 0.3f, 0, 1, Ease::OutQuad, AlphaOf(laurel))
		.Float(0.1f, 0.45f, 0.4f, 1, Ease::OutBack, ScaleOf(laurel))
		.Float(0.6f, 0.4f, 1.1f, 1.0f, Ease::InOutSine, ScaleOf(glow));
	animator.AddState("SwordsCrossing_win", win);

	platform::AnimationClip lose;
	lose.Vector3(0, 0.6f, art.crossed, art.crossed + Vector3{-75, 35, 0}, Ease::InOutCubic, MoveTo(s1))
		.Vector3(0, 0.6f, art.crossed, art.crossed + Vector3{75, 35, 0}, Ease::InOutCubic, MoveTo(s2))
		.Action(0.05f, "PlayLoseSound")
		.Tween(0, 0.6f, Ease::OutQuad, TintOf(s1, white, loseTint))
		.Tween(0, 0.6f, Ease::OutQuad, TintOf(s2, white, loseTint));
	animator.AddState("SwordsCrossing_lose", lose);
}

} // namespace
BattleWindow &BattleWindowBuilder::Build(platform::Engine &engine, const BattleWindowDesign &design)
{
	auto &root = engine.CreateObject("BattleWindow");
	root.AddComponent<platform::Canvas>().sortingOrder = design.sortingOrder;
	root.AddComponent<platform::RectTransform>().Stretch();
	root.AddComponent<platform::CanvasGroup>();
	auto &window = root.AddComponent<BattleWindow>();
	window.timeToShowPlayerBattlePoints = design.timeToShowPlayerBattlePoints;
	window.timeToShowEnemyBattlePoints = design.timeToShowEnemyBattlePoints;
	window.blueFlag = design.Picture("blueFlag");
	window.redFlag = design.Picture("redFlag");
	window.purpleFlag = design.Picture("purpleFlag");
	window.greenFlag = design.Picture("greenFlag");
	window.orangeFlag = design.Picture("orangeFlag");

	// The dimmed map catches every press while the window is up.
	auto &backdrop = engine.CreateObject("Backdrop", &root);
	backdrop.AddComponent<platform::RectTransform>().Stretch();
	backdrop.AddComponent<platform::Image>().color = design.backdropColor;

	auto frameBox = design.Box("frame");
	auto &frame = Picture(engine, "Frame", root, frameBox, design.Picture("frame")).gameObject();
	frame.GetComponent<platform::Image>()->preserveAspect = false;

	window.dimTint = design.dimTint;
	window.lightAlpha = design.lightAlpha;

	// Both sides: the attacker on the left facing right, the defender
	// mirrored. The knight is three pictures of one size: the armour, the
	// cloth and shield field in white (tinted by kingdom), and the trims over
	// them; the emblem sits on the shield.
	auto mirrored = [](platform::Rect box, float mirror) { return platform::Rect{box.x * mirror, box.y, box.width, box.height}; };
	auto side = [&](const std::string &name, float mirror, const std::string &knight, BattleWindow::Side &parts) {
		auto &figure = Widget(engine, name, frame, mirrored(design.Box("column"), mirror));
		parts.light = &Picture(engine, "Light", figure, mirrored(design.Box("light"), mirror), design.Picture("light"));
		parts.light->color.a = 0;
		auto &flag = Picture(engine, "Flag", figure, mirrored(design.Box("flag"), mirror), "");
		auto knightBox = design.Box("knight");
		auto &armour = Picture(engine, "Knight", figure, mirrored(knightBox, mirror), design.Picture(knight + "Knight"));
		platform::Rect whole{0, 0, knightBox.width, knightBox.height};
		auto &cloth = Picture(engine, "Colours", armour.gameObject(), whole, design.Picture(knight + "Colours"));
		auto &trim = Picture(engine, "Trim", armour.gameObject(), whole, design.Picture(knight + "Trim"));
		auto &emblem = Picture(engine, "Emblem", armour.gameObject(), mirrored(design.Box("emblem"), mirror), "");
		parts.colours = &cloth;
		parts.emblem = &emblem;
		parts.art = {&flag, &armour, &cloth, &trim, &emblem};
		auto &plaque = Picture(engine, "Plaque", figure, design.Box("plaque"), design.Picture("plaque"));
		plaque.preserveAspect = false;
		auto &number = engine.CreateObject("Number", &plaque.gameObject());
		number.AddComponent<platform::RectTransform>().Stretch();
		auto &text = number.AddComponent<platform::Text>();
		text.fontSize = design.numberFontSize;
		text.bold = true;
		text.color = design.numberColor;
		text.wrap = false;
		window.scoreFlags.push_back(&flag);
		return std::pair<platform::GameObject *, platform::Text *>{&figure, &text};
	};
	auto [attacker, attackerNumber] = side("Attacker", 1, "attacker", window.attackerSide);
	auto [defender, defenderNumber] = side("Defender", -1, "defender", window.defenderSide);
	window.player = attacker;
	window.enemy = defender;
	window.playerBattlePointsText = attackerNumber;
	window.enemyBattlePointsText = defenderNumber;
	Picture(engine, "Dice", frame, design.Box("dice"), design.Picture("dice"));

	auto &swords = Widget(engine, "Swords", frame, design.Box("swords"));
	auto swordBox = design.Box("sword");
	float apartX = design.swordsApart;
	SwordsArt swordsArt{};
	swordsArt.crossed = {swordBox.x, swordBox.y, 0};
	swordsArt.apart1 = swordsArt.crossed + Vector3{-apartX, 30, 0};
	swordsArt.apart2 = swordsArt.crossed + Vector3{apartX, 30, 0};
	swordsArt.glow = &Picture(engine, "Glow", swords, design.Box("glow"),
		design.Picture("glow"));
	swordsArt.laurel = &Picture(engine, "Laurel", swords, design.Box("laurel"),
		design.Picture("laurel"));
	swordsArt.sword1 = &Picture(engine, "Sword1", swords, swordBox, design.Picture("sword1"));
	swordsArt.sword2 = &Picture(engine, "Sword2", swords, swordBox, design.Picture("sword2"));
	swordsArt.spark = &Picture(engine, "Spark", swords, design.Box("spark"),
		design.Picture("spark"));
	window.sword1 = swordsArt.sword1;
	window.sword2 = swordsArt.sword2;

	auto &animator = swords.AddComponent<platform::AnimationPlayer>();
	auto &sounds = swords.AddComponent<SwordSFX>();
	animator.BindAction<&SwordSFX::PlaySwordSound>("PlaySwordSound", &sounds);
	animator.BindAction<&SwordSFX::PlayWinSound>("PlayWinSound", &sounds);
	animator.BindAction<&SwordSFX::PlayLoseSound>("PlayLoseSound", &sounds);
	AddSwordClips(animator, swordsArt, design.loseTint);
	animator.defaultState = "Default";
	window.swordsCrossingAnimator = &animator;

	window.InitializeAllValues();
	return window;
}
