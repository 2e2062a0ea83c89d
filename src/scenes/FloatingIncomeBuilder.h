#pragma once

#include "ui/FloatingIncome.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/design/DesignReport.h"

#include <string>

// Makes the day's floating income from its design (ui/floating-income.json):
// the icons of its three images ("<resource>Icon", read from the layout,
// not built) and the settings of its numbers.
class FloatingIncomeBuilder {
public:
	// In the order of the income's figures.
	static constexpr const char *Resources[] = {"gold", "building", "food"};
	// Reports an icon the layout lacks.
	static void Check(const UiLayout &design, const std::string &file, platform::DesignReport &report);
	static FloatingIncome &Build(platform::Engine &engine, const UiLayout &design);
};
