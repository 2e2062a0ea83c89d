#include "scenes/FloatingIncomeBuilder.h"

#include "ui/SoldierPanel.h"

FloatingIncome &FloatingIncomeBuilder::Build(platform::Engine &engine, const UiLayout &design)
{
	auto &income = engine.CreateObject("FloatingIncome").AddComponent<FloatingIncome>();
	for(auto [field, name] : {std::pair{&income.seconds, "seconds"}, std::pair{&income.rise, "rise"},
			std::pair{&income.fontSize, "fontSize"}, std::pair{&income.lineSpacing, "lineSpacing"},
			std::pair{&income.iconSize, "iconSize"}})
		if(auto value = design.Setting(name))
			*field = *value;
	const char *resources[] = {"gold", "building", "food"};
	for(std::size_t i = 0; i < 3; ++i) {
		if(auto colour = design.ColorSetting(std::string(resources[i]) + "Color"))
			income.colours[i] = *colour;
		if(const auto *icon = design.FindNode(std::string(resources[i]) + "Icon"); icon && icon->image)
			income.icons[i] = icon->image->picture;
	}
	if(auto colour = design.ColorSetting("lossColor"))
		income.lossColour = *colour;
	if(auto colour = design.ColorSetting("outlineColor"))
		income.outlineColour = *colour;
	income.editing = [] { return SoldierPanel::isEditButtonsEnable; };
	return income;
}
