#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

#include <string>

// A row of the history list: the moment's kind in `txt`, and what happened
// in `detail` when the row has one.
class TextBox : public platform::Component {
public:
	void SetInformation(const std::string &text);
	void SetDetail(const std::string &text);

	platform::Ref<platform::Text> txt;
	platform::Ref<platform::Text> detail;
};
