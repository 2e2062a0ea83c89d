#include "ui/SectionManager.h"

#include "ui/MapPanel.h"
#include "ui/SoldierPanel.h"
#include "ui/SwipeInput.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "camera/MapCover.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

void SectionManager::Start()
{
	PrepareAll();
	if(auto *current = SectionAt(currentSection))
		current->show(+1, 0);
}

void SectionManager::Update()
{
	if(engine().Input().GetMouseButtonDown(0))
		StartSequence(SwipeInput());
}

void SectionManager::SelectSection(std::int32_t i)
{
	if(i == currentSection)
		return;
	Section *next = SectionAt(i);
	if(!next) {
		platform::Log::Warning("SectionManager has no section " + std::to_string(i) + ".");
		return;
	}
	AudioPlayer::Instance().Play("change section");

	std::int32_t old = currentSection;
	Section *leaving = SectionAt(old);
	if(leaving) {
		leaving->hide(i > old ? -1 : +1, Section::SlideTime);
		leaving->UnprepareContent();
	}
	currentSection = i;
	next->show(i > old ? +1 : -1, Section::SlideTime);
	next->PrepareContent();
}

void SectionManager::PrepareAll()
{
	for(const auto &section : sections)
		if(section)
			section->hide(+1, 0);
}

// Each point is converted with the camera as it is when the point is taken,
// so a map that panned under the finger changes the measured travel. A press
// that lasted through a camera flight or zoom measures the flight rather than
// the finger, and one made while another finger was down is part of a pinch:
// neither is a swipe.
platform::Sequence SectionManager::SwipeInput()
{
	auto &input = engine().Input();
	auto *camera = platform::Camera::Main();
	if(!camera)
		co_return;
	auto disturbed = [&input] {
		auto *movement = CameraMovement::OnMainCamera();
		return input.TouchCount() > 1 || (movement && movement->Flying());
	};
	platform::Vector2 start = camera->ScreenToWorldPoint(input.MousePosition());
	float held = 0;
	bool spoilt = false;
	// The check comes first in the frame of the press, so that frame counts.
	while(input.GetMouseButton(0)) {
		spoilt = spoilt || disturbed();
		held += engine().DeltaTime();
		co_await platform::WaitForNextFrame();
	}
	camera = platform::Camera::Main();
	if(!camera || spoilt || disturbed())
		co_return;
	platform::Vector2 travel = camera->ScreenToWorldPoint(input.MousePosition()) - start;
	std::int32_t step = ::SwipeInput::Step(travel, held, mouseMinOffset, timeMin);
	if(step == 0 || sections.empty())
		co_return;
	std::int32_t last = static_cast<std::int32_t>(sections.size()) - 1;
	SelectSection(std::clamp(currentSection + step, 0, last));
}

std::optional<std::int32_t> SectionManager::IndexOf(const Section &section) const
{
	for(std::size_t i = 0; i < sections.size(); ++i)
		if(sections[i].Get() == &section)
			return static_cast<std::int32_t>(i);
	return std::nullopt;
}

Section *SectionManager::SectionAt(std::int32_t i) const
{
	if(i < 0 || static_cast<std::size_t>(i) >= sections.size())
		return nullptr;
	return sections[static_cast<std::size_t>(i)].Get();
}

namespace {

nlohmann::json ReadDesign(const std::filesystem::path &file)
{
	std::ifstream in(file);
	if(!in) {
		platform::Log::Warning("Sections: " + file.string() + " not found; using the built-in design.");
		return nlohmann::json::object();
	}
	auto data = nlohmann::json::parse(in, nullptr, false);
	if(data.is_discarded() || !data.is_object()) {
		platform::Log::Error("Sections: " + file.string() + " is not a JSON object; using the built-in design.");
		return nlohmann::json::object();
	}
	return data;
}

template <class T>
T Value(const nlohmann::json &data, const std::string &key, T fallback)
{
	auto found = data.find(key);
	if(found == data.end())
		return fallback;
	try {
		return found->get<T>();
	} catch(const nlohmann::json::exception &) {
		platform::Log::Warning("Sections: sections.json: '" + key + "' has the wrong type; using the default.");
		return fallback;
	}
}

platform::Color ColourValue(const nlohmann::json &data, const std::string &key, platform::Color fallback)
{
	auto values = Value<std::vector<float>>(data, key, {fallback.r, fallback.g, fallback.b, fallback.a});
	if(values.size() != 4) {
		platform::Log::Warning("Sections: sections.json: '" + key + "' should be four numbers; using the default.");
		return fallback;
	}
	return {values[0], values[1], values[2], values[3]};
}

platform::Image &AddPicture(platform::GameObject &object, const std::string &picture)
{
	auto &image = object.AddComponent<platform::Image>();
	image.picture = picture;
	return image;
}

} // namespace

SectionManager &SectionManager::Build(platform::GameObject &canvasHUD, const std::filesystem::path &contentFolder,
	platform::GameObject *canvasBattle, platform::GameObject *editButtons, const ListMaker &makeList)
{
	auto &engine = canvasHUD.engine();
	auto data = ReadDesign(contentFolder / "ui" / "sections.json");
	const float top = Value<float>(data, "top", 170);
	const float tabHeight = Value<float>(data, "tabHeight", 120);
	const std::string tabOn = Value<std::string>(data, "tabOn", "ui/sections/tab-on.svg");
	const std::string tabOff = Value<std::string>(data, "tabOff", "ui/sections/tab-off.svg");
	const std::string page = Value<std::string>(data, "page", "ui/sections/page.svg");
	auto kinds = data.contains("sections") && data["sections"].is_array() ? data["sections"] : nlohmann::json::array();
	if(kinds.empty())
		for(const char *kind : {"property", "map", "event", "history", "soldier"})
			kinds.push_back({{"kind", kind}});

	// The strip is a page wide and as tall as the screen, in its middle: a
	// wider screen shows the map on either side of the pages.
	auto &strip = engine.CreateObject("Sections", &canvasHUD);
	auto &stripRect = strip.AddComponent<platform::RectTransform>();
	stripRect.Stretch();
	stripRect.anchorMin.x = stripRect.anchorMax.x = 0.5f;
	stripRect.sizeDelta.x = 720;
	auto &manager = strip.AddComponent<SectionManager>();
	manager.currentSection = Value<std::int32_t>(data, "currentSection", 1);
	manager.mouseMinOffset = Value<float>(data, "mouseMinOffset", 1);
	manager.timeMin = Value<float>(data, "timeMin", 0.25f);

	auto &tabBar = engine.CreateObject("Tabs", &canvasHUD);
	tabBar.AddComponent<MapCover>();
	tabBar.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -tabHeight / 2}, {720, tabHeight});
	AddPicture(tabBar, Value<std::string>(data, "tabBar", "ui/sections/tab-bar.svg"));
	const float tabWidth = 720.0f / static_cast<float>(kinds.size());

	for(std::size_t i = 0; i < kinds.size(); ++i) {
		const auto &entry = kinds[i];
		const std::string kind = Value<std::string>(entry, "kind", "map");
		auto &object = engine.CreateObject(Value<std::string>(entry, "name", kind + " section"), &strip);
		// Anchored at the left edge with the pivot on the right, so the shown
		// section's anchored x is the canvas width, its nativePos.
		auto &rect = object.AddComponent<platform::RectTransform>();
		rect.anchorMin = {0, 0};
		rect.anchorMax = {0, 1};
		rect.pivot = {1, 0.5f};
		rect.sizeDelta = {720, -(top + tabHeight)};
		rect.anchoredPosition = {720, (top - tabHeight) / 2};

		Section *section = nullptr;
		if(kind == "map")
			section = &object.AddComponent<MapPanel>();
		else if(kind == "soldier") {
			auto &soldiers = object.AddComponent<SoldierPanel>();
			auto &bar = engine.CreateObject("Edit bar", &object);
			bar.AddComponent<MapCover>();
			bar.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -70}, {720, 140});
			AddPicture(bar, Value<std::string>(entry, "bar", "ui/sections/soldier-bar.svg"));
			auto &switchObject = engine.CreateObject("Edit switch", &bar);
			switchObject.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 4}, {240, 96});
			soldiers.toggle = &AddPicture(switchObject, Value<std::string>(entry, "switch", "ui/sections/switch.svg"));
			switchObject.AddComponent<platform::Button>().onClick.Subscribe<&SoldierPanel::ToggleEditButtons>(&soldiers);
			auto &icon = engine.CreateObject("Icon", &switchObject);
			icon.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {76, 76});
			auto &iconImage = AddPicture(icon, Value<std::string>(entry, "switchIcon", "ui/sections/switch-icon.svg"));
			iconImage.preserveAspect = true;
			iconImage.raycastTarget = false;
			soldiers.editButtonsFadeTime = Value<float>(entry, "editButtonsFadeTime", 0.3f);
			soldiers.editEnabledColor = ColourValue(entry, "editEnabledColor", soldiers.editEnabledColor);
			soldiers.editDisabledColor = ColourValue(entry, "editDisabledColor", soldiers.editDisabledColor);
			soldiers.CanvasBattle = canvasBattle;
			if(editButtons) {
				auto *group = editButtons->GetComponent<platform::CanvasGroup>();
				soldiers.editButtonsGroup = group ? group : &editButtons->AddComponent<platform::CanvasGroup>();
			}
			section = &soldiers;
		}
		else {
			// The event, history and property lists fill these pages.
			AddPicture(object, Value<std::string>(entry, "page", page));
			section = makeList ? makeList(object, kind) : nullptr;
			if(!section)
				section = &object.AddComponent<Section>();
		}
		if(i == static_cast<std::size_t>(SoldierSection) && kind != "soldier")
			platform::Log::Warning("Sections: the section at index 4 must be the soldier panel; a tap on a "
				"property looks for it there.");

		auto &tab = engine.CreateObject("Tab " + kind, &tabBar);
		tab.AddComponent<platform::RectTransform>().Place({0, 0.5f},
			{tabWidth * (static_cast<float>(i) + 0.5f), 0}, {tabWidth - 6, tabHeight - 10});
		AddPicture(tab, tabOff);
		auto &switcher = tab.AddComponent<PanelSwitcher>();
		switcher.enabledSprite = tabOn;
		switcher.disabledSprite = tabOff;
		tab.AddComponent<platform::Button>().onClick.Subscribe<&Section::SelectThis>(section);
		auto &icon = engine.CreateObject("Icon", &tab);
		icon.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {72, 72});
		auto &iconImage = AddPicture(icon, Value<std::string>(entry, "icon", "ui/sections/icon-" + kind + ".svg"));
		iconImage.preserveAspect = true;
		iconImage.raycastTarget = false;

		section->panelSwitcher = &switcher;
		manager.sections.push_back(section);
	}
	return manager;
}
