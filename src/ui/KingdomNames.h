#pragma once

#include "core/Kingdom.h"
#include "i18n/Language.h"
#include "i18n/TextCatalog.h"

#include <array>
#include <string>
#include <vector>

// The kingdoms' names as the player reads them ("Reino Roxo", "Purple
// Kingdom"), the texts kingdom.<Name> of content/texts. A name the catalogue
// lacks reads as design data spells the kingdom ("Purple").
struct KingdomNames {
	std::array<TextCatalog::Entry, 5> names;

	static KingdomNames From(const TextCatalog &texts);
	static std::string Key(Kingdom kingdom);
	static std::vector<std::string> Keys();
	std::string Of(Kingdom kingdom, Language language) const;
};
