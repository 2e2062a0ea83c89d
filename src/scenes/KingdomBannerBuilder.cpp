#include "scenes/KingdomBannerBuilder.h"

#include "core/Kingdom.h"
#include "ui/KingdomFlag.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr const char *LeadKey = "banner.youAre";

} // namespace

std::vector<std::string> KingdomBannerBuilder::TextKeys()
{
	std::vector<std::string> keys = KingdomNames::Keys();
	keys.push_back(LeadKey);
	return keys;
}

void KingdomBannerBuilder::BindFlag(platform::GameObject &root, const char *cloth, const char *emblem)
{
	auto *clothImage = UiLayout::FindWidget<platform::Image>(root, cloth);
	if(!clothImage)
		return;
	auto &flag = clothImage->gameObject().AddComponent<KingdomFlag>();
	flag.cloth = clothImage;
	flag.emblem = UiLayout::FindWidget<platform::Image>(root, emblem);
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
	banner.group = root.GetComponent<platform::CanvasGroup>();
	if(!banner.group)
		banner.group = &root.AddComponent<platform::CanvasGroup>();
	// Only words over the map: a finger goes through to what lies below.
	banner.group->alpha = 0;
	banner.group->interactable = false;
	banner.group->blocksRaycasts = false;
	banner.leadLabel = UiLayout::FindWidget<platform::Text>(root, "lead");
	banner.nameLabel = UiLayout::FindWidget<platform::Text>(root, "kingdomName");
	banner.band = UiLayout::FindWidget<platform::Image>(root, "band");
	if(const auto *lead = texts.Find(LeadKey))
		banner.lead = *lead;
	banner.names = KingdomNames::From(texts);
	BindFlag(root, "flagCloth", "flagEmblem");
	return banner;
}
