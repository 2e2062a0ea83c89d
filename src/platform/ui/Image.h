#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

namespace platform {

// A UI image: a picture, a colour (tint and alpha) and a horizontal fill
// fraction from 0 to 1, which bars use.
class Image : public Component {
public:
	float FillAmount() const { return fillAmount; }
	void SetFillAmount(float fraction);

	std::string picture;
	Color color;

private:
	float fillAmount = 1;
};

} // namespace platform
