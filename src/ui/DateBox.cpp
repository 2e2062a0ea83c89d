/*
 * Writes a day into the row's label, so that 12 reads "DIA 12"; without a label nothing happens.
 */
#include "ui/DateBox.h"

#include <string>

void DateBox::SetInformation(std::int32_t day)
{
	if(auto *label = date.Get())
		label->text = DATE_TEXT + std::to_string(day);
}
