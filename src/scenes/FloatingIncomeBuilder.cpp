/*
 * Sets up the floating income component from a layout used purely as data: its settings give the
 * timings, sizes and colours, and its image nodes give the icons. Check and Build form the same
 * "<resource>Icon" names from Resources, so a resource added there is both checked and read.
 */
#include "scenes/FloatingIncomeBuilder.h"

#include "ui/SoldierPanel.h"
#include "ui/WidgetTable.h"

void FloatingIncomeBuilder::Check(const UiLayout &design, const std::string &file, platform::DesignReport &report)
{
	for(const char *resource : Resources)
		CheckWidget(design, std::string(resource) + "Icon", WidgetKind::Image, false, WidgetNeed::Required, file, "root",
			report);
}

FloatingIncome &FloatingIncomeBuilder::Build(platform::Engine &engine, const UiLayout &design)
{
	auto &income = engine.CreateObject("FloatingIncome").AddComponent<FloatingIncome>();
	// A setting the layout leaves out keeps the component's own default.
	for(auto [field, name] : {std::pair{&income.seconds, "seconds"}, std::pair{&income.rise, "rise"},
			std::pair{&income.fontSize, "fontSize"}, std::pair{&income.lineSpacing, "lineSpacing"},
			std::pair{&income.iconSize, "iconSize"}})
		if(auto value = design.Setting(name))
			*field = *value;
	// The index ties each name to its slot: "goldIcon" and "goldColor" go to slot 0,
	// "buildingIcon" and "buildingColor" to slot 1.
	for(std::size_t i = 0; i < std::size(Resources); ++i) {
		if(auto colour = design.ColorSetting(std::string(Resources[i]) + "Color"))
			income.colours[i] = *colour;
		if(const auto *icon = design.FindNode(std::string(Resources[i]) + "Icon"); icon && icon->image)
			income.icons[i] = icon->image->picture;
	}
	if(auto colour = design.ColorSetting("lossColor"))
		income.lossColour = *colour;
	if(auto colour = design.ColorSetting("outlineColor"))
		income.outlineColour = *colour;
	// A function rather than a copied value, so each call sees the flag as it is then.
	income.editing = [] { return SoldierPanel::isEditButtonsEnable; };
	return income;
}
