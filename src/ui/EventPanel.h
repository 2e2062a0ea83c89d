#pragma once

#include "ui/Section.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

// The section that lists the running timed events, one row each, in the
// order they were started. It is rebuilt at every day end, whichever section
// is shown, and whenever it becomes the current section; between rebuilds it
// shows what was running at the last one. With no event running it shows
// its empty note.
class EventPanel : public Section {
public:
	void Start() override;
	void OnDestroy() override;

	void OnAfterDayEnd();
	void PrepareContent() override;
	void DeleteAllChilds();

	// Each row is made from it under `root` and must carry an EventBox.
	platform::Template rowTemplate;
	platform::Ref<platform::GameObject> root;
	// Shown while no event runs: the list says so instead of standing empty.
	platform::Ref<platform::GameObject> emptyNote;
};
