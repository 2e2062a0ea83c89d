#include "core/CountUp.h"

#include <cmath>
#include <string>

void CountUp::Show(platform::Text *target, std::int64_t value, float seconds)
{
	bool sameLabel = label.Get() == target;
	label = target;
	if(!target)
		return;
	// Another refresh of the same figures (the battles' happiness after the
	// day end) leaves a running count to finish.
	if(counting && sameLabel && value == to)
		return;
	// From the figure on screen, even mid-count.
	std::int64_t start = counting && sameLabel ? std::llround(static_cast<double>(from)
		+ static_cast<double>(to - from) * (duration > 0 ? std::fmin(elapsed / duration, 1.0f) : 1.0))
		: to;
	if(seconds <= 0 || !shown || !sameLabel || start == value) {
		counting = false;
		to = value;
		Write(value);
		shown = true;
		return;
	}
	from = start;
	to = value;
	elapsed = 0;
	duration = seconds;
	counting = true;
}

bool CountUp::Advance(float deltaTime)
{
	if(!counting)
		return false;
	elapsed += deltaTime;
	float progress = std::fmin(elapsed / duration, 1.0f);
	// Fast at first, settling on the value.
	double eased = 1 - (1 - progress) * (1 - progress);
	Write(std::llround(static_cast<double>(from) + static_cast<double>(to - from) * eased));
	counting = progress < 1;
	return counting;
}

void CountUp::Write(std::int64_t value)
{
	if(label)
		label->text = std::to_string(value);
}
