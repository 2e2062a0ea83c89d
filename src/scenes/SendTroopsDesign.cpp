/*
 * Takes the dialog's layout from the file and sets `hasLayout` only when that value is an object.
 */
#include "scenes/SendTroopsDesign.h"

using platform::DesignNode;

void SendTroopsDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	file.Require({"layout"});
	for(const DesignNode &part : file) {
		if(part.Key() == "layout") {
			if(part.ExpectObject()) {
				layout = UiLayout::Read(part, names);
				hasLayout = true;
			}
		}
		else
			part.ReportUnknown();
	}
}
