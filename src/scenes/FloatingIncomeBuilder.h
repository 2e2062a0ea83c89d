#pragma once

#include "ui/FloatingIncome.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"

// Makes the day's floating income from its design (ui/floating-income.json):
// the icons of its three images and the settings of its numbers.
class FloatingIncomeBuilder {
public:
	static FloatingIncome &Build(platform::Engine &engine, const UiLayout &design);
};
