#include "ui/SendTroopsCaption.h"

#include "i18n/TranslationManager.h"
#include "map/Property.h"

#include <algorithm>

namespace {

const std::string &In(const TextCatalog::Entry &entry, Language language)
{
	return language == Language::Portuguese ? entry.portuguese : entry.english;
}

std::string NameOf(const Property *property, Language language)
{
	if(!property)
		return "?";
	const std::string &name = language == Language::Portuguese ? property->portugueseTitle : property->englishTitle;
	return name.find_first_not_of(' ') == std::string::npos ? property->gameObject().Name() : name;
}

} // namespace

// Polled rather than told: the dialog has no hook, and the words change only
// when the arrow, its kind or the language does.
void SendTroopsCaption::Update()
{
	auto *dialog = box.Get();
	auto *arrow = dialog ? dialog->CurrentSourceArrow() : nullptr;
	if(!arrow)
		return;
	Language language = TranslationManager::GameLanguage();
	if(auto *label = facts.Get())
		label->text = FactsFor(*arrow, dialog->CurrentOpositeArrow(), language);
	if(arrow == shownArrow.Get() && arrow->GetTipo() == shownKind && language == shownLanguage)
		return;
	shownArrow = arrow;
	shownKind = arrow->GetTipo();
	shownLanguage = language;
	if(auto *label = title.Get())
		label->text = TitleFor(shownKind, language);
	if(auto *label = route.Get()) {
		label->text = RouteFor(*arrow, dialog->CurrentOpositeArrow(), language);
		label->fontSize = FittingSize(label->text, routeFontSize, routeWidth);
	}
}

// Bold letters of our font average about 0.6 of the font size in width; the
// estimate errs wide, so a fitted line never reaches the edge.
float SendTroopsCaption::FittingSize(const std::string &text, float designSize, float width)
{
	std::size_t letters = 0;
	for(unsigned char byte : text)
		if((byte & 0xC0) != 0x80)
			++letters;
	if(letters == 0)
		return designSize;
	return std::min(designSize, width / (0.66f * static_cast<float>(letters)));
}

namespace {

void Fill(std::string &text, const std::string &mark, std::int32_t value)
{
	if(auto at = text.find(mark); at != std::string::npos)
		text.replace(at, mark.size(), std::to_string(value));
}

} // namespace

std::string SendTroopsCaption::FactsFor(BattleArrowController &arrow, BattleArrowController *opposite,
	Language language) const
{
	std::string text;
	switch(arrow.GetTipo()) {
	case ArrowType::Arrow:
	case ArrowType::Battle:
		text = In(sendFacts, language);
		Fill(text, "{garrison}", arrow.Source() ? arrow.Source()->GetSoldiers(SoldierType::InProperty) : 0);
		Fill(text, "{ordered}", SendTroopsBox::OrderedElsewhere(arrow));
		break;
	case ArrowType::Abort:
		text = In(recallFacts, language);
		Fill(text, "{ordered}", opposite ? opposite->GetSoldiersToBeTransfered() : 0);
		break;
	case ArrowType::Disabled:
		break;
	}
	return text;
}

std::string SendTroopsCaption::TitleFor(ArrowType kind, Language language) const
{
	switch(kind) {
	case ArrowType::Arrow:
	case ArrowType::Battle:
		return In(sendTitle, language);
	case ArrowType::Abort:
		return In(recallTitle, language);
	case ArrowType::Disabled:
		break;
	}
	return In(closedTitle, language);
}

std::string SendTroopsCaption::RouteFor(BattleArrowController &arrow, BattleArrowController *opposite,
	Language language) const
{
	// An Abort arrow points at the player's property; the soldiers it calls
	// back are those of the attack going the other way.
	BattleArrowController &shown = arrow.GetTipo() == ArrowType::Abort && opposite ? *opposite : arrow;
	return NameOf(shown.Source(), language) + In(routeJoin, language) + NameOf(shown.Destination(), language);
}
