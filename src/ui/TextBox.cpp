/*
 * Fills a row's two labels; a label that is not set is skipped.
 */
#include "ui/TextBox.h"

void TextBox::SetInformation(const std::string &text)
{
	if(auto *label = txt.Get())
		label->text = text;
}

void TextBox::SetDetail(const std::string &text)
{
	if(auto *label = detail.Get())
		label->text = text;
}
