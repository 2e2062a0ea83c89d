#pragma once

#include "ui/MomentType.h"
#include "ui/SOMoment.h"
#include "ui/Section.h"

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

#include <string>
#include <vector>

// The section that shows the realm's chronicle before the game: a date row
// ("Crônica, dia 12") ahead of the moments of each day, then one row per
// moment naming its kind with what happened below. The moments are design
// data; play adds none. Rebuilt whenever the section becomes current.
class HistoryPanel : public Section {
public:
	// The kind's word, Portuguese in both languages; "Erro" for a value
	// outside MomentType.
	static std::string MomentWord(MomentType type);
	// The text of content/texts that captions the date rows, {day} for the day.
	static constexpr const char *DateCaptionKey = "history.date";

	void PrepareContent() override;
	void DeleteAllChilds();

	platform::Template textRowTemplate; // carries a TextBox
	platform::Template dateRowTemplate; // carries a DateBox
	platform::Ref<platform::GameObject> root;
	std::vector<SOMoment> moments;
};
