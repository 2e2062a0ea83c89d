/*
 * Switches a widget subtree between looks: each widget with states lays the state's given fields
 * over its saved normal look and writes the result to its components.
 */
#include "ui/UiStates.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UiStates::Show(platform::GameObject &root, const std::string &state)
{
	if(auto *states = root.GetComponent<UiStates>())
		states->Show(state);
	for(const auto &child : root.Children())
		Show(*child, state);
}

void UiStates::Show(const std::string &state)
{
	// Read once, before the first Apply changes anything; a colour set from outside later is lost
	// at the next Show.
	if(!normal)
		normal = Read();
	// Starting from normal keeps states from adding up: after an alpha of 0.45, a state without
	// alpha shows the normal alpha again.
	Look look = *normal;
	current = "normal";
	for(const auto &candidate : states)
		if(candidate.name == state) {
			current = state;
			look.picture = candidate.picture.value_or(look.picture);
			look.color = candidate.color.value_or(look.color);
			look.textColor = candidate.textColor.value_or(look.textColor);
			look.alpha = candidate.alpha.value_or(look.alpha);
		}
	Apply(look);
}

UiStates::Look UiStates::Read()
{
	// An image, text or group added after this read would get these defaults from Apply.
	Look look;
	if(auto *image = gameObject().GetComponent<platform::Image>())
		look.picture = image->picture, look.color = image->color;
	if(auto *text = gameObject().GetComponent<platform::Text>())
		look.textColor = text->color;
	if(auto *group = gameObject().GetComponent<platform::CanvasGroup>())
		look.alpha = group->alpha;
	return look;
}

void UiStates::Apply(const Look &look)
{
	if(auto *image = gameObject().GetComponent<platform::Image>())
		image->picture = look.picture, image->color = look.color;
	if(auto *text = gameObject().GetComponent<platform::Text>())
		text->color = look.textColor;
	if(auto *group = gameObject().GetComponent<platform::CanvasGroup>())
		group->alpha = look.alpha;
}
