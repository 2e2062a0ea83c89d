/*
 * Fills a section's page with one of three lists, chosen by its kind: events, history or
 * properties. Each builder puts a panel component on the page, lays out the list under it and
 * gives the panel the container for its rows together with one or two row templates. The panel's
 * rows are made from those templates later, so the templates carry their own copies of layout and
 * texts. The widget tables serve both the binding here and Check, which reports on the same names
 * before a scene is built from them.
 */
#include "scenes/ListSectionsBuilder.h"

#include "scenes/GameContent.h"

#include "i18n/TranslationManager.h"
#include "ui/DateBox.h"
#include "ui/EventBox.h"
#include "ui/EventPanel.h"
#include "ui/HistoryPanel.h"
#include "map/Property.h"
#include "ui/PropertyBox.h"
#include "ui/PropertyPanel.h"
#include "ui/TextBox.h"
#include "ui/UiLayout.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>

using enum WidgetNeed;

// The row names no field: the table only requires that the object exists, and ListContainer looks
// it up by the same name.
const WidgetTable<ListSectionsBuilder::List> ListSectionsBuilder::ListWidgets = {
	{Rows, WidgetKind::Object, Required},
};

const WidgetTable<EventPanel> ListSectionsBuilder::EventListWidgets = {
	{"emptyNote", &EventPanel::emptyNote, Required},
};

const WidgetTable<EventBox> ListSectionsBuilder::EventRowWidgets = {
	{"title", &EventBox::title, Required},
	{"description", &EventBox::description, Required},
	{"remainingDays", &EventBox::remainingDays, Required},
	{"daysCaption", &EventBox::daysCaption, Optional},
};

// The widget names are made from the figure's name: "gold", for example, would give "goldEffect"
// for the object that is shown or hidden and "goldFigure" for its figure. The layout has to follow
// this pattern.
WidgetTable<EventBox::Slot> ListSectionsBuilder::SlotWidgets(const std::string &figure)
{
	return WidgetTable<EventBox::Slot>(std::vector<WidgetTable<EventBox::Slot>::Row>{
		{figure + "Effect", &EventBox::Slot::object, Required},
		{figure + "Figure", &EventBox::Slot::figure, Required},
	});
}

const WidgetTable<TextBox> ListSectionsBuilder::HistoryRowWidgets = {
	{"txt", &TextBox::txt, Required},
	{"detail", &TextBox::detail, Required},
};

const WidgetTable<DateBox> ListSectionsBuilder::DateRowWidgets = {
	{"date", &DateBox::date, Required},
};

// Rows with OnTap also connect the button to a PropertyBox method. unfoldButton has no field, as
// it is only tapped and the box keeps no reference to it.
const WidgetTable<PropertyBox> ListSectionsBuilder::PropertyBoxWidgets = {
	{"icon", &PropertyBox::icon, Required},
	{"title", &PropertyBox::title, Required},
	{"gold", &PropertyBox::gold, Required},
	{"building", &PropertyBox::building, Required},
	{"food", &PropertyBox::food, Required},
	{"happiness", &PropertyBox::happiness, Required},
	{"soldier", &PropertyBox::soldier, Required},
	{"upgradeBuilding", &PropertyBox::upgradeBuilding, Required},
	{"upgradeGold", &PropertyBox::upgradeGold, Required},
	{"upgradeFood", &PropertyBox::upgradeFood, Required},
	{"upgradeSoldier", &PropertyBox::upgradeSoldier, Required},
	{"upgradeHappiness", &PropertyBox::upgradeHappiness, Required},
	{"buildingCost", &PropertyBox::buildingCost, Required},
	{"goldCost", &PropertyBox::goldCost, Required},
	{"foodCost", &PropertyBox::foodCost, Required},
	{"nextLevelText", &PropertyBox::nextLevelText, Required},
	{"silhouetteIcon", &PropertyBox::silhouetteIcon, Required},
	{"upgradeButton", &PropertyBox::upgradeButton, OnTap<&PropertyBox::Upgrade>, Required},
	{"giveUpButton", &PropertyBox::giveUpButton, OnTap<&PropertyBox::GiveUp>, Required},
	{"unfoldButton", OnTap<&PropertyBox::OpenOrCloseUpgradePanel>, Required},
	{"upgradePanel", &PropertyBox::upgradePanel, Required},
};

void ListSectionsBuilder::Check(const GameContent &content, platform::DesignReport &report)
{
	auto check = [&](const std::string &file, const auto &table) {
		table.Check(content.Layout(file), "ui/" + file, "root", report);
	};
	for(const char *list : {"event-list.json", "history-list.json", "property-list.json"})
		check(list, ListWidgets);
	// The event list is checked a second time because its note is bound to the panel by a table of
	// its own.
	check("event-list.json", EventListWidgets);
	check("event-row.json", EventRowWidgets);
	// The slots' tables are made per figure and are not part of EventRowWidgets, so each one needs
	// its own check.
	for(const char *figure : SlotFigures)
		check("event-row.json", SlotWidgets(figure));
	check("history-row.json", HistoryRowWidgets);
	check("date-row.json", DateRowWidgets);
	check("property-box.json", PropertyBoxWidgets);
}

namespace {

struct Design {
	UiLayout layout;
	TextCatalog texts;
};

// The copy is shared by all copies of a template's function and lives as long as the last of them.
std::shared_ptr<Design> DesignOf(const GameContent &content, const std::string &file)
{
	return std::make_shared<Design>(Design{content.Layout(file), content.texts});
}

// A row template: the row file's widgets with T on its root, bound from
// `widgets` and then made ready by `then`.
template <class T, class Then>
platform::Template RowTemplate(const GameContent &content, const std::string &file, const WidgetTable<T> &widgets,
	Then then)
{
	// `widgets` is captured by reference, unlike the design, so it must outlive the template. The
	// static tables do; a table returned by SlotWidgets would dangle.
	auto design = DesignOf(content, file);
	std::string name = design->layout.root.name.empty() ? file : design->layout.root.name;
	return {name, [design, &widgets, then](platform::GameObject &row) {
		// The order matters: the widgets must exist before Bind can find them, and `then` comes
		// last so that it can use the bound fields and override what the layout set.
		design->layout.Build(row, design->texts);
		if(!row.GetComponent<platform::RectTransform>())
			row.AddComponent<platform::RectTransform>();
		auto &box = row.AddComponent<T>();
		widgets.Bind(box, row);
		then(box, row);
	}};
}

// Builds the list's layout on the page and gives back the container of its
// rows, the "rows" list.
platform::GameObject *ListContainer(platform::GameObject &page, const GameContent &content, const std::string &file)
{
	const auto &layout = content.Layout(file);
	auto &list = page.engine().CreateObject(layout.root.name.empty() ? file : layout.root.name, &page);
	layout.Build(list, content.texts);
	// A list whose layout makes no RectTransform is stretched over the page; one that brings its
	// own keeps its placement.
	if(!list.GetComponent<platform::RectTransform>())
		list.AddComponent<platform::RectTransform>().Stretch();
	// Without the named container the rows go straight into the list object, so the section still
	// works, though its rows are not where the layout wants them.
	auto *rows = layout.ListRows(list, ListSectionsBuilder::Rows);
	if(!rows)
		platform::Log::Warning(file + ": there is no list named 'rows'; the list is laid over the whole page.");
	return rows ? rows : &list;
}

// Gives the entry in both languages; the fallbacks below are written Portuguese first, then
// English.
TextCatalog::Entry Words(const GameContent &content, const char *key, TextCatalog::Entry fallback)
{
	const auto *found = content.texts.Find(key);
	return found ? *found : fallback;
}

Section *BuildEvents(platform::GameObject &page, const GameContent &content)
{
	auto &panel = page.AddComponent<EventPanel>();
	// The list has to be built before the Bind below, which looks for the note among the page's
	// objects.
	panel.root = ListContainer(page, content, "event-list.json");
	ListSectionsBuilder::EventListWidgets.Bind(panel, page);
	if(auto *note = panel.emptyNote.Get())
		note->SetActive(false);
	const auto &row = content.Layout("event-row.json");
	struct Looks {
		TextCatalog::Entry day, days;
		std::optional<platform::Color> gain, loss;
		std::optional<float> gap;
	};
	// Read once here and copied into the row function. An absent colour or gap stays an empty
	// optional, and the box then keeps its own default.
	Looks looks{Words(content, "events.dayLeft", {"dia", "day"}), Words(content, "events.daysLeft", {"dias", "days"}),
		row.ColorSetting("gainColor"), row.ColorSetting("lossColor"), row.Setting("slotGap")};
	panel.rowTemplate = RowTemplate(content, "event-row.json", ListSectionsBuilder::EventRowWidgets,
		[looks](EventBox &box, platform::GameObject &row) {
			box.dayWord = looks.day;
			box.daysWord = looks.days;
			if(looks.gain)
				box.gainColor = *looks.gain;
			if(looks.loss)
				box.lossColor = *looks.loss;
			if(looks.gap)
				box.slotGap = *looks.gap;
			for(std::size_t i = 0; i < box.slots.size(); ++i) {
				auto &slot = box.slots[i];
				// Slot i is bound to figure i, so SlotFigures must have a name for every slot, in
				// the order the box uses its slots. The table is a temporary, which is fine here
				// because it is used up within this statement.
				ListSectionsBuilder::SlotWidgets(ListSectionsBuilder::SlotFigures[i]).Bind(slot, row);
				// Slots start hidden, so a row shows no effect until the box turns one on.
				if(auto *object = slot.object.Get())
					object->SetActive(false);
			}
		});
	return &panel;
}

Section *BuildHistory(platform::GameObject &page, const GameContent &content)
{
	auto &panel = page.AddComponent<HistoryPanel>();
	panel.root = ListContainer(page, content, "history-list.json");
	panel.textRowTemplate = RowTemplate(content, "history-row.json", ListSectionsBuilder::HistoryRowWidgets,
		[](TextBox &, platform::GameObject &) {});
	// Rows are made in the language of the moment they are made in.
	TextCatalog::Entry caption;
	if(const auto *found = content.texts.Find(HistoryPanel::DateCaptionKey))
		caption = *found;
	// The caption is captured in both languages because the choice is made only when a row is
	// created. A language change therefore reaches new rows, while those already made keep their
	// caption. Any language but Portuguese gets the English words.
	panel.dateRowTemplate = RowTemplate(content, "date-row.json", ListSectionsBuilder::DateRowWidgets,
		[caption](DateBox &box, platform::GameObject &) {
			box.caption = TranslationManager::GameLanguage() == Language::Portuguese ? caption.portuguese
																				   : caption.english;
		});
	panel.moments = content.history;
	return &panel;
}

Section *BuildProperties(platform::GameObject &page, const GameContent &content)
{
	auto &panel = page.AddComponent<PropertyPanel>();
	panel.root = ListContainer(page, content, "property-list.json");
	panel.boxTemplate = RowTemplate(content, "property-box.json", ListSectionsBuilder::PropertyBoxWidgets,
		[](PropertyBox &box, platform::GameObject &row) {
			// Boxes are made closed, whatever the layout draws.
			if(auto *upgradePanel = box.upgradePanel.Get())
				upgradePanel->SetActive(false);
			// Only the height is changed, to match the closed panel; the width stays as the layout
			// gave it.
			if(auto *rect = row.GetComponent<platform::RectTransform>())
				rect->sizeDelta.Set(&platform::Vector2::y, PropertyBox::ClosedHeight);
		});
	return &panel;
}

} // namespace

// The kind must match exactly, capitals included. For an unknown one the page is left untouched
// and the caller gets null, so it has to check the result.
Section *ListSectionsBuilder::Build(platform::GameObject &page, const std::string &kind, const GameContent &content)
{
	if(kind == "event")
		return BuildEvents(page, content);
	if(kind == "history")
		return BuildHistory(page, content);
	if(kind == "property")
		return BuildProperties(page, content);
	return nullptr;
}
