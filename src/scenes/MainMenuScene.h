#pragma once

#include "scenes/GameContent.h"
#include "ui/MainMenu.h"
#include "ui/WidgetTable.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// Builds the main menu, the first scene of the scene list.
//
// The menu's widgets are those of MenuWidgets, MenuPartWidgets and the
// options' PrivacyWidgets (ui/main-menu.json), the credits' those of
// CreditsWidgets and CreditsPartWidgets (ui/credits.json), the loading
// screen's those of LoadingWidgets (ui/loading.json); the content check
// walks the same tables.
class MainMenuScene {
public:
	static constexpr const char *Name = "MainMenu";
	static constexpr const char *MenuFile = "main-menu.json";
	static constexpr const char *CreditsFile = "credits.json";
	static constexpr const char *LoadingFile = "loading.json";

	struct MenuParts {
		platform::Ref<platform::GameObject> titleGroup;
		platform::Ref<platform::Button> continueButton;
	};
	struct CreditsParts {
		platform::Ref<platform::GameObject> sheet, viewport;
		platform::Ref<platform::RectTransform> content;
	};
	struct LoadingParts {
		platform::Ref<platform::GameObject> emblem;
	};
	static const WidgetTable<MainMenu> MenuWidgets;
	static const WidgetTable<MenuParts> MenuPartWidgets;
	static const WidgetTable<MainMenu> CreditsWidgets;
	static const WidgetTable<CreditsParts> CreditsPartWidgets;
	static const WidgetTable<LoadingParts> LoadingWidgets;


	static void Build(platform::Engine &engine, const GameContent &content);
};
