#pragma once

#include "events/KEvent.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// The notice line of the game screen for the timed events: as a happening's
// window closes it says what the chosen answer set going ("Festa na vila:
// +5% felicidade por 3 dias"), and at a day end which events are over. It
// asks for nothing and fades by itself after a few seconds, so no run waits
// on it.
class EventNotice : public platform::Component {
public:
	// The scene's notice line, if any.
	static EventNotice *Find();

	void Start() override;
	void OnDestroy() override;
	void Update() override;

	void Started(const KEvent &kevt);
	void Ended(const KEvent &kevt);
	void Display(const std::string &text);
	bool Showing() const;
	std::string ShownText() const;

	// "Name: +10% gold, −5% food for 3 days" in the language asked for; an
	// event without figures only says that it began and for how long.
	static std::string Describe(const KEvent &kevt, bool portuguese);
	static std::string DescribeEnd(const KEvent &kevt, bool portuguese);

	float seconds = 4;
	platform::Ref<platform::GameObject> panel;
	platform::Ref<platform::Text> label;

private:
	// Real seconds left on screen, whatever the game's speed.
	float left = 0;

	// Events that ended at the same day end share the line.
	std::vector<std::string> endedToday;
	std::uint64_t endedFrame = 0;
	bool subscribed = false;
};
