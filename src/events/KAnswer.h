#pragma once

#include "events/Intensity.h"
#include "events/KEvent.h"

#include <memory>
#include <string>

// One answer of a happening: its label in both languages and the timed
// event it starts, at which intensity. An answer without an event starts
// nothing.
struct KAnswer {
	std::string portugueseAnswer = "Nova Resposta";
	std::string englishAnswer = "New Answer";
	std::shared_ptr<const KEvent> answerEvent;
	Intensity intensity = Intensity::light;
	bool showInInspector = true;
};
