/*
 * Shows and hides a panel by fading its CanvasGroup, while input is switched at once, so a panel
 * fading out takes no more presses. The content is prepared or released right after the fade
 * starts, not when it ends.
 */
#include "ui/AMainPanel.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void AMainPanel::HidePanel(float duration)
{
	FadeTo(0, duration);
	Group().interactable = false;
	Group().blocksRaycasts = false;
	UnprepareContent();
}

void AMainPanel::ShowPanel(float duration)
{
	FadeTo(1, duration);
	Group().interactable = true;
	Group().blocksRaycasts = true;
	PrepareContent();
}

platform::CanvasGroup &AMainPanel::Group()
{
	if(auto *group = gameObject().GetComponent<platform::CanvasGroup>())
		return *group;
	return gameObject().AddComponent<platform::CanvasGroup>();
}

void AMainPanel::FadeTo(float alpha, float duration)
{
	// Comes before the instant case too, or an older fade would go on overwriting the alpha set
	// there.
	fade.Kill();
	auto &group = Group();
	if(duration <= 0) {
		group.alpha = alpha;
		return;
	}
	// The callback runs on later frames, when the group may be gone, so it holds a Ref and tests
	// it each time.
	platform::Ref<platform::CanvasGroup> target(group);
	fade = engine().Tweens().Float(group, group.alpha, alpha, duration, platform::Ease::OutQuad,
		[target](float value) {
			if(target)
				target->alpha = value;
		});
}
