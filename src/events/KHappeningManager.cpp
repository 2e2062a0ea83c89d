/*
 * Decides after the battles whether a happening comes up, and shows it. OnBattlesEnded leads to
 * one chance draw; then GenerateNewKHappening picks a tier through TierOf and a happening inside
 * it, drawing again while the pick's event is already running, and FireHappening records the
 * result and opens the window. What is running is read from KEventManager, so the tiers here and
 * the running list there together settle what can come up.
 */
#include "events/KHappeningManager.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappeningWindow.h"
#include "events/KEventManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <algorithm>

const platform::SettingsTable<KHappeningManager> KHappeningManager::DesignSettings = {
	{"HappenningChance", &KHappeningManager::HappenningChance, 0, 1},
	{"ChanceMuitoComum", &KHappeningManager::ChanceMuitoComum, 0, 1},
	{"ChanceComum", &KHappeningManager::ChanceComum, 0, 1},
	{"ChanceNormal", &KHappeningManager::ChanceNormal, 0, 1},
	{"ChanceRaro", &KHappeningManager::ChanceRaro, 0, 1},
	{"ChanceMuitoRaro", &KHappeningManager::ChanceMuitoRaro, 0, 1},
};

void KHappeningManager::Start()
{
	TimerPanel::OnBattleEnded.Subscribe<&KHappeningManager::OnBattlesEnded>(this);
	SortByRarity();
}

void KHappeningManager::SortByRarity()
{
	HappeningsByRarity = {&MuitoComumHappenings, &ComumHappenings, &NormalHappenings, &RaroHappenings,
		&MuitoRaroHappenings};
	for(auto *tier : {&MuitoComumHappenings, &ComumHappenings, &NormalHappenings, &RaroHappenings,
			&MuitoRaroHappenings, &ManualHappenings})
		tier->clear();
	for(const auto &happening : KHappenings) {
		if(!happening)
			continue;
		switch(happening->chance) {
		case Chance::Manual: ManualHappenings.push_back(happening); break;
		case Chance::MuitoRaro: MuitoRaroHappenings.push_back(happening); break;
		case Chance::Raro: RaroHappenings.push_back(happening); break;
		case Chance::Normal: NormalHappenings.push_back(happening); break;
		case Chance::Comum: ComumHappenings.push_back(happening); break;
		case Chance::MuitoComum: MuitoComumHappenings.push_back(happening); break;
		}
	}
}

void KHappeningManager::OnBattlesEnded()
{
	AttemptToGenerateNewKHappening();
}

bool KHappeningManager::AttemptToGenerateNewKHappening()
{
	// The second call is made only when the first draw passes, so a day that fails uses up a
	// single random number.
	return PassesChance(engine().Rng().Value()) && GenerateNewKHappening();
}

int KHappeningManager::TierOf(float v) const
{
	// The tiers are cut from the top of the range down. With the default chances the cuts lie near
	// 0.6, 0.3, 0.1 and 0.03: a v of 0.5 gives tier 1, 0.05 gives tier 3 and 0.02 gives tier 4. A
	// v equal to a cut falls to the rarer side.
	float t = 1.0f - ChanceMuitoComum;
	if(v > t)
		return 0;
	t = t - ChanceComum;
	if(v > t)
		return 1;
	t = t - ChanceNormal;
	if(v > t)
		return 2;
	if(v > t - ChanceRaro)
		return 3;
	return 4;
}

bool KHappeningManager::DrawCanEnd() const
{
	// Each tier's share of the draw, as TierOf splits 0 to 1.
	const float first = 1.0f - ChanceMuitoComum, second = first - ChanceComum, third = second - ChanceNormal;
	const float shares[5]{1.0f - first, first - second, second - third, ChanceRaro, third - ChanceRaro};
	for(std::size_t tier = 0; tier < 5; ++tier) {
		// A tier without a share is passed over, so an idle happening in it does not promise a
		// result.
		if(shares[tier] <= 0)
			continue;
		const auto &list = *HappeningsByRarity[tier];
		// An empty tier ends the draw with nothing; one not wholly running can bring something up.
		if(list.empty() || std::any_of(list.begin(), list.end(), [](const auto &h) { return !IsThisHappeningActive(*h); }))
			return true;
	}
	return false;
}

bool KHappeningManager::GenerateNewKHappening()
{
	if(HappeningsByRarity.empty())
		SortByRarity();
	// Must follow the sort, since DrawCanEnd indexes the five tiers. It spares the loop its
	// MaxRedraws rounds when they could only find running happenings.
	if(!DrawCanEnd())
		return false;
	auto &random = engine().Rng();
	for(int draw = 0; draw < MaxRedraws; ++draw) {
		// Each round draws the tier anew, not just the happening, so the other tiers get their
		// turn when this one is wholly running. An empty tier ends the attempt; its share is not
		// passed on.
		const auto &tier = *HappeningsByRarity[static_cast<std::size_t>(TierOf(random.Value()))];
		if(tier.empty())
			return false;
		const auto &happening = tier[static_cast<std::size_t>(random.Range(0, 1000000)) % tier.size()];
		if(!IsThisHappeningActive(*happening))
			return FireHappening(happening);
	}
	return false;
}

bool KHappeningManager::FireHappening(const std::shared_ptr<const KHappening> &khpp)
{
	if(!khpp)
		return false;
	// The history takes its copy before the window is tried, so a scene without a window still
	// records the happening and returns true. Running events are not checked here: firing by name
	// can bring up a happening that the random draw would pass over.
	KHappeningsHistory.push_back(std::make_shared<KHappening>(*khpp));
	auto &game = GameManager::Instance();
	if(!game.happeningWindowTemplate.build) {
		platform::Log::Warning("KHappeningManager: the scene has no happening window; '" + khpp->assetName
			+ "' is not shown.");
		return true;
	}
	auto &object = engine().Instantiate(game.happeningWindowTemplate, game.CanvasHUD.Get());
	if(auto *window = object.GetComponent<HappeningWindow>()) {
		window->SetHappening(khpp);
		window->UpdateInfo();
	}
	return true;
}

bool KHappeningManager::FireHappening(const std::string &name)
{
	return FireHappening(FindHappeningByName(name));
}

std::shared_ptr<const KHappening> KHappeningManager::FindHappeningByName(const std::string &name) const
{
	auto found = std::find_if(KHappenings.begin(), KHappenings.end(),
		[&](const auto &happening) { return happening && happening->assetName == name; });
	return found != KHappenings.end() ? *found : nullptr;
}

bool KHappeningManager::IsThisHappeningActive(const KHappening &happening)
{
	auto &events = KEventManager::Instance();
	for(const auto &running : events.GetAllActiveEvents()) {
		// A copy knows its catalogue entry; an event rebuilt from a save
		// file is known by its InternalName.
		std::shared_ptr<const KEvent> origin = running->Origin();
		// When several entries share the InternalName, the first in catalogue order is taken; an
		// event that matches none is ignored.
		if(!origin)
			for(const auto &entry : events.KEvents)
				if(entry && entry->InternalName == running->InternalName) {
					origin = entry;
					break;
				}
		if(!origin)
			continue;
		// The match is by pointer, so an answer must hold the very catalogue object the event came
		// from; an equal copy does not count.
		for(const auto &answer : happening.Answers)
			if(answer && answer->answerEvent == origin)
				return true;
	}
	return false;
}
