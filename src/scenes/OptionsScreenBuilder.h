#pragma once

#include "audio/VolumeSlider.h"
#include "scenes/GameContent.h"
#include "ui/OptionsMenu.h"
#include "ui/URLOpener.h"
#include "ui/WidgetTable.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <utility>

// Builds the options screen (content/ui/options.json) under a parent: the
// scroll with the layout's clips "MenuOpções_OpenScroll" and
// "MenuOpções_CloseScroll" as states of the screen's animation player (the
// close state's action "GoBack" calls OptionsMenu's GoBack), the three volume sliders with their mute buttons, the language
// switch and the privacy policy. The screen starts hidden. The caller binds
// the back button (to the closing animation) and, in the main menu, the
// language switch; the game scene's screen has no language row (the rows
// below close up and the scroll is shorter), since the game's own texts
// follow a switch only when a scene starts.
//
// Its widgets are those of Widgets, of VolumeWidgets for each of Volumes and
// of PrivacyWidgets, which the content check walks too.
class OptionsScreenBuilder {
public:
	static constexpr const char *Layout = "options.json";
	static constexpr const char *LanguageRow = "languageRow";
	struct Parts {
		platform::Ref<platform::GameObject> sheet;
		platform::Ref<platform::Button> backButton;
		platform::Ref<platform::GameObject> languageToggle;
		platform::Ref<platform::Image> languageBackground, languageCheckmark;
	};
	static const WidgetTable<Parts> Widgets;
	// The privacy policy's button, here and in the main menu.
	static const WidgetTable<URLOpener> PrivacyWidgets;
	// A volume row: "<prefix>Slider" with its "<prefix>Fill" and
	// "<prefix>Handle", and the "<prefix>Mute" button.
	struct Volume {
		platform::Ref<platform::GameObject> track;
		platform::Ref<platform::Image> fill;
		platform::Ref<platform::RectTransform> handle;
		platform::Ref<platform::Button> mute;
	};
	static constexpr std::pair<const char *, VolumeSlider::kind> Volumes[] = {{"sfx", VolumeSlider::kind::SFX},
		{"gameplayMusic", VolumeSlider::kind::GameplayMusic}, {"menuMusic", VolumeSlider::kind::MenuMusic}};
	static WidgetTable<Volume> VolumeWidgets(const std::string &prefix);
	static constexpr const char *OpenState = "MenuOpções_OpenScroll";
	static constexpr const char *CloseState = "MenuOpções_CloseScroll";

	struct Screen {
		OptionsMenu *menu = nullptr;
		platform::CanvasGroup *group = nullptr;
		platform::AnimationPlayer *player = nullptr;
		platform::Button *backButton = nullptr;
		platform::Toggle *language = nullptr; // none in the game scene
	};

	static Screen Build(platform::GameObject &parent, const GameContent &content, OptionsMenu::state scene);
};
