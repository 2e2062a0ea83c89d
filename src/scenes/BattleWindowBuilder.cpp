#include "scenes/BattleWindowBuilder.h"

#include "warfare/SwordSFX.h"

#include "ui/UiLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace {

template <class Widget>
Widget *Named(platform::GameObject &root, const std::string &name)
{
	return UiLayout::FindWidget<Widget>(root, name);
}

// One side's parts, named by its prefix ("attacker" or "defender"): the
// figure, its light, the knight's three pictures, the flag, the emblem and
// the number on the plaque.
platform::Text *BindSide(platform::GameObject &root, const std::string &prefix, BattleWindow::Side &side,
	BattleWindow &window)
{
	side.light = Named<platform::Image>(root, prefix + "Light");
	side.colours = Named<platform::Image>(root, prefix + "Colours");
	side.emblem = Named<platform::Image>(root, prefix + "Emblem");
	auto *flag = Named<platform::Image>(root, prefix + "Flag");
	side.art = {flag, Named<platform::Image>(root, prefix + "Knight"), side.colours.Get(),
		Named<platform::Image>(root, prefix + "Trim"), side.emblem.Get()};
	window.scoreFlags.push_back(flag);
	return Named<platform::Text>(root, prefix + "Number");
}

} // namespace

BattleWindow &BattleWindowBuilder::Build(platform::Engine &engine, const BattleWindowDesign &design,
	const TextCatalog &texts)
{
	auto &root = engine.CreateObject("BattleWindow");
	root.AddComponent<platform::Canvas>().sortingOrder = design.sortingOrder;
	design.layout.Build(root, texts);
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	if(!root.GetComponent<platform::CanvasGroup>())
		root.AddComponent<platform::CanvasGroup>();
	auto &window = root.AddComponent<BattleWindow>();
	window.timeToShowPlayerBattlePoints = design.timeToShowPlayerBattlePoints;
	window.timeToShowEnemyBattlePoints = design.timeToShowEnemyBattlePoints;
	window.blueFlag = design.Flag("blueFlag");
	window.redFlag = design.Flag("redFlag");
	window.purpleFlag = design.Flag("purpleFlag");
	window.greenFlag = design.Flag("greenFlag");
	window.orangeFlag = design.Flag("orangeFlag");
	window.dimTint = design.dimTint;
	window.lightAlpha = design.lightAlpha;

	// The attacker on the left facing right, the defender mirrored.
	window.player = UiLayout::Find(root, "Attacker");
	window.enemy = UiLayout::Find(root, "Defender");
	window.playerBattlePointsText = BindSide(root, "attacker", window.attackerSide, window);
	window.enemyBattlePointsText = BindSide(root, "defender", window.defenderSide, window);
	window.placeText = Named<platform::Text>(root, "placeName");
	window.resultText = Named<platform::Text>(root, "resultWords");
	auto words = [&texts](BattleWindow::Words &field, const char *key) {
		if(const auto *entry = texts.Find(key))
			field = {entry->portuguese, entry->english};
	};
	words(window.victory, "battle.victory");
	words(window.defeat, "battle.defeat");
	words(window.defended, "battle.defended");
	words(window.lost, "battle.lost");
	if(auto *backdrop = UiLayout::Find(root, "Backdrop")) {
		auto *hurry = backdrop->GetComponent<platform::Button>();
		if(!hurry)
			hurry = &backdrop->AddComponent<platform::Button>();
		// The backdrop keeps its shade when pressed.
		hurry->pressedColor = platform::Color{1, 1, 1, 1};
		hurry->onClick.Subscribe<&BattleWindow::Hurry>(&window);
	}
	window.sword1 = Named<platform::Image>(root, "Sword1");
	window.sword2 = Named<platform::Image>(root, "Sword2");

	if(auto *swords = UiLayout::Find(root, "Swords")) {
		auto &animator = swords->AddComponent<platform::AnimationPlayer>();
		auto &sounds = swords->AddComponent<SwordSFX>();
		animator.BindAction<&SwordSFX::PlaySwordSound>("PlaySwordSound", &sounds);
		animator.BindAction<&SwordSFX::PlayWinSound>("PlayWinSound", &sounds);
		animator.BindAction<&SwordSFX::PlayLoseSound>("PlayLoseSound", &sounds);
		design.layout.clips.AddTo(animator, root);
		animator.defaultState = "Default";
		window.swordsCrossingAnimator = &animator;
	}

	window.InitializeAllValues();
	return window;
}
