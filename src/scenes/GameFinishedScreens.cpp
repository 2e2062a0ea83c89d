/*
 * Builds the victory and the defeat screen from one layout and hands both to the GameManager.
 * Build takes its own copy of the layout, makes it transparent and runs BuildScreen twice.
 * BuildScreen first raises the widgets, then adds the GameFinishedMenu and fills its fields from
 * them, from the settings and from the layout's numbers.
 */
#include "scenes/GameFinishedScreens.h"

#include "core/GameManager.h"
#include "events/GameFinishedMenu.h"
#include "i18n/TranslationManager.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

// Callers must take null: the title is tested before use, while the menu's fields receive the null
// as it is.
template <class Widget>
Widget *Named(platform::GameObject &root, const char *name)
{
	auto *widget = UiLayout::FindWidget<Widget>(root, name);
	if(!widget)
		platform::Log::Warning(std::string("game-finished.json: there is no fitting widget named '") + name
			+ "'; the end screen goes without it.");
	return widget;
}

GameFinishedMenu &BuildScreen(platform::Engine &engine, platform::GameObject &canvas, const UiLayout &layout,
	const TextCatalog &texts, bool victory, const GameFinishedScreens::Settings &settings)
{
	auto &root = engine.CreateObject(victory ? "GameWonPanel" : "GameOverPanel", &canvas);
	layout.Build(root, texts);
	// The layout may have put these components on its root already, so they are added only where
	// it did not, and before the menu is given the CanvasGroup.
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	if(!root.GetComponent<platform::CanvasGroup>())
		root.AddComponent<platform::CanvasGroup>();
	// One layout serves both outcomes, so the victory screen switches off the defeat banner and
	// the other way round.
	if(auto *other = UiLayout::Find(root, victory ? "defeatBanner" : "victoryBanner"))
		other->SetActive(false);

	auto &menu = root.AddComponent<GameFinishedMenu>();
	menu.gameOverPanel = root.GetComponent<platform::CanvasGroup>();
	menu.backToMenuButton = Named<platform::Button>(root, "backToMenuButton");
	menu.reason = Named<platform::Text>(root, "reason");
	menu.figures = Named<platform::Text>(root, "figures");
	if(auto *title = Named<platform::Text>(root, "title"))
		title->text = texts.Get(victory ? "end.title.victory" : "end.title.defeat", TranslationManager::GameLanguage());
	menu.texts = texts;
	menu.menuScene = settings.menuScene;
	menu.firstDay = settings.firstDay;
	menu.resetSaveData = settings.resetSaveData;
	// A number the layout does not set leaves the component's own default in place.
	for(auto [name, field] : {std::pair{"panelFadeTime", &menu.panelFadeTime},
			std::pair{"buttonFadeTime", &menu.buttonFadeTime}, std::pair{"buttonAppearTime", &menu.buttonAppearTime},
			std::pair{"buttonPunchDuration", &menu.buttonPunchDuration},
			std::pair{"buttonPunchInterval", &menu.buttonPunchInterval},
			std::pair{"buttonElasticity", &menu.buttonElasticity},
			std::pair{"buttonScaleMultiplier", &menu.buttonScaleMultiplier}})
		if(auto value = layout.Setting(name))
			*field = *value;
	// Read apart from the list because its field is an integer; the cast drops the fraction, so
	// 7.9 becomes 7.
	if(auto vibrato = layout.Setting("buttonVibrato"))
		menu.buttonVibrato = static_cast<std::int32_t>(*vibrato);
	return menu;
}

} // namespace

void GameFinishedScreens::Build(platform::Engine &engine, platform::GameObject &canvas,
	const GameContent &content, GameManager &game, const Settings &settings)
{
	UiLayout layout = content.Layout("game-finished.json");
	// Hidden at first whatever the layout says: the screen fades itself in.
	layout.root.groupAlpha = 0.0f;
	game.GameWonPanel = &BuildScreen(engine, canvas, layout, content.texts, true, settings);
	game.GameOverPanel = &BuildScreen(engine, canvas, layout, content.texts, false, settings);
}
