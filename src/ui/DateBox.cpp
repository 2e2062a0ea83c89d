/*
 * Writes the day into the row's label, at the caption's first {day}, or after DATE_TEXT when it
 * has none.
 */
#include "ui/DateBox.h"

#include <string>

void DateBox::SetInformation(std::int32_t day)
{
	auto *label = date.Get();
	if(!label)
		return;
	const std::string mark = "{day}";
	auto at = caption.find(mark);
	if(at == std::string::npos) {
		label->text = DATE_TEXT + std::to_string(day);
		return;
	}
	std::string text = caption;
	text.replace(at, mark.size(), std::to_string(day));
	label->text = text;
}
