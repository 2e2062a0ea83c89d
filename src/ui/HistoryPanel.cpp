/*
 * Rebuilds the history list from the stored moments, in their stored order, with a date row
 * wherever the day changes. The language of the moments' texts is chosen at each rebuild.
 */
#include "ui/HistoryPanel.h"

#include "ui/DateBox.h"
#include "ui/ListRows.h"
#include "ui/TextBox.h"

#include "i18n/TranslationManager.h"

#include <optional>

std::string HistoryPanel::MomentWord(MomentType type)
{
	switch(type) {
	case MomentType::EVENT:
		return "Evento";
	case MomentType::HAPPENING:
		return "Acontecimento";
	case MomentType::BATTLE:
		return "Batalha";
	}
	return "Erro";
}

void HistoryPanel::DeleteAllChilds()
{
	ListRows::DeleteAll(root.Get());
}

void HistoryPanel::PrepareContent()
{
	DeleteAllChilds();
	auto *container = root.Get();
	if(!container)
		return;
	const bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	std::optional<std::int32_t> shownDay;
	for(const SOMoment &moment : moments) {
		// Compares with the previous moment only: days 3, 3, 5 give two date rows, but 3, 5, 3
		// give three, so the moments of a day have to stand together. The empty optional differs
		// from every day, which gives the first moment its date.
		if(moment.day != shownDay) {
			shownDay = moment.day;
			if(auto *date = ListRows::Make<DateBox>(dateRowTemplate, *container))
				date->SetInformation(moment.day);
		}
		if(auto *row = ListRows::Make<TextBox>(textRowTemplate, *container)) {
			row->SetInformation(MomentWord(moment.type));
			row->SetDetail(portuguese ? moment.portugueseText : moment.englishText);
		}
	}
}
