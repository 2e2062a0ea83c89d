#include "scenes/ListSectionsBuilder.h"

#include "scenes/HistoryMoments.h"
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
#include "platform/design/DesignReport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

#include <memory>

namespace {

struct Design {
	UiLayout layout;
	TextCatalog texts;
};

std::shared_ptr<Design> LoadDesign(const std::filesystem::path &contentFolder, const std::string &file)
{
	auto design = std::make_shared<Design>();
	design->layout = UiLayout::Load(contentFolder / "ui" / file);
	design->texts.Read(contentFolder / "ui" / "texts.json");
	return design;
}

platform::Text *Label(platform::GameObject &root, const std::string &file, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	auto *label = object ? object->GetComponent<platform::Text>() : nullptr;
	if(!label)
		platform::Log::Warning(file + ": there is no label named '" + name + "'; the row goes without it.");
	return label;
}

// A row template: the row file's widgets with T on its root, bound by `bind`.
template <class T, class Bind>
platform::Template RowTemplate(const std::filesystem::path &contentFolder, const std::string &file, Bind bind)
{
	auto design = LoadDesign(contentFolder, file);
	std::string name = design->layout.root.name.empty() ? file : design->layout.root.name;
	return {name, [design, file, bind](platform::GameObject &row) {
		design->layout.Build(row, design->texts);
		if(!row.GetComponent<platform::RectTransform>())
			row.AddComponent<platform::RectTransform>();
		bind(row.AddComponent<T>(), row, file);
	}};
}

// Builds the list's layout on the page and gives back the container of its
// rows: a list growing downward from the top of the "rows" widget, which
// scrolls it and clips it to itself.
platform::GameObject *ListContainer(platform::GameObject &page, const std::filesystem::path &contentFolder,
	const std::string &file)
{
	auto design = LoadDesign(contentFolder, file);
	auto &engine = page.engine();
	auto &list = engine.CreateObject(design->layout.root.name.empty() ? file : design->layout.root.name, &page);
	design->layout.Build(list, design->texts);
	if(!list.GetComponent<platform::RectTransform>())
		list.AddComponent<platform::RectTransform>().Stretch();
	auto *viewport = UiLayout::Find(list, "rows");
	if(!viewport) {
		platform::Log::Warning(file + ": there is no widget named 'rows'; the list is laid over the whole page.");
		viewport = &list;
	}
	auto &content = engine.CreateObject("content", viewport);
	auto &rect = content.AddComponent<platform::RectTransform>();
	rect.anchorMin = {0, 0};
	rect.anchorMax = {1, 0};
	rect.pivot = {0.5f, 0};
	rect.sizeDelta = {0, 0};
	auto &rows = content.AddComponent<platform::VerticalLayout>();
	rows.fitContent = true;
	const auto &layout = design->layout;
	rows.spacing = layout.Setting("spacing").value_or(rows.spacing);
	rows.paddingTop = layout.Setting("paddingTop").value_or(rows.paddingTop);
	rows.paddingBottom = layout.Setting("paddingBottom").value_or(rows.paddingBottom);
	rows.paddingLeft = layout.Setting("paddingLeft").value_or(rows.paddingLeft);
	rows.paddingRight = layout.Setting("paddingRight").value_or(rows.paddingRight);
	if(viewport != &list) {
		viewport->AddComponent<platform::RectMask>();
		viewport->AddComponent<platform::ScrollRect>().content = &rect;
	}
	return &content;
}

Section *BuildEvents(platform::GameObject &page, const std::filesystem::path &contentFolder)
{
	auto &panel = page.AddComponent<EventPanel>();
	panel.root = ListContainer(page, contentFolder, "event-list.json");
	panel.rowTemplate = RowTemplate<EventBox>(contentFolder, "event-row.json",
		[](EventBox &box, platform::GameObject &row, const std::string &file) {
			box.title = Label(row, file, "title");
			box.description = Label(row, file, "description");
			box.remainingDays = Label(row, file, "remainingDays");
		});
	return &panel;
}

Section *BuildHistory(platform::GameObject &page, const std::filesystem::path &contentFolder)
{
	auto &panel = page.AddComponent<HistoryPanel>();
	panel.root = ListContainer(page, contentFolder, "history-list.json");
	panel.textRowTemplate = RowTemplate<TextBox>(contentFolder, "history-row.json",
		[](TextBox &box, platform::GameObject &row, const std::string &file) {
			box.txt = Label(row, file, "txt");
			if(auto *detail = UiLayout::Find(row, "detail"))
				box.detail = detail->GetComponent<platform::Text>();
		});
	panel.dateRowTemplate = RowTemplate<DateBox>(contentFolder, "date-row.json",
		[](DateBox &box, platform::GameObject &row, const std::string &file) { box.date = Label(row, file, "date"); });
	platform::DesignReport report;
	panel.moments = HistoryMoments::Load(contentFolder, report);
	report.Log("; the history goes without it");
	return &panel;
}

platform::Image *Picture(platform::GameObject &root, const std::string &file, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	auto *image = object ? object->GetComponent<platform::Image>() : nullptr;
	if(!image)
		platform::Log::Warning(file + ": there is no image named '" + name + "'; the box goes without it.");
	return image;
}

template <auto Action>
void BindButton(platform::GameObject &root, const std::string &file, const char *name, PropertyBox &box)
{
	auto *object = UiLayout::Find(root, name);
	auto *button = object ? object->GetComponent<platform::Button>() : nullptr;
	if(button)
		button->onClick.Subscribe<Action>(&box);
	else
		platform::Log::Warning(file + ": there is no button named '" + name + "'; the box goes without it.");
}

Section *BuildProperties(platform::GameObject &page, const std::filesystem::path &contentFolder)
{
	auto &panel = page.AddComponent<PropertyPanel>();
	panel.root = ListContainer(page, contentFolder, "property-list.json");
	panel.boxTemplate = RowTemplate<PropertyBox>(contentFolder, "property-box.json",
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
			BindButton<&PropertyBox::Upgrade>(row, file, "upgradeButton", box);
			BindButton<&PropertyBox::GiveUp>(row, file, "giveUpButton", box);
			BindButton<&PropertyBox::OpenOrCloseUpgradePanel>(row, file, "unfoldButton", box);
			// Boxes are made closed, whatever the layout draws.
			box.upgradePanel = UiLayout::Find(row, "upgradePanel");
			if(auto *upgradePanel = box.upgradePanel.Get())
				upgradePanel->SetActive(false);
			else
				platform::Log::Warning(file + ": there is no 'upgradePanel'; the box cannot unfold.");
			if(auto *rect = row.GetComponent<platform::RectTransform>())
				rect->sizeDelta.y = PropertyBox::ClosedHeight;
		});
	return &panel;
}

} // namespace

Section *ListSectionsBuilder::Build(platform::GameObject &page, const std::string &kind,
	const std::filesystem::path &contentFolder)
{
	if(kind == "event")
		return BuildEvents(page, contentFolder);
	if(kind == "history")
		return BuildHistory(page, contentFolder);
	if(kind == "property")
		return BuildProperties(page, contentFolder);
	return nullptr;
}
