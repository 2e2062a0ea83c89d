/*
 * Fills in the banner's words and band colour once, then leaves the rest to a sequence that waits,
 * fades in, holds and fades out. The object ends up inactive either way: Start switches it off
 * when there is nothing to announce, and ShowThenFade does so as its last step.
 */
#include "ui/KingdomBanner.h"

#include "core/GameManager.h"
#include "i18n/TranslationManager.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "ui/Tutorial.h"

#include "platform/Engine.h"
#include "platform/Tween.h"

void KingdomBanner::Start()
{
	auto *game = engine().FindObjectOfType<GameManager>();
	auto *starting = engine().FindObjectOfType<StartingKingdomController>();
	if(!starting || (game && game->continueSavedGame)) {
		gameObject().SetActive(false);
		return;
	}
	const Kingdom kingdom = starting->PlayerKingdom();
	const Language language = TranslationManager::GameLanguage();
	if(leadLabel)
		leadLabel->text = language == Language::Portuguese ? lead.portuguese : lead.english;
	if(nameLabel)
		nameLabel->text = names.Of(kingdom, language);
	if(auto *properties = engine().FindObjectOfType<PropertyManager>(); properties && band)
		if(const auto *colour = properties->OutlineOf(kingdom))
			band->color = *colour;
	StartSequence(ShowThenFade());
}

platform::Sequence KingdomBanner::ShowThenFade()
{
	// After the tour, when the first game offers one: over its prompt the
	// banner would hide what the prompt asks. The tour's screens show from
	// the scene's start, a frame after this one.
	co_await platform::WaitForNextFrame();
	// The tutorial is looked up afresh at each check, so one that has gone, or never existed, ends
	// the wait.
	co_await platform::WaitUntil([this] {
		auto *tutorial = engine().FindObjectOfType<Tutorial>();
		return !tutorial || !tutorial->Showing();
	});
	showing = true;
	if(group) {
		group->alpha = 0;
		auto in = engine().Tweens().Float(*group, 0.0f, 1.0f, fadeDuration, platform::Ease::Linear,
			[shown = group](float alpha) {
				if(shown)
					shown->alpha = alpha;
			});
		co_await in;
	}
	// The hold begins once the fade-in is over: with the default values the banner is up for 0.4 +
	// 3.5 + 0.4 = 4.3 seconds. Without a group it simply shows for the hold.
	co_await platform::WaitSeconds(seconds);
	if(group) {
		auto out = engine().Tweens().Float(*group, 1.0f, 0.0f, fadeDuration, platform::Ease::Linear,
			[shown = group](float alpha) {
				if(shown)
					shown->alpha = alpha;
			});
		co_await out;
	}
	showing = false;
	gameObject().SetActive(false);
}
