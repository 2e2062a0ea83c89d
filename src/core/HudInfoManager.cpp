/*
 * Writes the kingdom's figures into the top bar's labels. Start subscribes UpdateHUD to the day
 * clock and to stock changes, then fills the bar once; each later event rewrites it from the
 * current state, and OnDestroy ends both subscriptions.
 */
#include "core/HudInfoManager.h"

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
	return (portuguese ? "dia " : "day ") + std::to_string(day);
}

std::string HudInfoManager::WholeNumber(float value)
{
	// Happiness stays within 0 to 100 in play; a value past the integer
	// range (or not a number) must still not be undefined behaviour.
	constexpr float limit = 2147483520.0f; // the largest float below 2^31
	// Must come before the limits: fmin ignores a NaN operand, so NaN would show as the upper
	// limit instead of 0.
	if(std::isnan(value))
		value = 0;
	// 99.9 shows as 99, and 3e9 as 2147483520.
	value = std::fmax(-limit, std::fmin(limit, value));
	return std::to_string(static_cast<std::int32_t>(value));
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

void HudInfoManager::UpdateHUD()
{
	// Without a clock in the scene the date keeps its last text, while the other labels still
	// refresh.
	if(auto *clock = engine().FindObjectOfType<TimerPanel>())
		Show(currentDate, DateText(clock->GetCurrentDay(), TranslationManager::GameLanguage() == Language::Portuguese));

	const auto &state = GameManager::Instance();
	Show(currentHappiness, WholeNumber(state.Happiness));
	Show(currentPopulation, std::to_string(state.Population));
	Show(currentRiq, std::to_string(state.Gold));
	ShowForecast(nextRiq, state.GoldNext);
	Show(currentCon, std::to_string(state.Building));
	ShowForecast(nextCon, state.BuildingNext);
	Show(currentAli, std::to_string(state.Food));
	ShowForecast(nextAli, state.FoodNext);
}
