/*
 * Builds the banner object from its layout, then binds the ribbon, the labels and the flag, and
 * hands it the lead and the kingdoms' names from the texts. It is made fully transparent, and
 * showing it is left to the KingdomBanner component. BindFlag takes its table as a parameter, so
 * another layout with differently named flag widgets can use it too.
 */
#include "scenes/KingdomBannerBuilder.h"

#include "core/Kingdom.h"
#include "ui/KingdomFlag.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr const char *LeadKey = "banner.youAre";

} // namespace

using enum WidgetNeed;

const WidgetTable<KingdomBanner> KingdomBannerBuilder::Widgets = {
	{"band", &KingdomBanner::band, Required},
	{"lead", &KingdomBanner::leadLabel, Required},
	{"kingdomName", &KingdomBanner::nameLabel, Required},
};

const WidgetTable<KingdomFlag> KingdomBannerBuilder::FlagWidgets = Flag("flagCloth", "flagEmblem");

WidgetTable<KingdomFlag> KingdomBannerBuilder::Flag(const char *cloth, const char *emblem)
{
	return {{cloth, &KingdomFlag::cloth, Required}, {emblem, &KingdomFlag::emblem, Required}};
}

// Build reads these same keys; one added there belongs here too, or the content check will not
// know of it.
std::vector<std::string> KingdomBannerBuilder::TextKeys()
{
	std::vector<std::string> keys = KingdomNames::Keys();
	keys.push_back(LeadKey);
	return keys;
}

void KingdomBannerBuilder::BindFlag(platform::GameObject &root, const WidgetTable<KingdomFlag> &widgets)
{
	// The first row names the object that carries the KingdomFlag, so a table must list the cloth
	// before the emblem, as Flag does.
	auto *cloth = UiLayout::FindWidget<platform::Image>(root, widgets.Rows().front().name);
	if(!cloth)
		return;
	widgets.Bind(cloth->gameObject().AddComponent<KingdomFlag>(), root);
}

KingdomBanner &KingdomBannerBuilder::Build(platform::GameObject &canvas, const UiLayout &layout, const TextCatalog &texts)
{
	auto &root = canvas.engine().CreateObject(layout.root.name.empty() ? "KingdomBanner" : layout.root.name, &canvas);
	layout.Build(root, texts);
	auto &banner = root.AddComponent<KingdomBanner>();
	if(auto seconds = layout.Setting("seconds"))
		banner.seconds = *seconds;
	if(auto fade = layout.Setting("fadeDuration"))
		banner.fadeDuration = *fade;
	// A group the layout already made is used again, and one is added only when the root has none.
	banner.group = root.GetComponent<platform::CanvasGroup>();
	if(!banner.group)
		banner.group = &root.AddComponent<platform::CanvasGroup>();
	// Only words over the map: a finger goes through to what lies below.
	banner.group->alpha = 0;
	banner.group->interactable = false;
	banner.group->blocksRaycasts = false;
	Widgets.Bind(banner, root);
	if(const auto *lead = texts.Find(LeadKey))
		banner.lead = *lead;
	banner.names = KingdomNames::From(texts);
	BindFlag(root, FlagWidgets);
	return banner;
}
