#include "scenes/BattleWindowDesign.h"

using platform::DesignNode;

namespace {

const std::map<std::string, std::string> &DefaultPictures()
{
	static const std::map<std::string, std::string> pictures{{"blueFlag", "flag-blue.svg"},
		{"redFlag", "flag-red.svg"}, {"purpleFlag", "flag-purple.svg"}, {"greenFlag", "flag-green.svg"},
		{"orangeFlag", "flag-orange.svg"}, {"frame", "frame.svg"}, {"plaque", "plaque.svg"},
		{"attackerKnight", "knight-attacker.svg"}, {"attackerColours", "knight-attacker-colours.svg"},
		{"attackerTrim", "knight-attacker-trim.svg"}, {"defenderKnight", "knight-defender.svg"},
		{"defenderColours", "knight-defender-colours.svg"}, {"defenderTrim", "knight-defender-trim.svg"},
		{"light", "glow.svg"}, {"dice", "dice.svg"},
		{"sword1", "sword-1.svg"}, {"sword2", "sword-2.svg"}, {"spark", "spark.svg"}, {"glow", "glow.svg"},
		{"laurel", "laurel.svg"}};
	return pictures;
}

const std::map<std::string, platform::Rect> &DefaultBoxes()
{
	static const std::map<std::string, platform::Rect> boxes{{"frame", {0, -30, 660, 590}},
		{"column", {-172, 70, 280, 420}}, {"flag", {-30, -60, 180, 230}}, {"knight", {58, 20, 150, 210}},
		{"emblem", {37, 28, 48, 48}}, {"light", {0, -10, 320, 320}},
		{"plaque", {0, 160, 190, 100}}, {"dice", {0, 120, 100, 100}}, {"swords", {0, -215, 320, 320}},
		{"sword", {0, 0, 240, 240}}, {"glow", {0, 0, 400, 400}}, {"laurel", {0, 10, 330, 330}},
		{"spark", {0, -20, 170, 170}}};
	return boxes;
}

} // namespace

std::string BattleWindowDesign::Picture(const std::string &role) const
{
	if(auto found = pictures.find(role); found != pictures.end())
		return found->second;
	auto fallback = DefaultPictures().find(role);
	return fallback != DefaultPictures().end() ? "warfare/battle/" + fallback->second : std::string();
}

platform::Rect BattleWindowDesign::Box(const std::string &role) const
{
	if(auto found = boxes.find(role); found != boxes.end())
		return found->second;
	auto fallback = DefaultBoxes().find(role);
	return fallback != DefaultBoxes().end() ? fallback->second : platform::Rect{};
}

void BattleWindowDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	for(const DesignNode &child : file) {
		const auto &key = child.Key();
		if(key == "sortingOrder")
			sortingOrder = child.Int(-1000, 1000, sortingOrder);
		else if(key == "timeToShowPlayerBattlePoints")
			timeToShowPlayerBattlePoints = child.Duration(10, timeToShowPlayerBattlePoints);
		else if(key == "timeToShowEnemyBattlePoints")
			timeToShowEnemyBattlePoints = child.Duration(10, timeToShowEnemyBattlePoints);
		else if(key == "backdropColor")
			backdropColor = child.Colour(backdropColor);
		else if(key == "numberColor")
			numberColor = child.Colour(numberColor);
		else if(key == "numberFontSize")
			numberFontSize = child.Float(1, 500, numberFontSize);
		else if(key == "loseTint")
			loseTint = child.Colour(loseTint);
		else if(key == "swordsApart")
			swordsApart = child.Float(0, 2000, swordsApart);
		else if(key == "dimTint")
			dimTint = child.Colour(dimTint);
		else if(key == "lightAlpha")
			lightAlpha = child.Float(0, 1, lightAlpha);
		else if(key == "pictures") {
			if(child.ExpectObject())
				for(const DesignNode &picture : child) {
					if(DefaultPictures().contains(picture.Key()))
						pictures[picture.Key()] = names.Name(picture, "picture", Picture(picture.Key()));
					else
						picture.ReportUnknown();
				}
		}
		else if(key == "layout") {
			if(child.ExpectObject())
				for(const DesignNode &box : child) {
					if(DefaultBoxes().contains(box.Key()))
						boxes[box.Key()] = box.Box(4000, Box(box.Key()));
					else
						box.ReportUnknown();
				}
		}
		else
			child.ReportUnknown();
	}
}
