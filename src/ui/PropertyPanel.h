#pragma once

#include "ui/Section.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

// The section that lists the properties the player holds, one box each, in
// registry order. Rebuilt when it becomes the current section and after a
// give-up from one of its boxes, not at day ends: figures shown may be a
// day old while the section stays current.
class PropertyPanel : public Section {
public:
	void PrepareContent() override;
	void DeleteAllChilds();

	// Each box is made from it under `root` and must carry a PropertyBox.
	platform::Template boxTemplate;
	platform::Ref<platform::GameObject> root;
};
