#pragma once

#include "events/KHappening.h"

#include "platform/Singleton.h"
#include "platform/design/SettingsTable.h"

#include <memory>
#include <string>
#include <vector>

// Brings up, after some days' battles, one happening drawn by rarity tier:
// a window asks the player, and the answer starts a timed event.
//
// A happening whose consequence already runs (one of its answers' events is
// in the running list, recognised by the catalogue entry it was made from)
// is not brought up again: the draw is made again, and when every happening
// the draw can reach is running, or it keeps drawing running ones, nothing
// comes up that day.
class KHappeningManager : public platform::Singleton<KHappeningManager> {
public:
	using Catalogue = std::vector<std::shared_ptr<const KHappening>>;

	void Start() override;

	void OnBattlesEnded();
	bool AttemptToGenerateNewKHappening();
	bool GenerateNewKHappening();
	bool FireHappening(const std::shared_ptr<const KHappening> &khpp);
	bool FireHappening(const std::string &name);
	std::shared_ptr<const KHappening> FindHappeningByName(const std::string &name) const;
	static bool IsThisHappeningActive(const KHappening &happening);

	// Whether a draw v from 0 to 1 brings a happening up today.
	bool PassesChance(float v) const { return v < HappenningChance; }
	// The tier a draw v from 0 to 1 picks, 0 (MuitoComum) to 4 (MuitoRaro),
	// in single precision.
	int TierOf(float v) const;

	float HappenningChance = 0.3f;
	float ChanceMuitoComum = 0.4f;
	float ChanceComum = 0.3f;
	float ChanceNormal = 0.2f;
	float ChanceRaro = 0.07f;
	float ChanceMuitoRaro = 0.03f; // not read: the very rare tier takes what the others leave
	static const platform::SettingsTable<KHappeningManager> DesignSettings;

	Catalogue KHappenings;
	std::vector<std::shared_ptr<const KHappening>> KHappeningsHistory;
	Catalogue MuitoComumHappenings, ComumHappenings, NormalHappenings, RaroHappenings, MuitoRaroHappenings,
		ManualHappenings;
	std::vector<Catalogue *> HappeningsByRarity;

	// Draws made again for running happenings before the day gives up.
	static constexpr int MaxRedraws = 1000;

private:
	void SortByRarity();
	// False when no draw could end in a happening: every reachable tier
	// holds only running ones.
	bool DrawCanEnd() const;
};
