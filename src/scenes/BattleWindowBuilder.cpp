/*
 * Turns a battle window design into a live window object, joining the layout's widgets to the
 * BattleWindow by name. The layout has to be built under the root first, because the tables then
 * look their widgets up there. One table fills the window's own fields, while the others fill
 * short-lived structs whose contents are passed on to the window's sides, the backdrop's button
 * and the swords' animator. The window's starting values are set last, once the design's settings,
 * widgets and words are in place.
 */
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

using enum WidgetNeed;

const WidgetTable<BattleWindow> BattleWindowBuilder::Widgets = {
	{"Attacker", &BattleWindow::player, Required},
	{"Defender", &BattleWindow::enemy, Required},
	{"placeName", &BattleWindow::placeText, Required},
	{"resultWords", &BattleWindow::resultText, Required},
	{"Sword1", &BattleWindow::sword1, Required},
	{"Sword2", &BattleWindow::sword2, Required},
};

const WidgetTable<BattleWindowBuilder::Parts> BattleWindowBuilder::PartWidgets = {
	{"Backdrop", &Parts::backdrop, Required},
	{"Swords", &Parts::swords, Required},
};

WidgetTable<BattleWindowBuilder::SideParts> BattleWindowBuilder::SideWidgets(const std::string &prefix)
{
	// Each name is the prefix with its ending, so "attacker" asks for "attackerLight",
	// "attackerFlag" and so on. The layout has to spell them exactly this way for both sides.
	return WidgetTable<SideParts>(std::vector<WidgetTable<SideParts>::Row>{
		{prefix + "Light", &SideParts::light, Required},
		{prefix + "Flag", &SideParts::flag, Required},
		{prefix + "Knight", &SideParts::knight, Required},
		{prefix + "Colours", &SideParts::colours, Required},
		{prefix + "Trim", &SideParts::trim, Required},
		{prefix + "Emblem", &SideParts::emblem, Required},
		{prefix + "Number", &SideParts::number, Required},
	});
}

namespace {

// One side's parts: the figure's light, the knight's pictures with the flag
// and the emblem, and the number on the plaque, which it gives back.
platform::Text *BindSide(platform::GameObject &root, const std::string &prefix, BattleWindow::Side &side,
	BattleWindow &window)
{
	BattleWindowBuilder::SideParts parts;
	BattleWindowBuilder::SideWidgets(prefix).Bind(parts, root);
	side.light = parts.light;
	side.colours = parts.colours;
	side.emblem = parts.emblem;
	// The five pictures of the side; the light and the number stay out of this list and are held
	// apart.
	side.art = {parts.flag, parts.knight, parts.colours, parts.trim, parts.emblem};
	// Appended at each call, so the order of the flags is the order of the calls in Build:
	// attacker, then defender.
	window.scoreFlags.push_back(parts.flag);
	return parts.number.Get();
}

} // namespace

BattleWindow &BattleWindowBuilder::Build(platform::Engine &engine, const BattleWindowDesign &design,
	const TextCatalog &texts)
{
	auto &root = engine.CreateObject("BattleWindow");
	root.AddComponent<platform::Canvas>().sortingOrder = design.sortingOrder;
	design.layout.Build(root, texts);
	// The layout may have given the root these components already, so each is added only when
	// absent.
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
	Widgets.Bind(window, root);
	window.playerBattlePointsText = BindSide(root, Sides[0], window.attackerSide, window);
	window.enemyBattlePointsText = BindSide(root, Sides[1], window.defenderSide, window);
	Parts parts;
	PartWidgets.Bind(parts, root);
	// A key the catalogue lacks leaves the field untouched, so the window's default words stand.
	auto words = [&texts](BattleWindow::Words &field, const char *key) {
		if(const auto *entry = texts.Find(key))
			field = {entry->portuguese, entry->english};
	};
	words(window.victory, "battle.victory");
	words(window.defeat, "battle.defeat");
	words(window.defended, "battle.defended");
	words(window.lost, "battle.lost");
	if(auto *backdrop = parts.backdrop.Get()) {
		// A button the layout put on the backdrop is reused, which keeps a tap from being handled
		// by two.
		auto *hurry = backdrop->GetComponent<platform::Button>();
		if(!hurry)
			hurry = &backdrop->AddComponent<platform::Button>();
		// The backdrop keeps its shade when pressed.
		hurry->pressedColor = platform::Color{1, 1, 1, 1};
		hurry->onClick.Subscribe<&BattleWindow::Hurry>(&window);
	}
	if(auto *swords = parts.swords.Get()) {
		auto &animator = swords->AddComponent<platform::AnimationPlayer>();
		auto &sounds = swords->AddComponent<SwordSFX>();
		// The clips call these actions by name, so the texts here must match those in the layout's
		// clips.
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
