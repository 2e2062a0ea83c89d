/*
 * Plays one already decided battle as a timed scene. Show stores the figures, dresses both sides
 * in their kingdoms' colours and starts ShowBattleScene, which awaits its steps one after another.
 * The steps start tweens and wait out fixed times; they do not wait for the tweens themselves, so
 * each tween has to fit the waits around it. Tween handles gather in one list, which the next
 * scene kills before it resets the pictures. The hurried flag mirrors what was last asked of
 * GameSpeed and is dropped when a scene starts, ends or the window is destroyed.
 */
#include "warfare/BattleWindow.h"

#include "audio/AudioPlayer.h"
#include "core/GameSpeed.h"
#include "core/Kingdom.h"
#include "i18n/TranslationManager.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include <cmath>
#include <string>

using platform::Ease;
using platform::Vector2;
using platform::Vector3;

void BattleWindow::Awake()
{
	// The window hides through its alpha and lets taps through to what lies behind it; Show
	// reverses both.
	auto &group = Group();
	group.alpha = 0;
	group.blocksRaycasts = false;
}

void BattleWindow::OnDestroy()
{
	// The speed-up lives in GameSpeed, outside this window, so a window destroyed in mid-scene has
	// to give it back here.
	Hurried(false);
}

void BattleWindow::NamePlace(const std::string &portuguese, const std::string &english)
{
	// Kept only until the next Show, which uses one and clears both; a call made after Show
	// therefore names the following battle.
	placePortuguese = portuguese;
	placeEnglish = english;
}

void BattleWindow::Hurry()
{
	// Only a running scene can be hurried: its last step ends the hurry, and after that step
	// nothing would until the next Show.
	if(currentBattle.Running())
		Hurried(true);
}

void BattleWindow::Hurried(bool value)
{
	// GameSpeed hears of changes only, so repeated taps, or a reset when nothing was hurried, cost
	// nothing.
	if(hurried == value)
		return;
	hurried = value;
	if(auto *speed = GameSpeed::Find())
		speed->SetHurried(value);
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
	// Must come before the sequence starts: InitializeAllValues resets the art to white but skips
	// the cloth, relying on the colour set here.
	SetUpFlags(battleInformation);
	// A scene that was replaced before its end may have left the hurry on; each battle starts at
	// normal speed.
	Hurried(false);
	bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	if(placeText)
		placeText->text = portuguese ? placePortuguese : placeEnglish;
	// Named for one battle only: the next names its own or none.
	placePortuguese.clear();
	placeEnglish.clear();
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
	// Index 0 is the attacker and 1 the defender. A shorter list, an empty reference or a kingdom
	// without a flag leaves that picture unchanged.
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
	// Without a registry, or without a colour for this kingdom, the cloth turns white instead of
	// keeping the tint of the battle before.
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
		// The tint multiplies the present colour, so a kingdom's cloth darkens but keeps its hue:
		// a red of 0.5 with a tint of 0.4 ends at 0.2.
		platform::Color to{from.r * dimTint.r, from.g * dimTint.g, from.b * dimTint.b, from.a};
		tweens.push_back(engine().Tweens().Float(*image, 0, 1, duration, Ease::OutQuad, [dimmed, from, to](float t) {
			// Alpha is read afresh at each step, not taken from the start colour, so a fade
			// running on the same image is not overwritten.
			if(dimmed)
				dimmed->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
					from.b + (to.b - from.b) * t, dimmed->color->a};
		}));
	}
}

void BattleWindow::InitializeAllValues()
{
	// Old tweens go first; one still running would write its own values over the resets below.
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
			flag->color.Set(&platform::Color::a, 0);
	if(resultText)
		resultText->color.Set(&platform::Color::a, 0);
	// Undo the last result's light and dimming; the cloth took this
	// battle's kingdom colour just before.
	for(Side *side : {&attackerSide, &defenderSide}) {
		// White undoes the dimming, while the alpha is kept so that a flag hidden just above stays
		// hidden.
		for(const auto &art : side->art)
			if(art && art.Get() != side->colours.Get())
				art->color = {1, 1, 1, art->color->a};
		if(side->light)
			side->light->color.Set(&platform::Color::a, 0);
	}
}

platform::Sequence BattleWindow::ShowBattleScene()
{
	// The waits add up to 5 seconds at normal speed: 0.5 for the swords, 1.5 for the soldiers, 1
	// before the outcome, 0.5 for the count and 1.5 for the result.
	InitializeAllValues();
	co_await ShowSwordsCrossing();
	co_await ShowNumberOfSoldiers();
	co_await Battle();
	co_await ShowUpdatedBattlePoints();
	co_await ShowResult();
	Hurried(false);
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
	// The labels are still at scale 0 here, so the text changes unseen and then pops up, attacker
	// first.
	if(playerBattlePointsText)
		playerBattlePointsText->text = std::to_string(attackerSoldiers);
	if(enemyBattlePointsText)
		enemyBattlePointsText->text = std::to_string(defenderSoldiers);
	for(const auto &flag : scoreFlags)
		FadeImage(flag.Get(), 1, 0.3f);
	// Brings the figures back to full size, since the last outcome left them at 1.1 and 0.9 and
	// the reset does not touch them.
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

// The numbers count down to the soldiers left within the step's half
// second, instead of jumping, and stand at their last value before it ends.
platform::Sequence BattleWindow::ShowUpdatedBattlePoints()
{
	constexpr float step = 0.5f;
	// With a share of 0.8 the count takes 0.4 of the 0.5 seconds, which leaves the final number
	// standing for a moment.
	CountDown(playerBattlePointsText, attackerSoldiers, remainingAttackerSoldiers, step * countShare);
	CountDown(enemyBattlePointsText, defenderSoldiers, remainingDefenderSoldiers, step * countShare);
	co_await platform::WaitSeconds(step);
	if(playerBattlePointsText)
		playerBattlePointsText->text = std::to_string(remainingAttackerSoldiers);
	if(enemyBattlePointsText)
		enemyBattlePointsText->text = std::to_string(remainingDefenderSoldiers);
}

void BattleWindow::CountDown(const platform::Ref<platform::Text> &number, std::int32_t from, std::int32_t to,
	float duration)
{
	if(!number)
		return;
	auto *label = number.Get();
	platform::Ref<platform::Text> counted(label);
	// Doubles hold any 32-bit count exactly and their difference cannot overflow. From 100 to 40,
	// an eased t of 0.5 shows 70.
	double start = from, end = to;
	tweens.push_back(engine().Tweens().Float(*label, 0, 1, duration, Ease::OutQuad, [counted, start, end](float t) {
		if(counted)
			counted->text = std::to_string(static_cast<std::int64_t>(std::llround(start + (end - start) * t)));
	}));
}

const BattleWindow::Words &BattleWindow::ResultWords() const
{
	// The words depend on the role as well as the result: a player who holds out as defender reads
	// "Defended!", not "Victory!".
	if(playerIsAttacking)
		return IsResultPositive() ? victory : defeat;
	return IsResultPositive() ? defended : lost;
}

platform::Sequence BattleWindow::ShowResult()
{
	PlayState(IsResultPositive() ? "SwordsCrossing_win" : "SwordsCrossing_lose");
	if(auto *result = resultText.Get()) {
		const auto &words = ResultWords();
		result->text = TranslationManager::GameLanguage() == Language::Portuguese ? words.portuguese : words.english;
		platform::Color colour = IsResultPositive() ? goodResultColor : badResultColor;
		// Starts transparent so that the words fade in instead of flashing up at full strength.
		colour.a = 0;
		result->color = colour;
		FadeImage(result, 1, 0.2f);
	}
	co_await platform::WaitSeconds(1);
	auto &group = Group();
	platform::Ref<platform::CanvasGroup> faded(group);
	tweens.push_back(engine().Tweens().Float(group, group.alpha, 0, 0.5f, Ease::Linear, [faded](float alpha) {
		if(faded)
			faded->alpha = alpha;
	}));
	// Taps reach the map again as soon as the fade begins, half a second before the scene ends.
	group.blocksRaycasts = false;
	co_await platform::WaitSeconds(0.5);
	// The animator returns to its resting state only after the fade's time is up, so the change is
	// not seen.
	PlayState("Default");
}

bool BattleWindow::AttackerIsTheWinner() const
{
	// The attacker wins only with soldiers left; if both sides are down to 0, the defender has
	// won.
	return remainingAttackerSoldiers > 0;
}

bool BattleWindow::IsResultPositive() const
{
	return playerIsAttacking ? AttackerIsTheWinner() : !AttackerIsTheWinner();
}

platform::CanvasGroup &BattleWindow::Group()
{
	// Adds the group when the object has none, so callers can use the reference without a check.
	if(auto *group = gameObject().GetComponent<platform::CanvasGroup>())
		return *group;
	return gameObject().AddComponent<platform::CanvasGroup>();
}

void BattleWindow::FadeImage(platform::Graphic *image, float to, float duration)
{
	if(!image)
		return;
	// The tween may outlive the image, so it holds a Ref and tests it at each step. It starts from
	// the current alpha, so a half-faded image does not jump.
	platform::Ref<platform::Graphic> faded(image);
	tweens.push_back(engine().Tweens().Float(*image, image->color->a, to, duration, Ease::Linear, [faded](float alpha) {
		if(faded)
			faded->color.Set(&platform::Color::a, alpha);
	}));
}

void BattleWindow::ScaleTo(platform::GameObject *object, float to, float duration, Ease ease)
{
	// Depth stays at 1; only width and height change. A missing object is skipped.
	if(object)
		tweens.push_back(engine().Tweens().Scale(*object, {to, to, 1}, duration, ease));
}

void BattleWindow::PlayState(const std::string &state)
{
	if(swordsCrossingAnimator)
		swordsCrossingAnimator->Play(state);
}
