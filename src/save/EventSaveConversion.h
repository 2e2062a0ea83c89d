#pragma once

#include "events/KEvent.h"
#include "save/EventSaveData.h"

#include <memory>
#include <string>
#include <unordered_map>

// Field-for-field copies between a running event and its record in the
// save file. Texts become text objects of the file: within one save, equal
// texts share one object (as the running copies of one kind share their
// kind's texts), so the file writes each once. A missing text in a file
// comes back as an empty one, since an event's texts are plain strings.
class EventSaveConversion {
public:
	EventSaveData ToSave(const KEvent &event);
	static std::shared_ptr<KEvent> ToEvent(const EventSaveData &saved);

private:
	SaveText Shared(const std::string &text);

	std::unordered_map<std::string, SaveText> texts;
};
