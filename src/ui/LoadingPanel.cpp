/*
 * Shows and hides a full-screen cover by tweening the alpha of its canvas group, with the slow
 * steps run as sequences. Opening blocks presses, fades in and starts the delayed scene load;
 * hiding lets presses through, fades out and destroys the object. The flags behind both calls are
 * set once and not cleared, so one panel serves one load.
 */
#include "ui/LoadingPanel.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void LoadingPanel::Start()
{
	engine().DontDestroyOnLoad(gameObject());
	if(auto *screen = group.Get()) {
		screen->blocksRaycasts = false;
		screen->alpha = 0;
	}
}

void LoadingPanel::Fade(float to)
{
	auto *screen = group.Get();
	if(!screen)
		return;
	// Stopped first so that two fades never write the same alpha; the new one goes on from the
	// alpha reached so far.
	engine().Tweens().Kill(*screen);
	engine().Tweens().Float(*screen, screen->alpha, to, FadeTime, platform::Ease::Linear,
		[screen = platform::Ref<platform::CanvasGroup>(screen)](float alpha) {
			if(screen)
				screen->alpha = alpha;
		});
}

void LoadingPanel::Open(const std::string &sceneName)
{
	if(open)
		return;
	open = true;
	if(auto *screen = group.Get())
		screen->blocksRaycasts = true;
	Fade(1);
	StartSequence(LoadNewScene(sceneName));
}

// The name is taken by value because the sequence is still waiting after the caller's string may
// be gone.
platform::Sequence LoadingPanel::LoadNewScene(std::string name)
{
	co_await platform::WaitSeconds(MIN_LOADING_TIME);
	load = engine().LoadSceneAsync(name);
}

void LoadingPanel::Hide()
{
	if(hiding)
		return;
	hiding = true;
	if(auto *screen = group.Get())
		screen->blocksRaycasts = false;
	Fade(0);
	StartSequence(DestroyAfterFade());
}

platform::Sequence LoadingPanel::DestroyAfterFade()
{
	co_await platform::WaitSeconds(FadeTime);
	engine().Destroy(gameObject());
}
