#pragma once

#include "ui/Section.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The strip of sections of the game screen, on the interface canvas. One
// section is current; changing it slides the old one out to one side and
// the new one in from the other, plays "change section", and has the two
// release and prepare their content. Only the two sections involved move.
//
// Every press of the primary pointer starts a swipe sequence: a quick
// horizontal flick (see SwipeInput) moves one section along the strip.
//
// The order of `sections` is design data, but two indexes are fixed by the
// game: SoldierSection is the soldier panel (a tap on a property checks for
// it) and TutorialSection is where the tutorial starts and ends.
class SectionManager : public platform::Component {
public:
	static constexpr std::int32_t SoldierSection = 4;
	static constexpr std::int32_t TutorialSection = 1;

	void Start() override;
	void Update() override;

	// Bound to the tab buttons; also called by the swipe and the tutorial.
	// An index outside the strip is logged and changes nothing.
	void SelectSection(std::int32_t i);
	void PrepareAll();
	platform::Sequence SwipeInput();

	std::optional<std::int32_t> IndexOf(const Section &section) const;
	Section *SectionAt(std::int32_t i) const;

	std::vector<platform::Ref<Section>> sections;
	std::int32_t currentSection = 2;
	float mouseMinOffset = 1;
	float timeMin = 0.25f;
};
