/*
 * Builds the victory and defeat screens from one shared layout and hands both menus to the
 * GameManager. BuildScreen makes the widgets, hides the banner of the other outcome, then adds the
 * GameFinishedMenu and fills it from the widget table, the settings and the layout. Parts serves
 * only during building, for widgets the menu itself does not hold.
 */
#include "scenes/GameFinishedScreens.h"

#include "core/GameManager.h"
#include "events/GameFinishedMenu.h"
#include "i18n/TranslationManager.h"
#include "ui/UiLayout.h"

#include "platform/ui/RectTransform.h"

using enum WidgetNeed;

const WidgetTable<GameFinishedMenu> GameFinishedScreens::Widgets = {
	{"backToMenuButton", &GameFinishedMenu::backToMenuButton, Required},
	{"reason", &GameFinishedMenu::reason, Required},
	{"figures", &GameFinishedMenu::figures, Required},
};

const WidgetTable<GameFinishedScreens::Parts> GameFinishedScreens::PartWidgets = {
	{"title", &Parts::title, Required},
	{"victoryBanner", &Parts::victoryBanner, Required},
	{"defeatBanner", &Parts::defeatBanner, Required},
};

namespace {

GameFinishedMenu &BuildScreen(platform::Engine &engine, platform::GameObject &canvas, const UiLayout &layout,
	const TextCatalog &texts, bool victory, const GameFinishedScreens::Settings &settings)
{
	auto &root = engine.CreateObject(victory ? "GameWonPanel" : "GameOverPanel", &canvas);
	layout.Build(root, texts);
	// The menu needs a CanvasGroup to fade, and the layout's root may bring neither component, so
	// whatever is missing is added; what the layout did set is kept.
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	if(!root.GetComponent<platform::CanvasGroup>())
		root.AddComponent<platform::CanvasGroup>();
	GameFinishedScreens::Parts parts;
	GameFinishedScreens::PartWidgets.Bind(parts, root);
	// Both banners come with the layout, so the victory screen switches off the defeat one and the
	// other way round.
	if(auto *other = (victory ? parts.defeatBanner : parts.victoryBanner).Get())
		other->SetActive(false);

	auto &menu = root.AddComponent<GameFinishedMenu>();
	// Despite its name, this field holds the screen's own group on the victory screen too.
	menu.gameOverPanel = root.GetComponent<platform::CanvasGroup>();
	GameFinishedScreens::Widgets.Bind(menu, root);
	// The title is written once, in the language current at building.
	if(auto *title = parts.title.Get())
		title->text = texts.Get(victory ? "end.title.victory" : "end.title.defeat", TranslationManager::GameLanguage());
	menu.texts = texts;
	menu.menuScene = settings.menuScene;
	menu.firstDay = settings.firstDay;
	menu.resetSaveData = settings.resetSaveData;
	// Timings the layout does not set keep the menu's defaults.
	for(auto [name, field] : {std::pair{"panelFadeTime", &menu.panelFadeTime},
			std::pair{"buttonFadeTime", &menu.buttonFadeTime}, std::pair{"buttonAppearTime", &menu.buttonAppearTime},
			std::pair{"buttonPunchDuration", &menu.buttonPunchDuration},
			std::pair{"buttonPunchInterval", &menu.buttonPunchInterval},
			std::pair{"buttonElasticity", &menu.buttonElasticity},
			std::pair{"buttonScaleMultiplier", &menu.buttonScaleMultiplier}})
		if(auto value = layout.Setting(name))
			*field = *value;
	// Kept out of the list above because the field is an integer; a fraction is cut off, so 7.9
	// becomes 7.
	if(auto vibrato = layout.Setting("buttonVibrato"))
		menu.buttonVibrato = static_cast<std::int32_t>(*vibrato);
	return menu;
}

} // namespace

void GameFinishedScreens::Build(platform::Engine &engine, platform::GameObject &canvas,
	const GameContent &content, GameManager &game, const Settings &settings)
{
	// A copy, because the content is const and its layout must stay as loaded while the alpha is
	// changed for these two screens.
	UiLayout layout = content.Layout("game-finished.json");
	// Hidden at first whatever the layout says: the screen fades itself in.
	layout.root.groupAlpha = 0.0f;
	game.GameWonPanel = &BuildScreen(engine, canvas, layout, content.texts, true, settings);
	game.GameOverPanel = &BuildScreen(engine, canvas, layout, content.texts, false, settings);
}
