#pragma once

#include "ui/UiLayout.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

#include <optional>
#include <string>
#include <vector>

// The other looks of a widget built from a layout (its "states"): showing
// one puts its picture, colours and alpha on the widget's image, text and
// group; showing any other name, "normal" among them, gives back the look
// the widget had before its first state.
//
//     UiStates::Show(step, "negative"); // the minus look on the button and its label
class UiStates : public platform::Component {
public:
	std::vector<UiLayout::State> states;

	// Shows `state` on every widget at or below `root` that has states.
	static void Show(platform::GameObject &root, const std::string &state);
	void Show(const std::string &state);
	const std::string &Current() const { return current; }

private:
	struct Look {
		std::string picture;
		platform::Color color, textColor;
		float alpha = 1;
	};
	Look Read();
	void Apply(const Look &look);

	std::optional<Look> normal;
	std::string current = "normal";
};
