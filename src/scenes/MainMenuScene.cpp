/*
 * Assembles the main menu's object tree from layouts and wires its buttons to one MainMenu
 * component. The areas are separate canvases stacked by sorting order: backdrop 0, menu 10,
 * transition 50, question 60, loading 100. The options and credits screens hang under the menu's
 * root instead, so they share its canvas, and their groups are handed to MainMenu beside the
 * title's. Widgets are looked up by name among built objects, so a table is bound only after the
 * layout it refers to has been built, and parts that may be absent are tested before use.
 */
#include "scenes/MainMenuScene.h"

#include "audio/MenuMusicManager.h"
#include "i18n/TranslatedTextBehaviour.h"
#include "save/SaveSystem.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "scenes/OptionsScreenBuilder.h"
#include "scenes/SceneAudio.h"
#include "ui/CreditsMenu.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenu.h"
#include "ui/ScreenResolutionManager.h"
#include "ui/URLOpener.h"
#include "ui/UiStates.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

using enum WidgetNeed;

// These rows only subscribe a tap. Continue's button is in MenuPartWidgets instead, since Build
// needs the button itself to disable it when there is no save.
const WidgetTable<MainMenu> MainMenuScene::MenuWidgets = {
	{"newGameButton", OnTap<&MainMenu::NewGame>, Required},
	{"optionsButton", OnTap<&MainMenu::Options>, Required},
	{"creditsButton", OnTap<&MainMenu::Credits>, Required},
};

const WidgetTable<MainMenuScene::MenuParts> MainMenuScene::MenuPartWidgets = {
	{"titleGroup", &MenuParts::titleGroup, Required},
	{"continueButton", &MenuParts::continueButton, Required},
};

// The options screen has a "backButton" too; the names do not clash because each table is bound
// from its own screen's root.
const WidgetTable<MainMenu> MainMenuScene::CreditsWidgets = {
	{"backButton", OnTap<&MainMenu::CloseCreditsAnimation>, Required},
};

const WidgetTable<MainMenuScene::CreditsParts> MainMenuScene::CreditsPartWidgets = {
	{"sheet", &CreditsParts::sheet, Required},
	{"creditsViewport", &CreditsParts::viewport, Required},
	{"creditsContent", &CreditsParts::content, Required},
};

const WidgetTable<MainMenuScene::LoadingParts> MainMenuScene::LoadingWidgets = {
	{"emblem", &LoadingParts::emblem, Required},
};

namespace {

// A file that is not among the loaded layouts gives a static empty layout, so callers can build
// from the result without a test. The reference otherwise points into `content` and must not
// outlive it.
const UiLayout &LayoutOf(const GameContent &content, const std::string &file)
{
	static const UiLayout none;
	auto found = content.layouts.find(file);
	return found != content.layouts.end() ? found->second : none;
}

// A root object with its own canvas, filled by a layout.
platform::GameObject &CanvasFrom(platform::Engine &engine, const char *name, int sortingOrder, bool keepToSafeArea,
	const UiLayout &layout, const TextCatalog &texts)
{
	auto &object = engine.CreateObject(name);
	auto &canvas = object.AddComponent<platform::Canvas>();
	canvas.sortingOrder = sortingOrder;
	canvas.keepToSafeArea = keepToSafeArea;
	// The layout fills a child, not the canvas object itself. It is the canvas's first child,
	// which Build relies on when it takes Children().front(); an unnamed layout root gets the
	// canvas's name.
	auto &content = engine.CreateObject(layout.root.name.empty() ? name : layout.root.name, &object);
	layout.Build(content, texts);
	// A layout that gives its root no rectangle covers the whole canvas.
	if(!content.GetComponent<platform::RectTransform>())
		content.AddComponent<platform::RectTransform>().Stretch();
	return object;
}

// Keeps the group the layout may already have made, with its settings, and adds one only where
// there is none.
platform::CanvasGroup &GroupOf(platform::GameObject &object)
{
	auto *group = object.GetComponent<platform::CanvasGroup>();
	return group ? *group : object.AddComponent<platform::CanvasGroup>();
}

// Returns the group MainMenu keeps in groups[2]; the object tree owns it. Closing takes two steps:
// the back button calls MainMenu::CloseCreditsAnimation, and the "GoBack" action of the screen's
// animation player calls CreditsMenu::GoBack, which has the menu through mainMenu.
platform::CanvasGroup *BuildCredits(platform::GameObject &parent, const GameContent &content, MainMenu &menu)
{
	const auto &layout = LayoutOf(content, MainMenuScene::CreditsFile);
	auto &root = parent.engine().CreateObject("CreditsScreen", &parent);
	layout.Build(root, content.texts);
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	auto &group = GroupOf(root);
	auto &credits = root.AddComponent<CreditsMenu>();
	credits.mainMenu = &menu;
	auto &player = root.AddComponent<platform::AnimationPlayer>();
	MainMenuScene::CreditsParts parts;
	MainMenuScene::CreditsPartWidgets.Bind(parts, root);
	if(auto *sheet = parts.sheet.Get())
		sheet->AddComponent<platform::RectMask>();
	layout.clips.AddTo(player, root);
	player.BindAction<&CreditsMenu::GoBack>("GoBack", &credits);
	MainMenuScene::CreditsWidgets.Bind(menu, root);

	// The rows are the layout's list; the viewport scrolls it.
	auto *viewport = parts.viewport.Get();
	auto *list = parts.content.Get();
	// Scrolling needs both parts: the mask cuts the list off at the viewport's edges while the
	// ScrollRect moves it.
	if(viewport && list) {
		viewport->AddComponent<platform::RectMask>();
		viewport->AddComponent<platform::ScrollRect>().content = list;
	}
	return &group;
}

} // namespace

void MainMenuScene::Build(platform::Engine &engine, const GameContent &content)
{
	AddSceneAudio(engine, content.audios);
	engine.CreateObject("MenuMusic").AddComponent<MenuMusicManager>();
	engine.CreateObject("ScreenResolutionManager").AddComponent<ScreenResolutionManager>();

	CanvasFrom(engine, "MenuBackdropCanvas", 0, false, LayoutOf(content, "menu-backdrop.json"), content.texts);

	auto &menuCanvas = CanvasFrom(engine, "MainMenuCanvas", 10, true, LayoutOf(content, MenuFile), content.texts);
	auto &root = *menuCanvas.Children().front();
	auto &menu = root.AddComponent<MainMenu>();
	MenuParts parts;
	MenuPartWidgets.Bind(parts, root);
	// The indices are fixed: 0 is the title, 1 the options, 2 the credits. Without a titleGroup in
	// the layout, groups[0] is left as MainMenu made it.
	if(auto *title = parts.titleGroup.Get())
		menu.groups[0] = &GroupOf(*title);

	// The menu state keeps the language row, which the game scene's screen drops. The builder
	// leaves mainMenu, the back button and the language switch to its caller, so they are
	// connected here.
	auto options = OptionsScreenBuilder::Build(root, content, OptionsMenu::state::menu);
	options.menu->mainMenu = &menu;
	menu.groups[1] = options.group;
	if(options.backButton)
		options.backButton->onClick.Subscribe<&MainMenu::CloseOptionsAnimation>(&menu);
	if(options.language)
		options.language->onValueChanged.Subscribe<&MainMenu::ChangeLanguage>(&menu);
	menu.groups[2] = BuildCredits(root, content, menu);

	if(auto *button = parts.continueButton.Get()) {
		button->onClick.Subscribe<&MainMenu::Continue>(&menu);
		// Without a saved game there is nothing to continue: the button says
		// so by its look, and Continue does nothing anyway.
		if(!SaveSystem::CheckSaveDataExistence()) {
			// Both lines are needed: interactable stops the taps, while the "disabled" state only
			// changes the look.
			button->interactable = false;
			UiStates::Show(button->gameObject(), "disabled");
		}
	}
	MenuWidgets.Bind(menu, root);
	OptionsScreenBuilder::PrivacyWidgets.Bind(root.AddComponent<URLOpener>(), root);

	auto &transition = CanvasFrom(engine, "TransitionCanvas", 50, false, LayoutOf(content, "menu-transition.json"),
		content.texts);
	menu.transitionPanel = &GroupOf(*transition.Children().front());

	const auto &loadingLayout = LayoutOf(content, LoadingFile);
	auto &loadingCanvas = CanvasFrom(engine, "LoadingCanvas", 100, false, loadingLayout, content.texts);
	auto &loading = loadingCanvas.AddComponent<LoadingPanel>();
	// The panel component sits on the canvas object, but the group it works with is on the
	// layout's root below it.
	loading.group = &GroupOf(*loadingCanvas.Children().front());
	menu.loadingPanel = &loading;
	LoadingParts loadingParts;
	LoadingWidgets.Bind(loadingParts, loadingCanvas);
	if(auto *emblem = loadingParts.emblem.Get()) {
		// The emblem breathes while the game loads, so the screen is seen to be alive.
		platform::AnimationClip breathe;
		breathe.loop = true;
		// Half a breath in seconds: 0.8 when the layout has no setting, and at least 0.1, so a
		// zero or negative setting cannot give a clip without length. With 0.8 the emblem grows
		// from 1 to 1.08 until 0.8 s and shrinks back until 1.6 s; ending at the starting scale
		// lets the loop repeat without a jump.
		float half = std::max(0.1f, loadingLayout.Setting("emblemPulseSeconds").value_or(0.8f));
		// The clip holds the emblem through a Ref and tests it on every call, since the function
		// is kept by the animation and not just used here.
		auto scale = [emblem = platform::Ref<platform::GameObject>(emblem)](float size) {
			if(emblem)
				emblem->transform.localScale = {size, size, 1};
		};
		breathe.Float(0, half, 1, 1.08f, platform::Ease::InOutSine, scale);
		breathe.Float(half, half, 1.08f, 1, platform::Ease::InOutSine, scale);
		auto &player = emblem->AddComponent<platform::AnimationPlayer>();
		player.AddState("Breathe", std::move(breathe));
		player.defaultState = "Breathe";
	}

	// New game's question over a saved game: over the menu and its fading
	// transition, under the loading screen that follows a yes.
	auto &questionCanvas = engine.CreateObject("ConfirmationCanvas");
	auto &questionSurface = questionCanvas.AddComponent<platform::Canvas>();
	questionSurface.sortingOrder = 60;
	questionSurface.keepToSafeArea = true;
	questionCanvas.AddComponent<platform::RectTransform>().Stretch();
	ConfirmationWindowBuilder::Build(questionCanvas, LayoutOf(content, ConfirmationWindowBuilder::File), content.texts);

	// Every fixed text of the menu follows a switch of language at once.
	for(auto *canvas : {&menuCanvas, &loadingCanvas, &questionCanvas})
		for(auto *text : canvas->GetComponentsInChildren<TranslatedTextBehaviour>(true))
			text->mainMenu = true;
}
