#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

#include <string>

namespace platform {

// A UI image filling its rectangle: a picture of assets/ (SVG or PNG path
// relative to it; empty draws a plain rectangle of `color`), tinted and faded
// by `color`, cut to a horizontal fill fraction from 0 to 1 from the left
// (bars). With `preserveAspect` the picture keeps its proportions inside the
// rectangle instead of stretching; with a `slice` its corners keep their size.
class Image : public Graphic {
public:
	float FillAmount() const { return fillAmount; }
	void SetFillAmount(float fraction);

	Watched<std::string> picture;
	Watched<bool> preserveAspect;
	Watched<Slice> slice; // a frame's corners keep their size (nine parts)

private:
	Watched<float> fillAmount{1};
};

} // namespace platform
