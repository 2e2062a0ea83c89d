/*
 * Reads the battle window's design, field by field, over the defaults its members start with. Flag
 * serves both as the lookup for the finished design and, during Read, as the test of whether a
 * flag key is known.
 */
#include "scenes/BattleWindowDesign.h"

#include <array>

using platform::DesignNode;

namespace {

constexpr std::array<const char *, 5> Kingdoms{"blue", "red", "purple", "green", "orange"};

} // namespace

// A flag read from the file wins; otherwise "blueFlag" gives "warfare/battle/flag-blue.svg". Any
// other key gives an empty string, which Read takes as unknown.
std::string BattleWindowDesign::Flag(const std::string &key) const
{
	if(auto found = flags.find(key); found != flags.end())
		return found->second;
	for(const char *kingdom : Kingdoms)
		if(key == std::string(kingdom) + "Flag")
			return std::string("warfare/battle/flag-") + kingdom + ".svg";
	return {};
}

void BattleWindowDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	file.Require({"layout"});
	for(const DesignNode &child : file) {
		const auto &key = child.Key();
		if(key == "sortingOrder")
			sortingOrder = child.Int(-1000, 1000, sortingOrder);
		else if(key == "timeToShowPlayerBattlePoints")
			timeToShowPlayerBattlePoints = child.Duration(10, timeToShowPlayerBattlePoints);
		else if(key == "timeToShowEnemyBattlePoints")
			timeToShowEnemyBattlePoints = child.Duration(10, timeToShowEnemyBattlePoints);
		else if(key == "dimTint")
			dimTint = child.Colour(dimTint);
		else if(key == "lightAlpha")
			lightAlpha = child.Float(0, 1, lightAlpha);
		else if(key == "flags") {
			if(child.ExpectObject())
				for(const DesignNode &flag : child) {
					// The shipped picture is passed as the fallback, so a new entry in Kingdoms
					// makes its key acceptable here too.
					if(!Flag(flag.Key()).empty())
						flags[flag.Key()] = names.Name(flag, "picture", Flag(flag.Key()));
					else
						flag.ReportUnknown();
				}
		}
		else if(key == "layout") {
			if(child.ExpectObject())
				layout = UiLayout::Read(child, names);
		}
		else
			child.ReportUnknown();
	}
}
