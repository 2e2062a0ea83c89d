#pragma once

#include "warfare/BattleView.h"

#include "core/BattleInformation.h"
#include "core/Kingdom.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

// The battle window: each battle as a short scene over the zoomed-in map.
// The swords cross, both kingdoms' flags fade in with each side's soldiers,
// the winner's figure grows and the loser's shrinks, the numbers change to
// the soldiers left, and a win or lose animation plays from the player's
// side before the window fades out. The outcome is decided before the window
// opens; the battle sequence waits on currentBattle, about 5 seconds.
//
// The attacker is always on the left (player, playerBattlePointsText,
// scoreFlags[0]) and the defender on the right, whoever the player is.
// Each side's knight wears its kingdom's colour on tabard and shield, with
// the kingdom's emblem; when the result comes the winner's side is lit
// and the loser's dimmed, so the outcome reads at a glance.
class BattleWindow : public BattleView {
public:

	void Show(std::int32_t attackerSoldiers, std::int32_t defenderSoldiers, std::int32_t attackerBattlePoints,
		std::int32_t defenderBattlePoints, const BattleInformation &battleInformation,
		std::int32_t remainingAttackerSoldiers, std::int32_t remainingDefenderSoldiers,
		bool playerIsAttacking) override;
	platform::SequenceHandle CurrentBattle() const override { return currentBattle; }
	void NamePlace(const std::string &portuguese, const std::string &english) override;
	// A tap on the window: the rest of the running presentation plays
	// faster (the same steps in the same order, each wait shorter).
	void Hurry();
	bool Hurried() const { return hurried; }

	void Awake() override;
	void OnDestroy() override;

	float timeToShowPlayerBattlePoints = 0.3f;
	float timeToShowEnemyBattlePoints = 0.3f;
	platform::Ref<platform::Image> sword1;
	platform::Ref<platform::Image> sword2;
	platform::Ref<platform::AnimationPlayer> swordsCrossingAnimator;
	std::vector<platform::Ref<platform::Image>> scoreFlags;
	platform::Ref<platform::Text> playerBattlePointsText;
	platform::Ref<platform::Text> enemyBattlePointsText;
	platform::Ref<platform::GameObject> player;
	platform::Ref<platform::GameObject> enemy;
	std::string redFlag, blueFlag, purpleFlag, greenFlag, orangeFlag;

	// One side's figure as the result shows it: `art` (flag and knight)
	// dims when the side loses and `light` comes up behind it when it wins.
	// `colours` (tabard and shield) and `emblem` follow the side's kingdom,
	// from the map registry's outline colours and emblems.
	struct Side {
		std::vector<platform::Ref<platform::Image>> art;
		platform::Ref<platform::Image> colours, emblem, light;
	};
	Side attackerSide, defenderSide;
	platform::Color dimTint{0.4f, 0.4f, 0.45f, 1};
	float lightAlpha = 0.85f;

	// The property's name over the fight, and the result in words from the
	// player's side when it comes, in the language of the moment.
	struct Words {
		std::string portuguese, english;
	};
	platform::Ref<platform::Text> placeText;
	platform::Ref<platform::Text> resultText;
	Words victory{"Vitória!", "Victory!"}, defeat{"Derrota", "Defeat"};
	Words defended{"Defendido!", "Defended!"}, lost{"Perdido", "Lost"};
	platform::Color goodResultColor{1, 0.85f, 0.4f, 1};
	platform::Color badResultColor{1, 0.45f, 0.38f, 1};
	// The share of the result's step over which the numbers count down.
	float countShare = 0.8f;

	std::int32_t attackerSoldiers = 0;
	std::int32_t defenderSoldiers = 0;
	std::int32_t attackerBattlePoints = 0;
	std::int32_t defenderBattlePoints = 0;
	std::int32_t remainingAttackerSoldiers = 0;
	std::int32_t remainingDefenderSoldiers = 0;
	bool playerIsAttacking = false;
	platform::SequenceHandle currentBattle;

	// The swords clear, the numbers shrunk to nothing, the flags hidden: the
	// state each presentation starts from.
	void InitializeAllValues();

private:
	void SetUpFlags(const BattleInformation &battleInformation);
	void DressSide(Side &side, Kingdom kingdom);
	// Lights the winner's side and dims the loser's over `duration`.
	void ShowOutcome(Side &winner, Side &loser, float duration);
	platform::Sequence ShowBattleScene();
	platform::Sequence ShowSwordsCrossing();
	platform::Sequence ShowNumberOfSoldiers();
	platform::Sequence Battle();
	platform::Sequence ShowUpdatedBattlePoints();
	platform::Sequence ShowResult();
	bool AttackerIsTheWinner() const;
	bool IsResultPositive() const;

	platform::CanvasGroup &Group();
	void FadeImage(platform::Graphic *image, float to, float duration);
	void ScaleTo(platform::GameObject *object, float to, float duration, platform::Ease ease);
	void PlayState(const std::string &state);
	void CountDown(const platform::Ref<platform::Text> &number, std::int32_t from, std::int32_t to, float duration);
	const Words &ResultWords() const;
	void Hurried(bool value);

	bool hurried = false;
	std::string placePortuguese, placeEnglish;

	// Every tween of the running presentation, stopped when the next begins.
	std::vector<platform::TweenHandle> tweens;
};
