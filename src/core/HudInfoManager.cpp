#include "core/HudInfoManager.h"

#include "core/DayOutlook.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "i18n/TranslationManager.h"

#include "platform/Engine.h"

#include <cmath>

namespace {

void Show(const platform::Ref<platform::Text> &label, const std::string &text)
{
	// Any label may be unset, so callers need no check of their own.
	if(label)
		label->text = text;
}

} // namespace

void HudInfoManager::Start()
{
	TimerPanel::OnAfterDayEnd.Subscribe<&HudInfoManager::UpdateHUD>(this);
	// Payments and give-ups change the stocks between day ends.
	game = &GameManager::Instance();
	game->OnStocksChanged.Subscribe<&HudInfoManager::UpdateHUD>(this);
	subscribed = true;
	UpdateHUD();
}

void HudInfoManager::OnDestroy()
{
	// Start may never have run, and then there is nothing to undo.
	if(!subscribed)
		return;
	TimerPanel::OnAfterDayEnd.Unsubscribe<&HudInfoManager::UpdateHUD>(this);
	if(game)
		game->OnStocksChanged.Unsubscribe<&HudInfoManager::UpdateHUD>(this);
}

std::string HudInfoManager::DateText(int day, bool portuguese)
{
	return (portuguese ? "Dia " : "Day ") + std::to_string(day);
}

std::string HudInfoManager::WholeNumber(float value)
{
	return std::to_string(WholeValue(value));
}

std::int32_t HudInfoManager::WholeValue(float value)
{
	// Happiness stays within 0 to 100 in play; a value past the integer
	// range (or not a number) must still not be undefined behaviour.
	constexpr float limit = 2147483520.0f; // the largest float below 2^31
	if(std::isnan(value))
		value = 0;
	value = std::fmax(-limit, std::fmin(limit, value));
	return static_cast<std::int32_t>(value);
}

void HudInfoManager::Update()
{
	// Real time: the figures are read at the same pace at any game speed.
	for(auto &count : counts)
		count.Advance(engine().UnscaledDeltaTime());
}

bool HudInfoManager::Counting() const
{
	for(const auto &count : counts)
		if(count.Counting())
			return true;
	return false;
}

std::string HudInfoManager::Signed(std::int32_t value)
{
	return (value >= 0 ? "+" : "") + std::to_string(value);
}

void HudInfoManager::ShowForecast(const platform::Ref<platform::Text> &label, std::int32_t value) const
{
	if(!label)
		return;
	label->text = Signed(value);
	label->color = value >= 0 ? gainColor : lossColor;
}

const DayOutlook *HudInfoManager::Outlook()
{
	if(!outlookHolder)
		outlookHolder = dynamic_cast<platform::Component *>(engine().FindObjectOfType<DayOutlook>());
	return dynamic_cast<const DayOutlook *>(outlookHolder.Get());
}

void HudInfoManager::UpdateHUD()
{
	// The refresh of a day end is the first one on the next day: its new
	// figures count up; a payment's or a load's show at once.
	bool dayEnd = false;
	if(auto *clock = engine().FindObjectOfType<TimerPanel>()) {
		int day = clock->GetCurrentDay();
		Show(currentDate, DateText(day, TranslationManager::GameLanguage() == Language::Portuguese));
		dayEnd = dayShown && day == static_cast<std::int64_t>(shownDay) + 1;
		shownDay = day;
		dayShown = true;
	}
	float seconds = dayEnd ? countSeconds : 0;

	const auto &state = GameManager::Instance();
	const auto *outlook = Outlook();
	auto warn = [this, outlook](const platform::Ref<platform::Text> &label, DayOutlook::Figure figure) {
		if(label)
			label->color = outlook && outlook->NearDefeat(figure) ? warningColor : figureColor;
	};
	counts[0].Show(currentHappiness.Get(), WholeValue(state.Happiness), seconds);
	warn(currentHappiness, DayOutlook::Figure::Happiness);
	counts[1].Show(currentPopulation.Get(), state.Population, seconds);
	warn(currentPopulation, DayOutlook::Figure::Population);
	if(outlook)
		ShowForecast(nextPopulation, outlook->PopulationChange());
	counts[2].Show(currentRiq.Get(), state.Gold, seconds);
	warn(currentRiq, DayOutlook::Figure::Gold);
	ShowForecast(nextRiq, state.GoldNext);
	counts[3].Show(currentCon.Get(), state.Building, seconds);
	ShowForecast(nextCon, state.BuildingNext);
	counts[4].Show(currentAli.Get(), state.Food, seconds);
	ShowForecast(nextAli, state.FoodNext);
}
