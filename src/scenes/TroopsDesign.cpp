/*
 * Reads the troop settings from a design tree, key by key, over the values already in the struct.
 * An absent key therefore keeps its default, and an unknown one is reported without stopping the
 * read. The dice range and the step list are judged only after their children are read, because
 * they make sense only as a whole.
 */
#include "scenes/TroopsDesign.h"

using platform::DesignNode;

namespace {

void ReadArrow(const DesignNode &data, ArrowTemplate::Look &look, platform::DesignReferences &names)
{
	if(!data.ExpectObject())
		return;
	for(const DesignNode &child : data) {
		const auto &key = child.Key();
		if(key == "pictures") {
			if(child.ExpectObject())
				for(const DesignNode &picture : child) {
					if(picture.Key() == "Arrow")
						look.arrowPicture = names.Name(picture, "picture", look.arrowPicture);
					else if(picture.Key() == "Battle")
						look.battlePicture = names.Name(picture, "picture", look.battlePicture);
					else if(picture.Key() == "Abort")
						look.abortPicture = names.Name(picture, "picture", look.abortPicture);
					else if(picture.Key() == "NumberPlate")
						look.numberPlate = names.Name(picture, "picture", look.numberPlate);
					else
						picture.ReportUnknown();
				}
		}
		else if(key == "size")
			look.size = child.Vector(0.01f, 10, look.size);
		else if(key == "numberSize")
			look.numberSize = child.Float(0.01f, 10, look.numberSize);
		else if(key == "numberColor")
			look.numberColor = child.Colour(look.numberColor);
		else if(key == "sortingOrder")
			look.sortingOrder = child.Int(-1000, 1000, look.sortingOrder);
		else
			child.ReportUnknown();
	}
}

} // namespace

void TroopsDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	for(const DesignNode &part : file) {
		const auto &key = part.Key();
		if(key == "arrow")
			ReadArrow(part, arrow, names);
		else if(key == "dice") {
			if(part.ExpectObject())
				for(const DesignNode &child : part) {
					if(child.Key() == "min")
						minDice = child.Int(1, 1000, minDice);
					else if(child.Key() == "max")
						maxDice = child.Int(1, 1000, maxDice);
					else
						child.ReportUnknown();
				}
			// Checked after both keys, whatever their order in the file. One key alone can clash
			// with the other's default: a 'min' of 8 without a 'max' gives 8 > 6, and the pair
			// goes back to 1 and 6. Equal bounds pass.
			if(minDice > maxDice) {
				part.Report("'min' is above 'max'; the dice go from 1 to 6");
				minDice = 1;
				maxDice = 6;
			}
		}
		else if(key == "sendTroops") {
			if(part.ExpectObject())
				for(const DesignNode &child : part) {
					if(child.Key() == "fadeDuration")
						fadeDuration = child.Duration(10, fadeDuration);
					else if(child.Key() == "steps") {
						if(!child.ExpectList())
							continue;
						// Collected apart from `steps`, so that a list without a usable entry
						// leaves the defaults untouched: [0, 5] gives the single step 5, while [0,
						// 0] keeps -10, -1, 1 and 10.
						std::vector<std::int32_t> read;
						for(const DesignNode &step : child) {
							// A step of 0 would be a button that does nothing.
							std::size_t before = step.Report().Problems().size();
							// A 0 can be the entry's own value or the fallback for one that could
							// not be read. The problem count tells them apart: if it grew, the
							// entry is already reported and gets no second message.
							auto value = step.Int(-1000, 1000, 0);
							if(value != 0)
								read.push_back(value);
							else if(step.Report().Problems().size() == before)
								step.Report("a step of 0 does nothing; left out");
						}
						if(read.empty())
							child.Report("there is no step; the dialog has -10, -1, +1 and +10");
						else
							steps = std::move(read);
					}
					else
						child.ReportUnknown();
				}
		}
		else
			part.ReportUnknown();
	}
}
