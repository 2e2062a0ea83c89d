/*
 * Checks the two list sections, running events and history, by the text their rows show. Each
 * fixture gives its panel a container and row templates whose labels are made by AddLabel, and
 * Shown turns the container back into strings to compare. The tests then add data, call
 * PrepareContent or raise a day end, and look at the rows. Old rows stay among the container's
 * children until a frame has run, so some tests check the shown rows and the real child count
 * separately.
 */
#include "TestWorld.h"
#include "HookDriver.h"

#include "core/TimerPanel.h"
#include "events/KEventManager.h"
#include "i18n/TranslationManager.h"
#include "ui/DateBox.h"
#include "ui/EventBox.h"
#include "ui/EventPanel.h"
#include "ui/HistoryPanel.h"
#include "ui/ListRows.h"
#include "ui/TextBox.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The label is a child object of the row. Shown reads children in order, so the order of the
// AddLabel calls is the order of the parts between the bars.
platform::Text &AddLabel(platform::GameObject &row, const std::string &name)
{
	return row.engine().CreateObject(name, &row).AddComponent<platform::Text>();
}

// What the rows under a list's container show, in order: each row's labels
// joined by "|".
std::vector<std::string> Shown(const platform::GameObject &container)
{
	std::vector<std::string> rows;
	// Rows thrown away by a rebuild are marked destroyed but can still be listed here until the
	// next frame; counting them would show old and new rows together.
	for(const auto &child : container.Children()) {
		if(child->IsDestroyed() || !child->ActiveSelf())
			continue;
		std::string line;
		for(const auto &label : child->Children())
			if(auto *text = label->GetComponent<platform::Text>())
				line += (line.empty() ? "" : "|") + text->text.Get();
		// A row without labels still adds an empty string, so a stray row makes the comparison
		// fail.
		rows.push_back(line);
	}
	return rows;
}

class EventPanelTest : public TestWorld {
protected:
	EventPanelTest()
	{
		TranslationManager::ResetLanguage();
		// Keep this ahead of the panel: the day-end test starts an event with 3 days left and
		// expects its row to say 2, so the countdown has to run before the rows are made.
		events = &Create("KEventManager").AddComponent<KEventManager>();
		auto &page = Create("EventPanel");
		page.AddComponent<platform::RectTransform>();
		panel = &page.AddComponent<EventPanel>();
		container = &Create("rows", &page);
		panel->root = container;
		// The name and the function that fills a new row. With these three labels a row reads as
		// title|description|remainingDays.
		panel->rowTemplate = {"EventRow", [](platform::GameObject &row) {
			auto &box = row.AddComponent<EventBox>();
			box.title = &AddLabel(row, "title");
			box.description = &AddLabel(row, "description");
			box.remainingDays = &AddLabel(row, "remainingDays");
		}};
		Frames(1);
	}

	// Puts an event straight into the manager's active list, as if it had begun earlier. The days
	// left are set on the copy, so the kind it was made from is unchanged.
	std::shared_ptr<KEvent> Running(const std::string &pt, const std::string &en, std::int32_t left)
	{
		auto kind = std::make_shared<KEvent>();
		kind->PortugueseExhibitionName = pt;
		kind->EnglishExhibitionName = en;
		kind->PortugueseDescription = pt + " (descrição)";
		kind->EnglishDescription = en + " (description)";
		auto running = KEvent::Copy(kind);
		running->LeftDuration = left;
		events->KEventsActives.push_back(running);
		return running;
	}

	KEventManager *events = nullptr;
	EventPanel *panel = nullptr;
	platform::GameObject *container = nullptr;
};

// The event manager started first, so a day end shows the days left after its countdown.
TEST_F(EventPanelTest, EmptyUntilTheFirstDayEndThenRebuiltAtEachOne)
{
	Running("Seca", "Drought", 3);
	EXPECT_EQ(ListRows::Count(*container), 0u);
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"Seca|Seca (descrição)|2"}));
	events->KEventsActives.clear();
	Raise(TimerPanel::OnAfterDayEnd);
	EXPECT_TRUE(Shown(*container).empty());
}

TEST_F(EventPanelTest, OneRowPerRunningEventInStartOrderWithItsDaysLeft)
{
	auto first = Running("Seca", "Drought", 0); // its last day end is over, it still runs
	auto second = Running("Seca", "Drought", 4);
	auto third = Running("Feira", "Fair", 2);
	panel->PrepareContent();
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"Seca|Seca (descrição)|0",
		"Seca|Seca (descrição)|4", "Feira|Feira (descrição)|2"}));
	// The first two events have the same name, so text alone cannot prove which is which.
	// Comparing the shared pointers checks that each row holds the very event it stands for.
	std::vector<std::shared_ptr<KEvent>> shown;
	for(auto *box : container->GetComponentsInChildren<EventBox>())
		shown.push_back(box->GetEvent());
	EXPECT_EQ(shown, (std::vector<std::shared_ptr<KEvent>>{first, second, third}));
}

TEST_F(EventPanelTest, RebuildingLeavesOneRowPerEventAndOldRowsKeepTheirLanguage)
{
	Running("Seca", "Drought", 3);
	panel->PrepareContent();
	TranslationManager::ChangeLanguage();
	// Two rebuilds with no frame between them: the second has to discard rows made a moment ago in
	// the same frame.
	panel->PrepareContent();
	panel->PrepareContent();
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"Drought|Drought (description)|3"}));
	Frames(1);
	// Counts the real children, destroyed or not, so it proves that the old rows are gone and not
	// merely skipped by Shown.
	EXPECT_EQ(container->Children().size(), 1u);

	Running("Feira", "Fair", 2);
	TranslationManager::ChangeLanguage();
	Frames(1);
	// Not rebuilt yet: the row still shows English and only the first event.
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"Drought|Drought (description)|3"}));
	TranslationManager::ResetLanguage();
}

// A moment without a description in either language, for tests that look at the kind and the day
// alone.
SOMoment M(std::int32_t day, MomentType type)
{
	return {day, type, "", ""};
}

class HistoryPanelTest : public TestWorld {
protected:
	HistoryPanelTest()
	{
		TranslationManager::ResetLanguage();
		auto &page = Create("HistoryPanel");
		page.AddComponent<platform::RectTransform>();
		panel = &page.AddComponent<HistoryPanel>();
		container = &Create("rows", &page);
		panel->root = container;
		// Moments and dates have templates of their own, and each makes a single label.
		// TextBox::detail stays unset here, so the rows show just the kind.
		panel->textRowTemplate = {"MomentRow", [](platform::GameObject &row) {
			auto &box = row.AddComponent<TextBox>();
			box.txt = &AddLabel(row, "txt");
		}};
		panel->dateRowTemplate = {"DateRow", [](platform::GameObject &row) {
			row.AddComponent<DateBox>().date = &AddLabel(row, "date");
		}};
		Frames(1);
	}

	HistoryPanel *panel = nullptr;
	platform::GameObject *container = nullptr;
};

TEST_F(HistoryPanelTest, NamesEachKindInPortugueseWithADateRowAheadOfEachDay)
{
	struct Case {
		std::vector<SOMoment> moments;
		std::vector<std::string> rows;
	};
	// A date row comes where the day changes: days 3, 12, 12, 14 give three date rows for four
	// moments. The kinds 7 and -1 get the word "Erro" instead of stopping the list, and no moments
	// give no rows, not even a date.
	const std::vector<Case> cases{
		{{M(1, MomentType::EVENT), M(1, MomentType::BATTLE), M(1, MomentType::HAPPENING)},
			{"DIA 1", "Evento", "Batalha", "Acontecimento"}},
		{{M(3, MomentType::EVENT), M(12, MomentType::BATTLE), M(12, MomentType::EVENT), M(14, MomentType::HAPPENING)},
			{"DIA 3", "Evento", "DIA 12", "Batalha", "Evento", "DIA 14", "Acontecimento"}},
		{{M(2, static_cast<MomentType>(7)), M(2, static_cast<MomentType>(-1))}, {"DIA 2", "Erro", "Erro"}},
		{{}, {}},
	};
	// The expected rows are the same in both passes: the kinds and "DIA" stay Portuguese when the
	// game is in English.
	for(Language language : {Language::Portuguese, Language::English})
		for(const Case &c : cases) {
			// ChangeLanguage switches to the other language, so it is called just when the current
			// one is not the one wanted.
			if(TranslationManager::GameLanguage() != language)
				TranslationManager::ChangeLanguage();
			panel->moments = c.moments;
			panel->PrepareContent();
			EXPECT_EQ(Shown(*container), c.rows);
			Frames(1);
		}
	TranslationManager::ResetLanguage();
}

TEST_F(HistoryPanelTest, WhatHappenedFollowsTheLanguageCurrentWhenTheRowWasMade)
{
	// Replaces the fixture's template with one that has a detail label, where the moment's own
	// text goes.
	panel->textRowTemplate = {"MomentRow", [](platform::GameObject &row) {
		auto &box = row.AddComponent<TextBox>();
		box.txt = &AddLabel(row, "txt");
		box.detail = &AddLabel(row, "detail");
	}};
	panel->moments = {{4, MomentType::BATTLE, "Cerco à quinta", "Siege of the farm"}};
	panel->PrepareContent();
	TranslationManager::ChangeLanguage();
	// Changing the language leaves finished rows alone. After the rebuild below the detail is
	// English, while the kind is still "Batalha".
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"DIA 4", "Batalha|Cerco à quinta"}));
	Frames(1);
	panel->PrepareContent();
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"DIA 4", "Batalha|Siege of the farm"}));
	TranslationManager::ResetLanguage();
}

TEST_F(HistoryPanelTest, SelectingTheSectionAgainStillShowsOneRowPerMoment)
{
	panel->moments = {M(5, MomentType::EVENT), M(5, MomentType::BATTLE), M(5, MomentType::HAPPENING)};
	panel->PrepareContent();
	// Leaving the section and coming back within one frame must not double the list.
	panel->UnprepareContent();
	panel->PrepareContent();
	Frames(1);
	EXPECT_EQ(Shown(*container), (std::vector<std::string>{"DIA 5", "Evento", "Batalha", "Acontecimento"}));
	// One date row and three moments.
	EXPECT_EQ(container->Children().size(), 4u);
}

} // namespace
