#pragma once

#include "events/KHappening.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

#include <memory>

// The window of one happening brought up: its title, its description and a
// row per answer, in the language current when it opens. It keeps the day
// clock paused from its first frame until an answer is chosen, which closes it.
class HappeningWindow : public platform::Component {
public:
	void Start() override;

	void SetHappening(std::shared_ptr<const KHappening> shown) { happening = std::move(shown); }
	void UpdateInfo();
	void DestroyWindow();
	bool Closing() const { return closing; }

	platform::Ref<platform::Text> title;
	platform::Ref<platform::Text> description;
	platform::Ref<platform::GameObject> answersRoot;
	std::shared_ptr<const KHappening> happening;
	// The rows' template: the GameManager's answer template unless set.
	platform::Template answerTemplate;

	// Seconds of the opening animation.
	float appearTime = 0.25f;
	// For unattended runs: the answer (1 = the first) chosen a second after
	// the window opens, as a tap would; 0 waits for a finger.
	static inline int autoAnswer = 0;

private:
	platform::Sequence Appear();
	platform::Sequence AnswerUnattended();

	bool closing = false;
};
