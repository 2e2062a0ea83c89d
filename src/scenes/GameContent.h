#pragma once

#include "audio/AudioPlayer.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "i18n/TextCatalog.h"
#include "scenes/BattleWindowDesign.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/HistoryMoments.h"
#include "scenes/PauseMenuDesign.h"
#include "scenes/RealmDesign.h"
#include "scenes/SectionsDesign.h"
#include "scenes/SendTroopsDesign.h"
#include "scenes/TroopsDesign.h"
#include "scenes/TutorialDesign.h"
#include "ui/UiLayout.h"

#include "platform/audio/AudioProject.h"
#include "platform/design/DesignReport.h"

#include <filesystem>
#include <map>
#include <vector>

// Every design file of content/, read once and in two phases: each file is
// parsed into its typed design (unknown keys, wrong kinds and values out of
// range reported with their key path, the default kept), then every name is
// looked up among everything loaded (pictures in assets/, texts of texts/ in
// both languages, audio events and their sounds, the widgets a screen's
// builder binds, the properties of the realm). Scenes are built from this,
// never from the files.
struct GameContent {
	// Where the content was read from.
	std::filesystem::path folder;
	GameSceneSettings scene;
	RealmDesign realm;
	TroopsDesign troops;
	SectionsDesign sections;
	SendTroopsDesign sendTroops;
	BattleWindowDesign battleWindow;
	UiLayout topBar;
	UiLayout propertyWindow;
	TutorialDesign tutorial;
	PauseMenuDesign pauseMenu;
	// Every other layout of ui/, by file name.
	std::map<std::string, UiLayout> layouts;
	// The layout of that file of ui/; an empty one (which builds only its
	// root) when there is none, as the report says.
	const UiLayout &Layout(const std::string &file) const;
	std::vector<SOMoment> history;
	TextCatalog texts;
	KEventManager::Catalogue events;
	KHappeningManager::Catalogue happenings;
	std::vector<AudioPlayer::Audio> audios;
	platform::AudioProject audioProject;

	// Every problem of both phases, in the order found.
	platform::DesignReport report;

	static GameContent Load(const std::filesystem::path &contentFolder, const std::filesystem::path &assetsFolder);
	// The shipped content's assets folder: assets/ beside content/.
	static std::filesystem::path AssetsBeside(const std::filesystem::path &contentFolder);
};
