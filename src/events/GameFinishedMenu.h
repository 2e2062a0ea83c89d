#pragma once

#include "core/GameEnd.h"
#include "core/GameFinishedScreen.h"
#include "i18n/TextCatalog.h"

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

// One end-of-game screen, for victory or for defeat. Ending the game on it
// stops the battles for good, deletes the save file so the finished game
// cannot be continued, fades the screen in over everything, pauses the day
// clock and, after a while, shows a pulsing button back to the main menu.
// It says why the game ended and shows a few figures of the game.
class GameFinishedMenu : public GameFinishedScreen {
public:
	void Start() override;

	void GameFinished() override;
	platform::Sequence BackToMenuButtonAnimation();
	void BackToMenu();

	// The words of the screen in both languages, with the why and the
	// figures filled in from the GameManager's ending.
	std::string ReasonText(const GameEnd &ending, Language language) const;
	std::string FiguresText(Language language) const;

	platform::Ref<platform::CanvasGroup> gameOverPanel;
	platform::Ref<platform::Button> backToMenuButton;
	float panelFadeTime = 3;
	float buttonFadeTime = 0.5f;
	float buttonAppearTime = 2;
	float buttonPunchDuration = 0.5f;
	float buttonPunchInterval = 2;
	std::int32_t buttonVibrato = 5;
	float buttonElasticity = 0;
	float buttonScaleMultiplier = 1;

	// Labels filled when the game ends; a label left unset is skipped.
	platform::Ref<platform::Text> reason;
	platform::Ref<platform::Text> figures;
	// Texts of content/texts/game-finished.json.
	TextCatalog texts;
	// The day the game started on, for the days played.
	std::int32_t firstDay = 1;
	// The scene the button opens: the main menu.
	std::string menuScene;
	// Deletes the save file (the save system's ResetSaveData); none deletes nothing.
	std::function<void()> resetSaveData;

private:
	platform::Sequence EndScreen();
	void SetButtonAlpha(float alpha);
	platform::Image *ButtonImage() const;
	platform::Text *ButtonLabel() const;
};
