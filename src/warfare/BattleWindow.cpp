#include "warfare/BattleWindow.h"

#include "warfare/SwordSFX.h"

#include "audio/AudioPlayer.h"
#include "core/Kingdom.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/AnimationClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <functional>
#include <utility>
#include <string>

using platform::Ease;
using platform::Vector2;
using platform::Vector3;

void BattleWindow::Awake()
{
	auto &group = Group();
	group.alpha = 0;
	group.blocksRaycasts = false;
}

void BattleWindow::Show(std::int32_t attackers, std::int32_t defenders, std::int32_t attackerPoints,
	std::int32_t defenderPoints, const BattleInformation &battleInformation, std::int32_t remainingAttackers,
	std::int32_t remainingDefenders, bool isPlayerAttacking)
{
	Group().alpha = 1;
	Group().blocksRaycasts = true;
	attackerSoldiers = attackers;
	defenderSoldiers = defenders;
	attackerBattlePoints = attackerPoints;
	defenderBattlePoints = defenderPoints;
	remainingAttackerSoldiers = remainingAttackers;
	remainingDefenderSoldiers = remainingDefenders;
	playerIsAttacking = isPlayerAttacking;
	SetUpFlags(battleInformation);
	currentBattle = StartSequence(ShowBattleScene());
}

void BattleWindow::SetUpFlags(const BattleInformation &record)
{
	auto flagOf = [this](Kingdom kingdom) -> const std::string * {
		switch(kingdom) {
		case Kingdom::Blue: return &blueFlag;
		case Kingdom::Red: return &redFlag;
		case Kingdom::Purple: return &purpleFlag;
		case Kingdom::Green: return &greenFlag;
		case Kingdom::Orange: return &orangeFlag;
		}
		return nullptr;
	};
	const Kingdom sides[] = {record.attackingKingdom, record.defendingKingdom};
	for(std::size_t i = 0; i < 2 && i < scoreFlags.size(); ++i)
		if(auto *flag = scoreFlags[i].Get())
			if(const std::string *picture = flagOf(sides[i]))
				flag->picture = *picture;
	DressSide(attackerSide, record.attackingKingdom);
	DressSide(defenderSide, record.defendingKingdom);
}

void BattleWindow::DressSide(Side &side, Kingdom kingdom)
{
	// The registry holds the kingdoms' colours and emblems for the whole
	// game; a scene without one leaves the knights as they are.
	const auto *registry = engine().FindObjectOfType<PropertyManager>();
	const platform::Color *colour = registry ? registry->OutlineOf(kingdom) : nullptr;
	if(auto *colours = side.colours.Get())
		colours->color = colour ? *colour : platform::Color{1, 1, 1, 1};
	if(!registry)
		return;
	if(auto *emblem = side.emblem.Get())
		if(const auto *picture = registry->EmblemOf(kingdom))
			emblem->picture = *picture;
}

void BattleWindow::ShowOutcome(Side &winner, Side &loser, float duration)
{
	FadeImage(winner.light.Get(), lightAlpha, duration);
	for(const auto &art : loser.art) {
		auto *image = art.Get();
		if(!image)
			continue;
		platform::Ref<platform::Image> dimmed(image);
		platform::Color from = image->color;
		platform::Color to{from.r * dimTint.r, from.g * dimTint.g, from.b * dimTint.b, from.a};
		tweens.push_back(engine().Tweens().Float(*image, 0, 1, duration, Ease::OutQuad, [dimmed, from, to](float t) {
			if(dimmed)
				dimmed->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
					from.b + (to.b - from.b) * t, dimmed->color.a};
		}));
	}
}

void BattleWindow::InitializeAllValues()
{
	for(auto &tween : tweens)
		tween.Kill();
	tweens.clear();
	for(auto *sword : {sword1.Get(), sword2.Get()})
		if(sword)
			sword->color = {1, 1, 1, 0};
	for(auto *number : {playerBattlePointsText.Get(), enemyBattlePointsText.Get()})
		if(number)
			number->gameObject().transform.localScale = {0, 0, 0};
	for(const auto &flag : scoreFlags)
		if(flag)
			flag->color.a = 0;
	// Undo the last result's light and dimming; the cloth took this
	// battle's kingdom colour just before.
	for(Side *side : {&attackerSide, &defenderSide}) {
		for(const auto &art : side->art)
			if(art && art.Get() != side->colours.Get())
				art->color = {1, 1, 1, art->color.a};
		if(side->light)
			side->light->color.a = 0;
	}
}

platform::Sequence BattleWindow::ShowBattleScene()
{
	InitializeAllValues();
	co_await ShowSwordsCrossing();
	co_await ShowNumberOfSoldiers();
	co_await Battle();
	co_await ShowUpdatedBattlePoints();
	co_await ShowResult();
}

platform::Sequence BattleWindow::ShowSwordsCrossing()
{
	FadeImage(sword1.Get(), 1, 0.5f);
	FadeImage(sword2.Get(), 1, 0.5f);
	PlayState("SwordsCrossing_show");
	co_await platform::WaitSeconds(0.5);
}

platform::Sequence BattleWindow::ShowNumberOfSoldiers()
{
	if(playerBattlePointsText)
		playerBattlePointsText->text = std::to_string(attackerSoldiers);
	if(enemyBattlePointsText)
		enemyBattlePointsText->text = std::to_string(defenderSoldiers);
	for(const auto &flag : scoreFlags)
		FadeImage(flag.Get(), 1, 0.3f);
	ScaleTo(player.Get(), 1, 0.3f, Ease::OutQuad);
	ScaleTo(enemy.Get(), 1, 0.3f, Ease::OutQuad);
	co_await platform::WaitSeconds(0.5);

	if(playerBattlePointsText)
		ScaleTo(&playerBattlePointsText->gameObject(), 1, timeToShowPlayerBattlePoints, Ease::OutBack);
	co_await platform::WaitSeconds(0.5);
	if(enemyBattlePointsText)
		ScaleTo(&enemyBattlePointsText->gameObject(), 1, timeToShowEnemyBattlePoints, Ease::OutBack);
	co_await platform::WaitSeconds(0.5);
}

platform::Sequence BattleWindow::Battle()
{
	co_await platform::WaitSeconds(1);
	AudioPlayer::Instance().Play("battle results");
	bool attackerWon = AttackerIsTheWinner();
	ScaleTo(player.Get(), attackerWon ? 1.1f : 0.9f, 0.3f, Ease::OutBack);
	ScaleTo(enemy.Get(), attackerWon ? 0.9f : 1.1f, 0.3f, Ease::OutBack);
	if(attackerWon)
		ShowOutcome(attackerSide, defenderSide, 0.3f);
	else
		ShowOutcome(defenderSide, attackerSide, 0.3f);
}

platform::Sequence BattleWindow::ShowUpdatedBattlePoints()
{
	if(playerBattlePointsText)
		playerBattlePointsText->text = std::to_string(remainingAttackerSoldiers);
	if(enemyBattlePointsText)
		enemyBattlePointsText->text = std::to_string(remainingDefenderSoldiers);
	co_await platform::WaitSeconds(0.5);
}

platform::Sequence BattleWindow::ShowResult()
{
	PlayState(IsResultPositive() ? "SwordsCrossing_win" : "SwordsCrossing_lose");
	co_await platform::WaitSeconds(1);
	auto &group = Group();
	platform::Ref<platform::CanvasGroup> faded(group);
	tweens.push_back(engine().Tweens().Float(group, group.alpha, 0, 0.5f, Ease::Linear, [faded](float alpha) {
		if(faded)
			faded->alpha = alpha;
	}));
	group.blocksRaycasts = false;
	co_await platform::WaitSeconds(0.5);
	PlayState("Default");
}

bool BattleWindow::AttackerIsTheWinner() const
{
	return remainingAttackerSoldiers > 0;
}

bool BattleWindow::IsResultPositive() const
{
	return playerIsAttacking ? AttackerIsTheWinner() : !AttackerIsTheWinner();
}

platform::CanvasGroup &BattleWindow::Group()
{
	if(auto *group = gameObject().GetComponent<platform::CanvasGroup>())
		return *group;
	return gameObject().AddComponent<platform::CanvasGroup>();
}

void BattleWindow::FadeImage(platform::Image *image, float to, float duration)
{
	if(!image)
		return;
	platform::Ref<platform::Image> faded(image);
	tweens.push_back(engine().Tweens().Float(*image, image->color.a, to, duration, Ease::Linear, [faded](float alpha) {
		if(faded)
			faded->color.a = alpha;
	}));
}

void BattleWindow::ScaleTo(platform::GameObject *object, float to, float duration, Ease ease)
{
	if(object)
		tweens.push_back(engine().Tweens().Scale(*object, {to, to, 1}, duration, ease));
}

void BattleWindow::PlayState(const std::string &state)
{
	if(swordsCrossingAnimator)
		swordsCrossingAnimator->Play(state);
}

namespace {

// The design data of the window, read leniently: a missing or wrong value
// is logged and takes its default, so a bad file never loses the window.
class Design {
public:
	explicit Design(const std::filesystem::path &file) : source(file.filename().string())
	{
		std::ifstream in(file);
		if(!in) {
			platform::Log::Warning("Battle window: " + file.string() + " not found; using the built-in design.");
			return;
		}
		data = nlohmann::json::parse(in, nullptr, false);
		if(data.is_discarded() || !data.is_object()) {
			platform::Log::Error("Battle window: " + file.string() + " is not a JSON object; using the built-in design.");
			data = nlohmann::json::object();
		}
	}

	float Number(const std::string &key, float fallback) const
	{
		auto found = data.find(key);
		if(found == data.end())
			return fallback;
		if(!found->is_number()) {
			Complain(key, "a number");
			return fallback;
		}
		return found->get<float>();
	}
	std::string Picture(const std::string &key, const std::string &fallback) const
	{
		const auto &pictures = Object("pictures");
		auto found = pictures.find(key);
		if(found == pictures.end())
			return fallback;
		if(!found->is_string()) {
			Complain("pictures." + key, "a text");
			return fallback;
		}
		return found->get<std::string>();
	}
	// A rectangle of the layout: centre x, centre y, width, height.
	std::array<float, 4> Box(const std::string &key, std::array<float, 4> fallback) const
	{
		const auto &layout = Object("layout");
		auto found = layout.find(key);
		if(found == layout.end())
			return fallback;
		if(!found->is_array() || found->size() != 4) {
			Complain("layout." + key, "four numbers");
			return fallback;
		}
		std::array<float, 4> box{};
		for(std::size_t i = 0; i < 4; ++i) {
			if(!(*found)[i].is_number()) {
				Complain("layout." + key, "four numbers");
				return fallback;
			}
			box[i] = (*found)[i].get<float>();
		}
		return box;
	}
	platform::Color Colour(const std::string &key, platform::Color fallback) const
	{
		auto found = data.find(key);
		if(found == data.end())
			return fallback;
		if(!found->is_array() || found->size() != 4) {
			Complain(key, "four numbers (red, green, blue, alpha)");
			return fallback;
		}
		float c[4];
		for(std::size_t i = 0; i < 4; ++i) {
			if(!(*found)[i].is_number()) {
				Complain(key, "four numbers (red, green, blue, alpha)");
				return fallback;
			}
			c[i] = (*found)[i].get<float>();
		}
		return {c[0], c[1], c[2], c[3]};
	}

private:
	const nlohmann::json &Object(const std::string &key) const
	{
		static const nlohmann::json empty = nlohmann::json::object();
		auto found = data.find(key);
		return found != data.end() && found->is_object() ? *found : empty;
	}
	void Complain(const std::string &key, const std::string &wanted) const
	{
		platform::Log::Warning("Battle window: " + source + ": '" + key + "' should be " + wanted
			+ "; using the default.");
	}

	std::string source;
	nlohmann::json data = nlohmann::json::object();
};

platform::GameObject &Widget(platform::Engine &engine, const std::string &name, platform::GameObject &parent,
	std::array<float, 4> box)
{
	auto &object = engine.CreateObject(name, &parent);
	object.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {box[0], box[1]}, {box[2], box[3]});
	return object;
}

platform::Image &Picture(platform::Engine &engine, const std::string &name, platform::GameObject &parent,
	std::array<float, 4> box, const std::string &picture)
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

BattleWindow &BattleWindow::Build(platform::Engine &engine, const std::filesystem::path &contentFolder)
{
	Design design(contentFolder / "warfare" / "battle-window.json");
	const std::string art = "warfare/battle/";

	auto &root = engine.CreateObject("BattleWindow");
	root.AddComponent<platform::Canvas>().sortingOrder = static_cast<int>(design.Number("sortingOrder", 50));
	root.AddComponent<platform::RectTransform>().Stretch();
	root.AddComponent<platform::CanvasGroup>();
	auto &window = root.AddComponent<BattleWindow>();
	window.timeToShowPlayerBattlePoints = design.Number("timeToShowPlayerBattlePoints", 0.3f);
	window.timeToShowEnemyBattlePoints = design.Number("timeToShowEnemyBattlePoints", 0.3f);
	window.blueFlag = design.Picture("blueFlag", art + "flag-blue.svg");
	window.redFlag = design.Picture("redFlag", art + "flag-red.svg");
	window.purpleFlag = design.Picture("purpleFlag", art + "flag-purple.svg");
	window.greenFlag = design.Picture("greenFlag", art + "flag-green.svg");
	window.orangeFlag = design.Picture("orangeFlag", art + "flag-orange.svg");

	// The dimmed map catches every press while the window is up.
	auto &backdrop = engine.CreateObject("Backdrop", &root);
	backdrop.AddComponent<platform::RectTransform>().Stretch();
	backdrop.AddComponent<platform::Image>().color = design.Colour("backdropColor", {0.03f, 0.02f, 0.05f, 0.5f});

	auto frameBox = design.Box("frame", {0, -30, 660, 590});
	auto &frame = Picture(engine, "Frame", root, frameBox, design.Picture("frame", art + "frame.svg")).gameObject();
	frame.GetComponent<platform::Image>()->preserveAspect = false;

	window.dimTint = design.Colour("dimTint", window.dimTint);
	window.lightAlpha = design.Number("lightAlpha", window.lightAlpha);

	// Both sides: the attacker on the left facing right, the defender
	// mirrored. The knight is three pictures of one size: the armour, the
	// cloth and shield field in white (tinted by kingdom), and the trims over
	// them; the emblem sits on the shield.
	auto side = [&](const std::string &name, float mirror, const std::string &knight, BattleWindow::Side &parts) {
		auto column = design.Box("column", {-172, 70, 280, 420});
		auto &figure = Widget(engine, name, frame, {column[0] * mirror, column[1], column[2], column[3]});
		auto lightBox = design.Box("light", {0, -10, 320, 320});
		parts.light = &Picture(engine, "Light", figure, {lightBox[0] * mirror, lightBox[1], lightBox[2], lightBox[3]},
			design.Picture("light", art + "glow.svg"));
		parts.light->color.a = 0;
		auto flagBox = design.Box("flag", {-30, -60, 180, 230});
		auto &flag = Picture(engine, "Flag", figure, {flagBox[0] * mirror, flagBox[1], flagBox[2], flagBox[3]}, "");
		auto knightBox = design.Box("knight", {58, 20, 150, 210});
		auto &armour = Picture(engine, "Knight", figure, {knightBox[0] * mirror, knightBox[1], knightBox[2], knightBox[3]},
			design.Picture(knight + "Knight", art + "knight-" + knight + ".svg"));
		std::array<float, 4> whole{0, 0, knightBox[2], knightBox[3]};
		auto &cloth = Picture(engine, "Colours", armour.gameObject(), whole,
			design.Picture(knight + "Colours", art + "knight-" + knight + "-colours.svg"));
		auto &trim = Picture(engine, "Trim", armour.gameObject(), whole,
			design.Picture(knight + "Trim", art + "knight-" + knight + "-trim.svg"));
		auto emblemBox = design.Box("emblem", {37, 28, 48, 48});
		auto &emblem = Picture(engine, "Emblem", armour.gameObject(),
			{emblemBox[0] * mirror, emblemBox[1], emblemBox[2], emblemBox[3]}, "");
		parts.colours = &cloth;
		parts.emblem = &emblem;
		parts.art = {&flag, &armour, &cloth, &trim, &emblem};
		auto plaqueBox = design.Box("plaque", {0, 160, 190, 100});
		auto &plaque = Picture(engine, "Plaque", figure, plaqueBox, design.Picture("plaque", art + "plaque.svg"));
		plaque.preserveAspect = false;
		auto &number = engine.CreateObject("Number", &plaque.gameObject());
		number.AddComponent<platform::RectTransform>().Stretch();
		auto &text = number.AddComponent<platform::Text>();
		text.fontSize = design.Number("numberFontSize", 64);
		text.bold = true;
		text.color = design.Colour("numberColor", {1, 0.93f, 0.74f, 1});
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
	Picture(engine, "Dice", frame, design.Box("dice", {0, 120, 100, 100}), design.Picture("dice", art + "dice.svg"));

	auto &swords = Widget(engine, "Swords", frame, design.Box("swords", {0, -215, 320, 320}));
	auto swordBox = design.Box("sword", {0, 0, 240, 240});
	float apartX = design.Number("swordsApart", 100);
	SwordsArt swordsArt{};
	swordsArt.crossed = {swordBox[0], swordBox[1], 0};
	swordsArt.apart1 = swordsArt.crossed + Vector3{-apartX, 30, 0};
	swordsArt.apart2 = swordsArt.crossed + Vector3{apartX, 30, 0};
	swordsArt.glow = &Picture(engine, "Glow", swords, design.Box("glow", {0, 0, 400, 400}),
		design.Picture("glow", art + "glow.svg"));
	swordsArt.laurel = &Picture(engine, "Laurel", swords, design.Box("laurel", {0, 10, 330, 330}),
		design.Picture("laurel", art + "laurel.svg"));
	swordsArt.sword1 = &Picture(engine, "Sword1", swords, swordBox, design.Picture("sword1", art + "sword-1.svg"));
	swordsArt.sword2 = &Picture(engine, "Sword2", swords, swordBox, design.Picture("sword2", art + "sword-2.svg"));
	swordsArt.spark = &Picture(engine, "Spark", swords, design.Box("spark", {0, -20, 170, 170}),
		design.Picture("spark", art + "spark.svg"));
	window.sword1 = swordsArt.sword1;
	window.sword2 = swordsArt.sword2;

	auto &animator = swords.AddComponent<platform::AnimationPlayer>();
	auto &sounds = swords.AddComponent<SwordSFX>();
	animator.BindAction<&SwordSFX::PlaySwordSound>("PlaySwordSound", &sounds);
	animator.BindAction<&SwordSFX::PlayWinSound>("PlayWinSound", &sounds);
	animator.BindAction<&SwordSFX::PlayLoseSound>("PlayLoseSound", &sounds);
	AddSwordClips(animator, swordsArt, design.Colour("loseTint", {0.42f, 0.38f, 0.40f, 1}));
	animator.defaultState = "Default";
	window.swordsCrossingAnimator = &animator;

	window.InitializeAllValues();
	return window;
}
