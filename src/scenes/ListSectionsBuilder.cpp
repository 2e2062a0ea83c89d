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
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>

namespace {

struct Design {
	UiLayout layout;
	TextCatalog texts;
};

std::shared_ptr<Design> DesignOf(const GameContent &content, const std::string &file)
{
	return std::make_shared<Design>(Design{content.Layout(file), content.texts});
}

platform::Text *Label(platform::GameObject &root, const std::string &file, const char *name)
{
	auto *label = UiLayout::FindWidget<platform::Text>(root, name);
	if(!label)
		platform::Log::Warning(file + ": there is no label named '" + name + "'; the row goes without it.");
	return label;
}

// A row template: the row file's widgets with T on its root, bound by `bind`.
template <class T, class Bind>
platform::Template RowTemplate(const GameContent &content, const std::string &file, Bind bind)
{
	auto design = DesignOf(content, file);
	std::string name = design->layout.root.name.empty() ? file : design->layout.root.name;
	return {name, [design, file, bind](platform::GameObject &row) {
		design->layout.Build(row, design->texts);
		if(!row.GetComponent<platform::RectTransform>())
			row.AddComponent<platform::RectTransform>();
		bind(row.AddComponent<T>(), row, file);
	}};
}

// Builds the list's layout on the page and gives back the container of its
// rows, the "rows" list.
platform::GameObject *ListContainer(platform::GameObject &page, const GameContent &content, const std::string &file)
{
	const auto &layout = content.Layout(file);
	auto &list = page.engine().CreateObject(layout.root.name.empty() ? file : layout.root.name, &page);
	layout.Build(list, content.texts);
	if(!list.GetComponent<platform::RectTransform>())
		list.AddComponent<platform::RectTransform>().Stretch();
	auto *rows = layout.ListRows(list, "rows");
	if(!rows)
		platform::Log::Warning(file + ": there is no list named 'rows'; the list is laid over the whole page.");
	return rows ? rows : &list;
}

TextCatalog::Entry Words(const GameContent &content, const char *key, TextCatalog::Entry fallback)
{
	const auto *found = content.texts.Find(key);
	return found ? *found : fallback;
}

Section *BuildEvents(platform::GameObject &page, const GameContent &content)
{
	auto &panel = page.AddComponent<EventPanel>();
	panel.root = ListContainer(page, content, "event-list.json");
	panel.emptyNote = UiLayout::Find(page, "emptyNote");
	if(auto *note = panel.emptyNote.Get())
		note->SetActive(false);
	const auto &row = content.Layout("event-row.json");
	struct Looks {
		TextCatalog::Entry day, days;
		std::optional<platform::Color> gain, loss;
		std::optional<float> gap;
	};
	Looks looks{Words(content, "events.dayLeft", {"dia", "day"}), Words(content, "events.daysLeft", {"dias", "days"}),
		row.ColorSetting("gainColor"), row.ColorSetting("lossColor"), row.Setting("slotGap")};
	panel.rowTemplate = RowTemplate<EventBox>(content, "event-row.json",
		[looks](EventBox &box, platform::GameObject &row, const std::string &file) {
			box.title = Label(row, file, "title");
			box.description = Label(row, file, "description");
			box.remainingDays = Label(row, file, "remainingDays");
			box.daysCaption = UiLayout::FindWidget<platform::Text>(row, "daysCaption");
			box.dayWord = looks.day;
			box.daysWord = looks.days;
			if(looks.gain)
				box.gainColor = *looks.gain;
			if(looks.loss)
				box.lossColor = *looks.loss;
			if(looks.gap)
				box.slotGap = *looks.gap;
			// In the order of KEvent::Effect::Figure.
			const char *slots[] = {"gold", "building", "food", "population", "happiness"};
			for(std::size_t i = 0; i < box.slots.size(); ++i) {
				auto &slot = box.slots[i];
				slot.object = UiLayout::Find(row, std::string(slots[i]) + "Effect");
				slot.figure = UiLayout::FindWidget<platform::Text>(row, std::string(slots[i]) + "Figure");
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
	panel.textRowTemplate = RowTemplate<TextBox>(content, "history-row.json",
		[](TextBox &box, platform::GameObject &row, const std::string &file) {
			box.txt = Label(row, file, "txt");
			if(auto *detail = UiLayout::Find(row, "detail"))
				box.detail = detail->GetComponent<platform::Text>();
		});
	// Rows are made in the language of the moment they are made in.
	TextCatalog::Entry caption;
	if(const auto *found = content.texts.Find(HistoryPanel::DateCaptionKey))
		caption = *found;
	panel.dateRowTemplate = RowTemplate<DateBox>(content, "date-row.json",
		[caption](DateBox &box, platform::GameObject &row, const std::string &file) {
			box.date = Label(row, file, "date");
			box.caption = TranslationManager::GameLanguage() == Language::Portuguese ? caption.portuguese
																				   : caption.english;
		});
	panel.moments = content.history;
	return &panel;
}

platform::Image *Picture(platform::GameObject &root, const std::string &file, const char *name)
{
	auto *image = UiLayout::FindWidget<platform::Image>(root, name);
	if(!image)
		platform::Log::Warning(file + ": there is no image named '" + name + "'; the box goes without it.");
	return image;
}

template <auto Action>
platform::Button *BindButton(platform::GameObject &root, const std::string &file, const char *name, PropertyBox &box)
{
	auto *button = UiLayout::FindWidget<platform::Button>(root, name);
	if(button)
		button->onClick.Subscribe<Action>(&box);
	else
		platform::Log::Warning(file + ": there is no button named '" + name + "'; the box goes without it.");
	return button;
}

Section *BuildProperties(platform::GameObject &page, const GameContent &content)
{
	auto &panel = page.AddComponent<PropertyPanel>();
	panel.root = ListContainer(page, content, "property-list.json");
	panel.boxTemplate = RowTemplate<PropertyBox>(content, "property-box.json",
		[](PropertyBox &box, platform::GameObject &row, const std::string &file) {
			box.icon = Picture(row, file, "icon");
			box.title = Label(row, file, "title");
			box.gold = Label(row, file, "gold");
			box.building = Label(row, file, "building");
			box.food = Label(row, file, "food");
			box.happiness = Label(row, file, "happiness");
			box.soldier = Label(row, file, "soldier");
			box.upgradeBuilding = Label(row, file, "upgradeBuilding");
			box.upgradeGold = Label(row, file, "upgradeGold");
			box.upgradeFood = Label(row, file, "upgradeFood");
			box.upgradeSoldier = Label(row, file, "upgradeSoldier");
			box.upgradeHappiness = Label(row, file, "upgradeHappiness");
			box.buildingCost = Label(row, file, "buildingCost");
			box.goldCost = Label(row, file, "goldCost");
			box.foodCost = Label(row, file, "foodCost");
			box.nextLevelText = Label(row, file, "nextLevelText");
			box.silhouetteIcon = Picture(row, file, "silhouetteIcon");
			box.upgradeButton = BindButton<&PropertyBox::Upgrade>(row, file, "upgradeButton", box);
			box.giveUpButton = BindButton<&PropertyBox::GiveUp>(row, file, "giveUpButton", box);
			BindButton<&PropertyBox::OpenOrCloseUpgradePanel>(row, file, "unfoldButton", box);
			// Boxes are made closed, whatever the layout draws.
			box.upgradePanel = UiLayout::Find(row, "upgradePanel");
			if(auto *upgradePanel = box.upgradePanel.Get())
				upgradePanel->SetActive(false);
			else
				platform::Log::Warning(file + ": there is no 'upgradePanel'; the box cannot unfold.");
			if(auto *rect = row.GetComponent<platform::RectTransform>())
				rect->sizeDelta.Set(&platform::Vector2::y, PropertyBox::ClosedHeight);
		});
	return &panel;
}

} // namespace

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
