/*
 * Runs the end screen from a hidden panel to the return to the menu. GameFinished stops the
 * battles, calls the save reset, fills the labels and starts EndScreen, which fades the panel in,
 * pauses the clock and then hands over to the button's animation. The button stays inert until
 * that animation begins, and a click on it leads to BackToMenu, which undoes the pause before
 * loading a scene. The texts come from the catalogue, with marks in braces replaced by the game's
 * figures.
 */
#include "events/GameFinishedMenu.h"

#include "audio/AudioPlayer.h"
#include "core/BattleStarter.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappinessManager.h"
#include "i18n/TranslationManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"

#include <cmath>
#include <cstdio>

namespace {

// Replaces every "{name}" in `text` by `value`.
std::string Fill(std::string text, const std::string &name, const std::string &value)
{
	const std::string mark = "{" + name + "}";
	// The search resumes after the inserted value, so a value that itself contains the mark is not
	// replaced again and the loop ends.
	for(auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
		text.replace(at, mark.size(), value);
	return text;
}

// A whole number as it is, anything else with one decimal.
std::string Figure(float value)
{
	// The bound keeps the cast within range; NaN and infinity fail the test and go to snprintf. So
	// 12 gives "12" and 12.5 gives "12.5".
	if(std::floor(value) == value && std::fabs(value) < 1e9f)
		return std::to_string(static_cast<long long>(value));
	char buffer[32];
	std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
	return buffer;
}

// The words for why the game ended. A realm with no one left says so rather
// than count its people below one, and a castle the player gave up is not
// said to have fallen.
const char *ReasonKey(const GameEnd &ending)
{
	switch(ending.cause) {
	case GameEnd::Cause::AllMainProperties: return "end.reason.victory";
	case GameEnd::Cause::Gold: return "end.reason.gold";
	case GameEnd::Cause::Castle: return ending.givenUp ? "end.reason.castleGivenUp" : "end.reason.castle";
	case GameEnd::Cause::Happiness: return "end.reason.happiness";
	// Population is compared as a fraction: 0.4 reads as none, 1 and 1.9 as one, and from 2 on the
	// plural text is used.
	case GameEnd::Cause::Population:
		if(ending.value < 1)
			return "end.reason.populationNone";
		return ending.value < 2 ? "end.reason.populationOne" : "end.reason.population";
	case GameEnd::Cause::Unknown: break;
	}
	return "end.reason.unknown";
}

} // namespace

void GameFinishedMenu::Start()
{
	// Hidden until the game ends on this screen.
	if(auto *panel = gameOverPanel.Get()) {
		panel->alpha = 0;
		panel->interactable = false;
		// A panel at alpha 0 could still catch clicks meant for the game beneath it.
		panel->blocksRaycasts = false;
	}
	SetButtonAlpha(0);
	if(auto *button = backToMenuButton.Get()) {
		button->interactable = false;
		button->onClick.Subscribe<&GameFinishedMenu::BackToMenu>(this);
	}
}

platform::Image *GameFinishedMenu::ButtonImage() const
{
	auto *button = backToMenuButton.Get();
	return button ? button->gameObject().GetComponent<platform::Image>() : nullptr;
}

platform::Text *GameFinishedMenu::ButtonLabel() const
{
	auto *button = backToMenuButton.Get();
	return button ? button->gameObject().GetComponentInChildren<platform::Text>() : nullptr;
}

void GameFinishedMenu::SetButtonAlpha(float alpha)
{
	if(auto *image = ButtonImage())
		image->color.Set(&platform::Color::a, alpha);
	if(auto *label = ButtonLabel())
		label->color.Set(&platform::Color::a, alpha);
}

void GameFinishedMenu::GameFinished()
{
	if(auto *battles = engine().FindObjectOfType<BattleStarter>())
		battles->StopBattles();
	if(resetSaveData)
		resetSaveData();
	else
		platform::Log::Warning("GameFinishedMenu: no save system in this build; no save file is deleted.");

	const auto language = TranslationManager::GameLanguage();
	// The ending has to be recorded in the GameManager before this runs; without one the reason
	// label keeps the text it had.
	if(const auto &ending = GameManager::Instance().Ending(); ending && reason)
		reason->text = ReasonText(*ending, language);
	if(figures)
		figures->text = FiguresText(language);
	StartSequence(EndScreen());
}

platform::Sequence GameFinishedMenu::EndScreen()
{
	if(auto *panel = gameOverPanel.Get()) {
		// The fade goes on across frames, so the callback holds a Ref and tests it each time in
		// case the panel has been destroyed meanwhile.
		engine().Tweens().Float(*panel, panel->alpha, 1, panelFadeTime, platform::Ease::Linear,
			[group = platform::Ref<platform::CanvasGroup>(panel)](float alpha) {
				if(group)
					group->alpha = alpha;
			});
		panel->interactable = true;
		panel->blocksRaycasts = true;
	}
	TimerPanel::SetPause(true);
	// Counted from the start of the panel's fade, not its end: with the defaults the button
	// appears after 2 seconds while the panel takes 3.
	co_await platform::WaitSeconds(buttonAppearTime);
	co_await BackToMenuButtonAnimation();
}

platform::Sequence GameFinishedMenu::BackToMenuButtonAnimation()
{
	auto *button = backToMenuButton.Get();
	if(!button)
		co_return;
	engine().Tweens().Float(*this, 0, 1, buttonFadeTime, platform::Ease::Linear,
		[this](float alpha) { SetButtonAlpha(alpha); });
	button->interactable = true;
	auto &object = button->gameObject();
	// With a button this never finishes by itself, so nothing awaited after it would run. Keep
	// buttonPunchInterval longer than buttonPunchDuration: the punch is sized from localScale,
	// which should be back at rest when read. The defaults, 2 and 0.5, leave 1.5 seconds of rest.
	for(;;) {
		auto punch = object.transform.localScale * buttonScaleMultiplier;
		engine().Tweens().PunchScale(object, punch, buttonPunchDuration, buttonVibrato, buttonElasticity);
		co_await platform::WaitSeconds(buttonPunchInterval);
	}
}

void GameFinishedMenu::BackToMenu()
{
	AudioPlayer::StopAllSounds();
	// The clock's delegates and its pause are static and outlast the scene, so both are reset
	// before loading; otherwise the next game would begin paused and with handlers of this one
	// still attached.
	TimerPanel::UnsubscribeDelegates();
	TimerPanel::SetPause(false);
	// Scene 0 is the fallback when no menu scene is named or when loading it fails.
	if(menuScene.empty() || !engine().LoadScene(menuScene))
		engine().LoadScene(0);
}

std::string GameFinishedMenu::ReasonText(const GameEnd &ending, Language language) const
{
	auto text = texts.Get(ReasonKey(ending), language);
	text = Fill(text, "value", Figure(ending.value));
	return Fill(text, "castle", language == Language::Portuguese ? ending.portugueseCastle : ending.englishCastle);
}

std::string GameFinishedMenu::FiguresText(Language language) const
{
	std::int32_t days = 0;
	// The difference counts days gone by: reaching day 10 from firstDay 1 gives 9. Without a clock
	// it stays 0.
	if(auto *clock = engine().FindObjectOfType<TimerPanel>())
		days = clock->GetCurrentDay() - firstDay;
	std::int32_t held = 0;
	if(auto *registry = engine().FindObjectOfType<PropertyManager>())
		for(const auto &property : registry->Propriedades)
			held += property && property->dominated;
	std::int32_t won = 0, lost = 0;
	if(auto *happiness = engine().FindObjectOfType<HappinessManager>())
		won = happiness->BattlesWonInGame(), lost = happiness->BattlesLostInGame();
	auto text = texts.Get("end.figures", language);
	for(auto [name, value] : {std::pair{"days", days}, std::pair{"held", held}, std::pair{"won", won},
			std::pair{"lost", lost}})
		text = Fill(text, name, std::to_string(value));
	return text;
}
