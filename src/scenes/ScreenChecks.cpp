/*
 * Runs the builders' widget tables against the layouts in the loaded content and collects the
 * findings in one shared report. Layouts with a field of their own in GameContent go straight to
 * Walk, while those kept by file name in content.layouts go through a lookup that passes over
 * absent ones. The list sections and the floating income bring their own Check functions, which
 * are called directly. The content is passed as const, so the report is what the checks change.
 */
#include "scenes/ScreenChecks.h"

#include "scenes/BattleWindowBuilder.h"
#include "scenes/ConfirmationWindowBuilder.h"
#include "scenes/EventNoticeBuilder.h"
#include "scenes/FloatingIncomeBuilder.h"
#include "scenes/GameFinishedScreens.h"
#include "scenes/HappeningWindowTemplates.h"
#include "scenes/KingdomBannerBuilder.h"
#include "scenes/ListSectionsBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/OptionsScreenBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/PropertyWindowTemplate.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SectionsBuilder.h"
#include "scenes/SendTroopsDialogBuilder.h"
#include "scenes/TopBar.h"
#include "scenes/TutorialBuilder.h"

#include <string>

namespace {

// Takes several tables at once, so one tree can be checked for more than one binder in a single
// call. The fold over the comma operator runs the checks from left to right.
template <class... Tables>
void Walk(const UiLayout &layout, const std::string &file, const char *rootPath, platform::DesignReport &report,
	const Tables &...tables)
{
	(tables.Check(layout, file, rootPath, report), ...);
}

} // namespace

void CheckScreens(const GameContent &content, platform::DesignReport &report)
{
	// A layout of ui/, checked where the content has it.
	auto ui = [&](const std::string &file, const auto &...tables) {
		// A file that content.layouts lacks is passed over without a finding, so the absence of a
		// whole layout does not show in the report here.
		if(auto found = content.layouts.find(file); found != content.layouts.end())
			Walk(found->second, "ui/" + file, "root", report, tables...);
	};
	Walk(content.topBar, "ui/top-bar.json", "root", report, TopBar::Labels, TopBar::DayBar, TopBar::FlagWidgets);
	Walk(content.propertyWindow, "ui/property-window.json", "root", report, PropertyWindowTemplate::Widgets);

	const auto &tutorial = content.tutorial;
	// One file holds three trees, so each call gives its own root path; the file name alone would
	// not tell which tree a finding is about.
	Walk(tutorial.prompt, TutorialDesign::File, "prompt.root", report, TutorialBuilder::PromptWidgets);
	Walk(tutorial.page, TutorialDesign::File, "page.root", report, TutorialBuilder::PageWidgets,
		TutorialBuilder::PagePartWidgets);
	// Section pages are held to PageWidgets alone: the marker, card and picture of PagePartWidgets
	// are not asked of this layout.
	Walk(tutorial.sectionPage, TutorialDesign::File, "sectionPage.root", report, TutorialBuilder::PageWidgets);
	Walk(content.pauseMenu.button, PauseMenuDesign::File, "button.root", report, PauseMenuBuilder::ButtonWidgets,
		PauseMenuBuilder::SpeedWidgets);
	Walk(content.pauseMenu.menu, PauseMenuDesign::File, "menu.root", report, PauseMenuBuilder::MenuWidgets);
	Walk(content.sections.layout, "ui/sections.json", "layout", report, SectionsBuilder::Templates,
		SectionsBuilder::TabWidgets, SectionsBuilder::EditBarWidgets);
	// SideWidgets gives a table for one side, so the same layout is walked once per side.
	for(const char *side : BattleWindowBuilder::Sides)
		Walk(content.battleWindow.layout, "warfare/battle-window.json", "layout.root", report,
			BattleWindowBuilder::SideWidgets(side));
	Walk(content.battleWindow.layout, "warfare/battle-window.json", "layout.root", report, BattleWindowBuilder::Widgets,
		BattleWindowBuilder::PartWidgets);
	// The layout is a plain value that exists even when nothing was read into it; without this
	// test an empty tree would be checked for its required widgets.
	if(content.sendTroops.hasLayout)
		Walk(content.sendTroops.layout, "ui/send-troops.json", "layout.root", report,
			SendTroopsDialogBuilder::BoxWidgets, SendTroopsDialogBuilder::CaptionWidgets);
	ListSectionsBuilder::Check(content, report);
	Walk(content.Layout(HappeningWindowTemplates::WindowFile), "ui/happening-window.json", "root", report,
		HappeningWindowTemplates::WindowWidgets);
	Walk(content.Layout(HappeningWindowTemplates::AnswerFile), "ui/happening-answer.json", "root", report,
		HappeningWindowTemplates::AnswerWidgets);

	// PrivacyWidgets is checked here and again for the options layout, so a change to that table
	// affects both files.
	ui(MainMenuScene::MenuFile, MainMenuScene::MenuWidgets, MainMenuScene::MenuPartWidgets,
		OptionsScreenBuilder::PrivacyWidgets);
	ui(MainMenuScene::LoadingFile, MainMenuScene::LoadingWidgets);
	ui(MainMenuScene::CreditsFile, MainMenuScene::CreditsWidgets, MainMenuScene::CreditsPartWidgets);
	ui(OptionsScreenBuilder::Layout, OptionsScreenBuilder::Widgets, OptionsScreenBuilder::PrivacyWidgets);
	// The table depends on the prefix, so the options layout is looked up and walked again for
	// each entry.
	for(const auto &[prefix, control] : OptionsScreenBuilder::Volumes)
		ui(OptionsScreenBuilder::Layout, OptionsScreenBuilder::VolumeWidgets(prefix));
	ui("event-notice.json", EventNoticeBuilder::Widgets);
	ui("save-notice.json", SaveNoticeBuilder::Widgets);
	ui("game-finished.json", GameFinishedScreens::Widgets, GameFinishedScreens::PartWidgets);
	ui(KingdomBannerBuilder::File, KingdomBannerBuilder::Widgets, KingdomBannerBuilder::FlagWidgets);
	ui(ConfirmationWindowBuilder::File, ConfirmationWindowBuilder::Widgets);
	// FloatingIncomeBuilder has a Check function instead of a table to hand over, so the lookup
	// that `ui` does is repeated here.
	if(auto income = content.layouts.find("floating-income.json"); income != content.layouts.end())
		FloatingIncomeBuilder::Check(income->second, "ui/floating-income.json", report);
}
