/*
 * Builds the options screen for both the main menu and the game scene, which differ in the
 * language row. The layout is built first, then its widgets are bound by name and given their
 * behaviour: the sheet's mask, the animation states, a slider and mute button per volume, the
 * privacy button and, in the menu only, the language switch. The returned Screen holds plain
 * pointers to components the object tree owns, and the caller finishes the wiring with them.
 */
#include "scenes/OptionsScreenBuilder.h"

#include "audio/VolumeSlider.h"
#include "ui/MuteIcon.h"
#include "i18n/ToggleLanguage.h"
#include "ui/LayoutFold.h"
#include "ui/URLOpener.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

using enum WidgetNeed;

// The language row is listed by kind alone, with no field to fill: Build uses its name only to
// remove it from the game scene's layout.
const WidgetTable<OptionsScreenBuilder::Parts> OptionsScreenBuilder::Widgets = {
	{"sheet", &Parts::sheet, Required},
	{"backButton", &Parts::backButton, Required},
	{LanguageRow, WidgetKind::Object, Required},
	{"languageToggle", &Parts::languageToggle, Required},
	{"languageBackground", &Parts::languageBackground, Required},
	{"languageCheckmark", &Parts::languageCheckmark, Required},
};

const WidgetTable<URLOpener> OptionsScreenBuilder::PrivacyWidgets = {
	{"privacyButton", OnTap<&URLOpener::OpenPrivacyPolicy>, Required},
};

// Makes the names from the prefix: "sfx" gives "sfxSlider", "sfxFill", "sfxHandle" and "sfxMute".
// A new entry in Volumes therefore needs four widgets so named in the layout.
WidgetTable<OptionsScreenBuilder::Volume> OptionsScreenBuilder::VolumeWidgets(const std::string &prefix)
{
	return WidgetTable<Volume>(std::vector<WidgetTable<Volume>::Row>{
		{prefix + "Slider", &Volume::track, Required},
		{prefix + "Fill", &Volume::fill, Required},
		{prefix + "Handle", &Volume::handle, Required},
		{prefix + "Mute", &Volume::mute, Required},
	});
}

namespace {

// One volume row: its track with the fill and the handle, and its mute button.
void BuildVolume(platform::GameObject &root, const std::string &prefix, VolumeSlider::kind control)
{
	OptionsScreenBuilder::Volume parts;
	OptionsScreenBuilder::VolumeWidgets(prefix).Bind(parts, root);
	auto *track = parts.track.Get();
	// The track carries both the slider and the volume control, so without it the whole row is
	// skipped and its mute button stays unconnected.
	if(!track)
		return;
	auto &slider = track->AddComponent<platform::Slider>();
	slider.fill = parts.fill;
	slider.handle = parts.handle;
	auto &volume = track->AddComponent<VolumeSlider>();
	// VolumeSlider and MuteIcon share this one Slider, so the mute button's icon and the volume
	// control look at the same value.
	volume.slider = &slider;
	volume.control = control;
	if(auto *mute = parts.mute.Get()) {
		mute->onClick.Subscribe<&VolumeSlider::OnButtonClick>(&volume);
		mute->gameObject().AddComponent<MuteIcon>().slider = &slider;
	}
}

} // namespace

OptionsScreenBuilder::Screen OptionsScreenBuilder::Build(platform::GameObject &parent, const GameContent &content,
	OptionsMenu::state scene)
{
	static const UiLayout none;
	auto found = content.layouts.find(Layout);
	const UiLayout &shipped = found != content.layouts.end() ? found->second : none;
	// The game scene's scroll goes without the language row, and is shorter
	// by as much rather than leaving a gap.
	UiLayout withoutLanguage;
	if(scene == OptionsMenu::state::gameplay) {
		// Works on a copy, because the loaded layout is shared and the main menu still needs its
		// language row.
		withoutLanguage = shipped;
		LayoutFold::Remove(withoutLanguage, LanguageRow);
	}
	const UiLayout &layout = scene == OptionsMenu::state::gameplay ? withoutLanguage : shipped;

	auto &root = parent.engine().CreateObject("OptionsScreen", &parent);
	layout.Build(root, content.texts);
	if(!root.GetComponent<platform::RectTransform>())
		root.AddComponent<platform::RectTransform>().Stretch();
	Screen screen;
	screen.group = root.GetComponent<platform::CanvasGroup>();
	if(!screen.group)
		screen.group = &root.AddComponent<platform::CanvasGroup>();
	// Hidden takes all three settings: alpha only makes the screen invisible, and the other two
	// keep it from reacting to touches or catching those meant for what lies beneath.
	screen.group->alpha = 0;
	screen.group->interactable = false;
	screen.group->blocksRaycasts = false;

	screen.menu = &root.AddComponent<OptionsMenu>();
	screen.menu->scene = scene;
	screen.player = &root.AddComponent<platform::AnimationPlayer>();
	Parts parts;
	Widgets.Bind(parts, root);
	// The sheet is the unrolled part of the parchment: what lies outside it is rolled up.
	if(auto *sheet = parts.sheet.Get())
		sheet->AddComponent<platform::RectMask>();
	layout.clips.AddTo(*screen.player, root);
	screen.player->BindAction<&OptionsMenu::GoBack>("GoBack", screen.menu);

	for(const auto &[prefix, control] : Volumes)
		BuildVolume(root, prefix, control);
	// Null when the layout has no such button, so callers test it before subscribing.
	screen.backButton = parts.backButton.Get();
	PrivacyWidgets.Bind(root.AddComponent<URLOpener>(), root);

	// Leaves screen.language null in the game scene, where the row was removed before the build.
	if(scene == OptionsMenu::state::gameplay)
		return screen;
	if(auto *button = parts.languageToggle.Get()) {
		auto &toggle = button->AddComponent<platform::Toggle>();
		auto &look = button->AddComponent<ToggleLanguage>();
		look.background = parts.languageBackground;
		look.checkmark = parts.languageCheckmark;
		// The layout draws the switch as it looks in Portuguese, the language
		// a run starts in: the checkmark's picture is Portuguese's, the
		// background's English's.
		if(look.checkmark) {
			// The pictures are read from the freshly built layout, before any switch can change
			// them; they are the only source of the two looks here.
			toggle.checkmark = &look.checkmark->gameObject();
			look.portuguese = look.checkmark->picture;
		}
		if(look.background)
			look.english = look.background->picture;
		screen.language = &toggle;
	}
	return screen;
}
