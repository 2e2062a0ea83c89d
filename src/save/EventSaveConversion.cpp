/*
 * Copies a running event to its saved form and back, field by field. Texts and amounts go through
 * two parallel tables of member pointers, one here for the running event and one in SaveSchema for
 * the saved one; the rest is copied by name. On the way out, equal texts are shared through one
 * map.
 */
#include "save/EventSaveConversion.h"

#include "save/SaveSchema.h"

namespace {

// The 24 amounts of a running event, in the file's order.
constexpr std::array<std::int32_t KEvent::*, 24> EventAmounts{
	&KEvent::PercentGoldLight, &KEvent::PercentFoodLight, &KEvent::PercentBuildingLight, &KEvent::PercentPeopleLight,
	&KEvent::PercentHappinessLight, &KEvent::PercentGoldMedium, &KEvent::PercentFoodMedium,
	&KEvent::PercentBuildingMedium, &KEvent::PercentPeopleMedium, &KEvent::PercentHappinessMedium,
	&KEvent::PercentGoldHeavy, &KEvent::PercentFoodHeavy, &KEvent::PercentBuildingHeavy, &KEvent::PercentPeopleHeavy,
	&KEvent::PercentHappinessHeavy, &KEvent::AbsoluteGoldLight, &KEvent::AbsoluteFoodLight,
	&KEvent::AbsoluteBuildingLight, &KEvent::AbsoluteGoldMedium, &KEvent::AbsoluteFoodMedium,
	&KEvent::AbsoluteBuildingMedium, &KEvent::AbsoluteGoldHeavy, &KEvent::AbsoluteFoodHeavy,
	&KEvent::AbsoluteBuildingHeavy};

// Paired by index with SaveSchema::EventTexts: entry i here and entry i there must mean the same
// field, or texts would change places in both directions.
constexpr std::array<std::string KEvent::*, 5> EventTexts{&KEvent::PortugueseExhibitionName,
	&KEvent::EnglishExhibitionName, &KEvent::InternalName, &KEvent::PortugueseDescription, &KEvent::EnglishDescription};

} // namespace

// The first use of a text makes its SaveText and later uses get that one, even from another field
// or event, as long as `texts` keeps it.
SaveText EventSaveConversion::Shared(const std::string &text)
{
	auto [found, isNew] = texts.try_emplace(text);
	if(isNew)
		found->second = MakeSaveText(text);
	return found->second;
}

EventSaveData EventSaveConversion::ToSave(const KEvent &event)
{
	EventSaveData saved;
	for(std::size_t i = 0; i < EventTexts.size(); ++i)
		saved.*SaveSchema::EventTexts[i].field = Shared(event.*EventTexts[i]);
	saved.Duration = event.Duration;
	saved.LeftDuration = event.LeftDuration;
	saved.ActiveIntensity = event.ActiveIntensity;
	saved.mode = event.mode;
	saved.battle = event.battle;
	saved.chance = event.chance;
	// The same pairing by index as for the texts, so both tables must change together.
	for(std::size_t i = 0; i < EventAmounts.size(); ++i)
		saved.*SaveSchema::EventAmounts[i].field = event.*EventAmounts[i];
	saved.showInInspector = event.showInInspector;
	return saved;
}

std::shared_ptr<KEvent> EventSaveConversion::ToEvent(const EventSaveData &saved)
{
	auto event = std::make_shared<KEvent>();
	for(std::size_t i = 0; i < EventTexts.size(); ++i) {
		const SaveText &text = saved.*SaveSchema::EventTexts[i].field;
		// A saved text may be null but a std::string cannot, so null comes back as an empty
		// string.
		event.get()->*EventTexts[i] = text ? *text : std::string();
	}
	event->Duration = saved.Duration;
	event->LeftDuration = saved.LeftDuration;
	event->ActiveIntensity = saved.ActiveIntensity;
	event->mode = saved.mode;
	event->battle = saved.battle;
	event->chance = saved.chance;
	for(std::size_t i = 0; i < EventAmounts.size(); ++i)
		event.get()->*EventAmounts[i] = saved.*SaveSchema::EventAmounts[i].field;
	event->showInInspector = saved.showInInspector;
	return event;
}
