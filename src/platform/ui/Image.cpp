/*
 * Clamps the fill fraction on writing, so 1.3 is stored as 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace platform {

void Image::SetFillAmount(float fraction)
{
	fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace platform
