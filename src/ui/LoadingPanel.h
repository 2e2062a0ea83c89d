#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/ui/CanvasGroup.h"

#include <memory>
#include <string>

// The loading screen between the main menu and the game. It lives on a root
// object of its own that survives the change of scene: opened, it covers the
// menu at once for presses and fades in, waits MIN_LOADING_TIME and then
// starts loading the game scene in the background; the game scene hides it
// once it has started (LoadingPanelHider), and it goes away after its fade.
class LoadingPanel : public platform::Component {
public:
	static constexpr float MIN_LOADING_TIME = 1.0f;
	static constexpr float FadeTime = 0.5f;

	void Start() override;

	// A second call while the screen is open changes nothing: one press, one load.
	void Open(const std::string &sceneName);
	void Hide();
	platform::Sequence LoadNewScene(std::string name);

	// The load under way; none before MIN_LOADING_TIME has passed since Open.
	const std::shared_ptr<const platform::SceneLoad> &Load() const { return load; }
	bool IsOpen() const { return open; }

	platform::Ref<platform::CanvasGroup> group;

private:
	platform::Sequence DestroyAfterFade();
	void Fade(float to);

	std::shared_ptr<const platform::SceneLoad> load;
	bool open = false;
	bool hiding = false;
};
