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
		else if(part.Key() == "stepButtons") {
			if(!part.ExpectObject())
				continue;
			auto &look = stepButtons;
			for(const DesignNode &child : part) {
				const auto &key = child.Key();
				if(key == "minusPicture")
					look.minusPicture = names.Name(child, "picture", look.minusPicture);
				else if(key == "plusPicture")
					look.plusPicture = names.Name(child, "picture", look.plusPicture);
				else if(key == "size")
					look.size = child.Vector(1, 2000, look.size);
				else if(key == "gap")
					look.gap = child.Float(0, 2000, look.gap);
				else if(key == "fontSize")
					look.fontSize = child.Float(1, 500, look.fontSize);
				else if(key == "minusColor")
					look.minusColor = child.Colour(look.minusColor);
				else if(key == "plusColor")
					look.plusColor = child.Colour(look.plusColor);
				else
					child.ReportUnknown();
			}
		}
		else
			part.ReportUnknown();
	}
}
