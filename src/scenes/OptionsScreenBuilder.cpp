#include "scenes/OptionsScreenBuilder.h"

#include "audio/VolumeSlider.h"
#include "ui/MuteIcon.h"
#include "i18n/ToggleLanguage.h"
#include "ui/LayoutFold.h"
#include "ui/URLOpener.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

template <class Widget>
Widget *Named(platform::GameObject &root, const std::string &name)
{
	auto *widget = UiLayout::FindWidget<Widget>(root, name);
	if(!widget)
		platform::Log::Warning(std::string(OptionsScreenBuilder::Layout) + ": there is no fitting widget named '" + name
			+ "'; the options screen goes without it.");
	return widget;
}

// One volume row: "<prefix>Slider" with its "<prefix>Fill" and
// "<prefix>Handle", and the "<prefix>Mute" button.
void BuildVolume(platform::GameObject &root, const std::string &prefix, VolumeSlider::kind control)
{
	auto *track = UiLayout::Find(root, prefix + "Slider");
	if(!track) {
		Named<platform::RectTransform>(root, prefix + "Slider");
		return;
	}
	auto &slider = track->AddComponent<platform::Slider>();
	slider.fill = Named<platform::Image>(root, prefix + "Fill");
	slider.handle = Named<platform::RectTransform>(root, prefix + "Handle");
	auto &volume = track->AddComponent<VolumeSlider>();
	volume.slider = &slider;
	volume.control = control;
	if(auto *mute = Named<platform::Button>(root, prefix + "Mute")) {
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
		withoutLanguage = shipped;
		LayoutFold::Remove(withoutLanguage, "languageRow");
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
	screen.group->alpha = 0;
	screen.group->interactable = false;
	screen.group->blocksRaycasts = false;

	screen.menu = &root.AddComponent<OptionsMenu>();
	screen.menu->scene = scene;
	screen.player = &root.AddComponent<platform::AnimationPlayer>();
	// The sheet is the unrolled part of the parchment: what lies outside it is rolled up.
	if(auto *sheet = UiLayout::Find(root, "sheet"))
		sheet->AddComponent<platform::RectMask>();
	layout.clips.AddTo(*screen.player, root);
	screen.player->BindAction<&OptionsMenu::GoBack>("GoBack", screen.menu);

	BuildVolume(root, "sfx", VolumeSlider::kind::SFX);
	BuildVolume(root, "gameplayMusic", VolumeSlider::kind::GameplayMusic);
	BuildVolume(root, "menuMusic", VolumeSlider::kind::MenuMusic);
	screen.backButton = Named<platform::Button>(root, "backButton");

	auto &opener = root.AddComponent<URLOpener>();
	if(auto *privacy = Named<platform::Button>(root, "privacyButton"))
		privacy->onClick.Subscribe<&URLOpener::OpenPrivacyPolicy>(&opener);

	if(scene == OptionsMenu::state::gameplay)
		return screen;
	if(auto *button = UiLayout::Find(root, "languageToggle")) {
		auto &toggle = button->AddComponent<platform::Toggle>();
		auto &look = button->AddComponent<ToggleLanguage>();
		look.background = Named<platform::Image>(root, "languageBackground");
		look.checkmark = Named<platform::Image>(root, "languageCheckmark");
		// The layout draws the switch as it looks in Portuguese, the language
		// a run starts in: the checkmark's picture is Portuguese's, the
		// background's English's.
		if(look.checkmark) {
			toggle.checkmark = &look.checkmark->gameObject();
			look.portuguese = look.checkmark->picture;
		}
		if(look.background)
			look.english = look.background->picture;
		screen.language = &toggle;
	}
	else
		Named<platform::Toggle>(root, "languageToggle");
	return screen;
}
