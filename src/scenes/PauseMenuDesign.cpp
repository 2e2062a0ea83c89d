/*
 * Reads the pause menu's design key by key, reporting unknown keys.
 */
#include "scenes/PauseMenuDesign.h"

using platform::DesignNode;

void PauseMenuDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	file.Require({"button", "menu"});
	for(const DesignNode &part : file) {
		const auto &key = part.Key();
		if(key == "description" || key == "comment")
			continue;
		// The current value is passed as the fallback, so the defaults in the struct hold for keys
		// left out. The fade must lie between 0 and 10.
		if(key == "fadeTime")
			fadeTime = part.Float(0, 10, fadeTime);
		else if(key == "pausedImage")
			pausedImage = names.Name(part, "picture", pausedImage);
		else if(key == "unpausedImage")
			unpausedImage = names.Name(part, "picture", unpausedImage);
		else if(key == "button") {
			if(part.ExpectObject())
				button = UiLayout::Read(part, names);
		}
		else if(key == "menu") {
			if(part.ExpectObject())
				menu = UiLayout::Read(part, names);
		}
		else
			part.ReportUnknown();
	}
}
