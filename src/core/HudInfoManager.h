#pragma once

#include "core/CountUp.h"

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>

class DayOutlook;
class GameManager;

// The top bar of the game screen: the day, the kingdom's happiness, the
// population and each stock beside the change expected at the next day end.
// A figure that the next day end may bring to its defeat limit turns to
// warningColor.
// It refreshes every label at once whenever asked (UpdateHUD): at every
// OnAfterDayEnd, after a payment or a give-up, after the battles' happiness
// and at the end of loading.
//
// The labels are set by whoever builds the bar; a label left unset is
// skipped. A change of language shows at the next refresh, not at once.
// At a day end the stocks, the population and the happiness count to their
// new values over countSeconds; any other refresh shows them at once.
class HudInfoManager : public platform::Component {
public:
	void Start() override;
	void OnDestroy() override;
	void Update() override;

	void UpdateHUD();

	// "Dia 7" in Portuguese, "Day 7" otherwise.
	static std::string DateText(int day, bool portuguese);
	// Happiness shown as a whole number, the fraction dropped toward zero.
	static std::string WholeNumber(float value);
	static std::int32_t WholeValue(float value);
	// A forecast of 0 or more gets a "+"; a negative one keeps its minus only.
	static std::string Signed(std::int32_t value);

	platform::Ref<platform::Text> currentDate;
	platform::Ref<platform::Text> currentHappiness;
	platform::Ref<platform::Text> currentPopulation, nextPopulation;
	platform::Ref<platform::Text> currentRiq, nextRiq;
	platform::Ref<platform::Text> currentCon, nextCon;
	platform::Ref<platform::Text> currentAli, nextAli;

	// The forecasts' colours: a gain (0 or more) and a loss read apart at a glance.
	platform::Color gainColor{0.16f, 0.5f, 0.18f, 1};
	platform::Color lossColor{0.72f, 0.12f, 0.1f, 1};
	float countSeconds = 0.8f;
	bool Counting() const;
	// A figure near its defeat limit; the others keep figureColor.
	platform::Color figureColor{0.98f, 0.95f, 0.86f, 1};
	platform::Color warningColor{1.0f, 0.42f, 0.35f, 1};

private:
	void ShowForecast(const platform::Ref<platform::Text> &label, std::int32_t value) const;
	const DayOutlook *Outlook();

	platform::Ref<GameManager> game;
	platform::Ref<platform::Component> outlookHolder;
	bool subscribed = false;
	// Happiness, population, gold, building, food.
	std::array<CountUp, 5> counts;
	int shownDay = 0;
	bool dayShown = false;
};
