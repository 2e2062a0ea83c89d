#pragma once

#include "ui/UiLayout.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/design/DesignReport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

enum class WidgetNeed { Required, Optional };

// What a layout's widget must carry for a member of that kind: a text, a
// picture, a button, a rectangle, or nothing more than its name (a plain object).
enum class WidgetKind { Object, Text, Image, Button, Rect };

// Reports the widget `name` of `layout` when it is missing or lacks `kind`
// (and a button too, when `tapped`); a missing optional widget is no fault.
void CheckWidget(const UiLayout &layout, const std::string &name, WidgetKind kind, bool tapped, WidgetNeed need,
	const std::string &file, const std::string &rootPath, platform::DesignReport &report);

// The handlers of the screen a widget's button calls when tapped, in order.
template <auto... Handlers>
struct Tap {};
template <auto... Handlers>
inline constexpr Tap<Handlers...> OnTap{};

// The widgets a builder binds on its screen, each said once: name in the
// layout, member of the screen (or the screen's handlers its button calls,
// or only the kind a builder that reads the widget by name needs), and
// whether the screen needs it. The same table binds a built screen (Bind)
// and is what the content check walks (Check), so a name the builder binds
// can never drift from the one the check requires.
//
//     const WidgetTable<PropertyWindow> PropertyWindowTemplate::Widgets = {
//         {"riqPrice", &PropertyWindow::riqPrice, WidgetNeed::Required},
//         {"upgradeButton", &PropertyWindow::upgradeButton, OnTap<&PropertyWindow::UpgradeProperty>, WidgetNeed::Required},
//         {"closeButton", OnTap<&PropertyWindow::Close>, WidgetNeed::Required},
//     };
template <class Screen>
class WidgetTable {
public:
	struct Row {
		template <class Widget>
		Row(std::string name, platform::Ref<Widget> Screen::*member, WidgetNeed need)
			: name(name), need(need), kind(KindOf<Widget>())
		{
			bind = [member, name](Screen &screen, platform::GameObject &root) { Member(screen, root, member, name); };
			bound = [member](const Screen &screen, platform::GameObject &) -> platform::GameObject * {
				auto *widget = (screen.*member).Get();
				if constexpr(std::is_same_v<Widget, platform::GameObject>)
					return widget;
				else
					return widget ? &widget->gameObject() : nullptr;
			};
		}
		template <class Widget, auto... Handlers>
		Row(std::string name, platform::Ref<Widget> Screen::*member, Tap<Handlers...>, WidgetNeed need)
			: Row(name, member, need)
		{
			tapped = true;
			bind = [member, name](Screen &screen, platform::GameObject &root) {
				Member(screen, root, member, name);
				Subscribe<Handlers...>(screen, root, name);
			};
		}
		template <auto... Handlers>
		Row(std::string name, Tap<Handlers...>, WidgetNeed need)
			: name(name), need(need), kind(WidgetKind::Button), tapped(true)
		{
			bind = [name](Screen &screen, platform::GameObject &root) { Subscribe<Handlers...>(screen, root, name); };
			bound = [name](const Screen &, platform::GameObject &root) { return UiLayout::Find(root, name); };
		}
		// A widget the builder reads or changes by name, with no member to hold it.
		Row(std::string name, WidgetKind kind, WidgetNeed need) : name(name), need(need), kind(kind)
		{
			bind = [](Screen &, platform::GameObject &) {};
			bound = [name](const Screen &, platform::GameObject &root) { return UiLayout::Find(root, name); };
		}

		std::string name;
		WidgetNeed need;
		WidgetKind kind;
		bool tapped = false;
		std::function<void(Screen &, platform::GameObject &)> bind;
		// The object the row binds under `root`, none when it binds nothing.
		std::function<platform::GameObject *(const Screen &, platform::GameObject &root)> bound;

	private:
		template <class Widget>
		static void Member(Screen &screen, platform::GameObject &root, platform::Ref<Widget> Screen::*member,
			const std::string &name)
		{
			if constexpr(std::is_same_v<Widget, platform::GameObject>)
				screen.*member = UiLayout::Find(root, name);
			else
				screen.*member = UiLayout::FindWidget<Widget>(root, name);
		}
		template <auto... Handlers>
		static void Subscribe(Screen &screen, platform::GameObject &root, const std::string &name)
		{
			if(auto *button = UiLayout::FindWidget<platform::Button>(root, name))
				(button->onClick.template Subscribe<Handlers>(&screen), ...);
		}
	};

	WidgetTable(std::initializer_list<Row> rows) : rows(rows) {}
	explicit WidgetTable(std::vector<Row> rows) : rows(std::move(rows)) {}

	void Bind(Screen &screen, platform::GameObject &root) const
	{
		for(const Row &row : rows)
			row.bind(screen, root);
	}
	void Check(const UiLayout &layout, const std::string &file, const std::string &rootPath,
		platform::DesignReport &report) const
	{
		for(const Row &row : rows)
			CheckWidget(layout, row.name, row.kind, row.tapped, row.need, file, rootPath, report);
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
		else if constexpr(std::is_same_v<Widget, platform::RectTransform>)
			return WidgetKind::Rect;
		else {
			static_assert(std::is_same_v<Widget, platform::GameObject>, "a widget kind the layout cannot check");
			return WidgetKind::Object;
		}
	}

	std::vector<Row> rows;
};
