#pragma once

#include "events/GameFinishedMenu.h"
#include "scenes/GameContent.h"
#include "ui/WidgetTable.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <functional>
#include <string>

class GameManager;

// Builds the two end-of-game screens over the game screen, from the loaded
// layout content/ui/game-finished.json and the texts, and
// hands them to the GameManager as its victory and defeat screens. Each
// screen's widgets are those of Widgets and PartWidgets (its title, and the
// other screen's banner it hides), which the content check walks too.
class GameFinishedScreens {
public:
	struct Parts {
		platform::Ref<platform::Text> title;
		platform::Ref<platform::GameObject> victoryBanner, defeatBanner;
	};
	static const WidgetTable<GameFinishedMenu> Widgets;
	static const WidgetTable<Parts> PartWidgets;

	struct Settings {
		// The scene the screens' button opens.
		std::string menuScene;
		// The day a new game starts on.
		int firstDay = 1;
		// Deletes the save file; none deletes nothing.
		std::function<void()> resetSaveData;
	};

	static void Build(platform::Engine &engine, platform::GameObject &canvas,
		const GameContent &content, GameManager &game, const Settings &settings);
};
