#pragma once

#include "platform/Component.h"
#include "platform/Hook.h"
#include "platform/anim/AnimationClip.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

// Plays named states, each with its clip, on frame time. Playing a state
// starts its clip from the beginning (at once: its tracks show their start
// values the same frame); a clip that is not looping holds its end values and
// stops. The clips' actions call what was bound to their names here; an
// action with nothing bound is logged once and skipped.
//
//     player.AddState("Open", std::move(openClip));
//     player.BindAction<&BattleWindow::StartBattle>("StartBattle", this);
//     player.Play("Open");
class AnimationPlayer : public Component {
public:
	std::string defaultState; // played at Start when set

	void AddState(std::string name, AnimationClip clip);
	bool HasState(const std::string &name) const { return states.contains(name); }

	template <auto Method, class T>
	void BindAction(std::string action, T *instance)
	{
		auto handler = Delegate<void()>::Bind<Method>(instance);
		actions[std::move(action)] = [handler] {
			if(handler.Callable())
				handler();
		};
	}
	void BindAction(std::string action, std::function<void()> call) { actions[std::move(action)] = std::move(call); }

	// False (logged) when there is no such state.
	bool Play(const std::string &state);
	void Stop();
	const std::string &CurrentState() const { return current; }
	bool IsPlaying() const { return playing; }
	float StateTime() const { return time; }

	void Start() override;
	void Update() override;

	// Moves the current clip on by `seconds`; Update does this with the frame's time.
	void Advance(float seconds);

private:
	void ApplyTracks(const AnimationClip &clip, float at);
	void Fire(const std::string &action);

	std::map<std::string, AnimationClip> states;
	std::map<std::string, std::function<void()>> actions;
	std::map<std::string, bool> reportedMissing;
	std::string current;
	float time = 0;
	bool playing = false;
};

} // namespace platform
