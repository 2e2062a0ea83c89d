#pragma once

#include "ui/UiLayout.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/design/DesignReport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

enum class WidgetNeed { Required, Optional };

// What a layout's widget must carry for a member of that kind: a text, a
// picture, a button, or nothing more than its name (a plain object).
enum class WidgetKind { Object, Text, Image, Button };

// Reports the widget `name` of `layout` when it is missing or lacks `kind`;
// a missing optional widget is no fault.
void CheckWidget(const UiLayout &layout, const char *name, WidgetKind kind, WidgetNeed need,
	const std::string &file, const std::string &rootPath, platform::DesignReport &report);

// The widgets a builder binds on its screen, each said once: name in the
// layout, member of the screen, and whether the screen needs it. The same
// table binds a built screen (Bind) and is what the content check walks
// (Check), so a name the builder binds can never drift from the one the
// check requires.
//
//     const WidgetTable<PropertyWindow> PropertyWindowTemplate::Widgets = {
//         {"riqPrice", &PropertyWindow::riqPrice, WidgetNeed::Required},
//     };
template <class Screen>
class WidgetTable {
public:
	struct Row {
		template <class Widget>
		Row(const char *name, platform::Ref<Widget> Screen::*member, WidgetNeed need)
			: name(name), need(need), kind(KindOf<Widget>())
		{
			bind = [member, name](Screen &screen, platform::GameObject &root) {
				if constexpr(std::is_same_v<Widget, platform::GameObject>)
					screen.*member = UiLayout::Find(root, name);
				else
					screen.*member = UiLayout::FindWidget<Widget>(root, name);
			};
			bound = [member](const Screen &screen) -> platform::GameObject * {
				auto *widget = (screen.*member).Get();
				if constexpr(std::is_same_v<Widget, platform::GameObject>)
					return widget;
				else
					return widget ? &widget->gameObject() : nullptr;
			};
		}

		const char *name;
		WidgetNeed need;
		WidgetKind kind;
		std::function<void(Screen &, platform::GameObject &)> bind;
		// The object the member holds, none when it holds nothing.
		std::function<platform::GameObject *(const Screen &)> bound;
	};

	WidgetTable(std::initializer_list<Row> rows) : rows(rows) {}

	void Bind(Screen &screen, platform::GameObject &root) const
	{
		for(const Row &row : rows)
			row.bind(screen, root);
	}
	void Check(const UiLayout &layout, const std::string &file, const std::string &rootPath,
		platform::DesignReport &report) const
	{
		for(const Row &row : rows)
			CheckWidget(layout, row.name, row.kind, row.need, file, rootPath, report);
	}
	const std::vector<Row> &Rows() const { return rows; }

private:
	template <class Widget>
	static constexpr WidgetKind KindOf()
	{
		if constexpr(std::is_same_v<Widget, platform::Text>)
			return WidgetKind::Text;
		else if constexpr(std::is_same_v<Widget, platform::Image>)
			return WidgetKind::Image;
		else if constexpr(std::is_same_v<Widget, platform::Button>)
			return WidgetKind::Button;
		else {
			static_assert(std::is_same_v<Widget, platform::GameObject>, "a widget kind the layout cannot check");
			return WidgetKind::Object;
		}
	}

	std::vector<Row> rows;
};
