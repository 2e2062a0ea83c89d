#pragma once

#include "platform/Hook.h"
#include "platform/Singleton.h"
#include "events/Intensity.h"
#include "events/KEvent.h"

#include <memory>
#include <string>
#include <vector>

// The scheduler of timed events: holds the catalogue of event kinds and the
// events now running. At every day end it counts each running event down one
// day, adds their effects to the kingdom's stocks, forecast and population
// (the happiness change is only recorded, for the HappinessManager), and
// drops the events whose time is over.
//
// Percentages are taken of the forecast the GameManager computed at this
// same day end, before any event of the pass is added, so running events do
// not compound within one day end.
class KEventManager : public platform::Singleton<KEventManager> {
public:
	using Catalogue = std::vector<std::shared_ptr<const KEvent>>;
	using Running = std::vector<std::shared_ptr<KEvent>>;

	void Start() override;

	void OnAfterDayEnd();
	// Starts a copy of `kevt` at `intensity` for its whole Duration; false for none.
	bool FireEvent(const std::shared_ptr<const KEvent> &kevt, Intensity intensity);
	bool FireEvent(const std::string &name, Intensity intensity);
	// The first catalogue entry of that asset name (exact comparison), or none.
	std::shared_ptr<const KEvent> FindEventByName(const std::string &name) const;
	// A random kind from a random tier at a random intensity, one time in four.
	bool GenerateNewKEvent();

	Running &GetAllActiveEvents() { return KEventsActives; }
	// Raised at a day end for each running event whose time is over, as it
	// leaves the running list.
	platform::Hook<KEventManager, void(const KEvent &)> OnEventEnded;
	// What the events that still run at the next day end will add to a
	// population and to a happiness given.
	std::int32_t NextPopulationChange(std::int32_t population) const;
	float NextHappinessChange(float happiness) const;
	// Loading's way in: the event joins the running list as it is, not copied.
	void AddActiveEvent(std::shared_ptr<KEvent> kevt);
	void ClearActiveEvents();

	Catalogue KEvents;
	Running KEventsActives;
	Catalogue ManualEvents, MuitoComumEvents, ComumEvents, NormalEvents, RaroEvents, MuitoRaroEvents;
	// The five drawable tiers, most common first.
	std::vector<Catalogue *> EventsByRarity;

private:
	void SortByRarity();
};
