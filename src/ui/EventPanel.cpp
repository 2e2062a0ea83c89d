/*
 * Lists the active events by rebuilding all rows each time. Start subscribes to the day end and
 * OnDestroy must undo it; the handler calls PrepareContent, which deletes the old rows before
 * making new ones.
 */
#include "ui/EventPanel.h"

#include "ui/EventBox.h"
#include "ui/ListRows.h"

#include "core/TimerPanel.h"
#include "events/KEventManager.h"

#include "platform/Engine.h"

void EventPanel::Start()
{
	Section::Start();
	TimerPanel::OnAfterDayEnd.Subscribe<&EventPanel::OnAfterDayEnd>(this);
}

void EventPanel::OnDestroy()
{
	TimerPanel::OnAfterDayEnd.Unsubscribe<&EventPanel::OnAfterDayEnd>(this);
}

void EventPanel::OnAfterDayEnd()
{
	PrepareContent();
}

void EventPanel::DeleteAllChilds()
{
	ListRows::DeleteAll(root.Get());
}

void EventPanel::PrepareContent()
{
	DeleteAllChilds();
	auto *container = root.Get();
	auto *events = engine().FindObjectOfType<KEventManager>();
	// Set before the early return, so the note also shows when there is no event manager.
	if(emptyNote)
		emptyNote->SetActive(!events || events->KEventsActives.empty());
	if(!container || !events)
		return;
	for(const auto &event : events->KEventsActives)
		if(auto *row = ListRows::Make<EventBox>(rowTemplate, *container))
			row->SetInformation(event, this);
}
