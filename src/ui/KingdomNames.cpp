/*
 * Looks up display names in a table indexed by the kingdom's enum value, which From fills from the
 * text catalogue.
 */
#include "ui/KingdomNames.h"

KingdomNames KingdomNames::From(const TextCatalog &texts)
{
	KingdomNames found;
	for(Kingdom kingdom : AllKingdoms)
		if(const auto *entry = texts.Find(Key(kingdom)))
			found.names[static_cast<std::size_t>(kingdom)] = *entry;
	return found;
}

std::string KingdomNames::Key(Kingdom kingdom)
{
	return "kingdom." + std::string(KingdomName(kingdom));
}

std::vector<std::string> KingdomNames::Keys()
{
	std::vector<std::string> keys;
	for(Kingdom kingdom : AllKingdoms)
		keys.push_back(Key(kingdom));
	return keys;
}

std::string KingdomNames::Of(Kingdom kingdom, Language language) const
{
	auto index = static_cast<std::size_t>(kingdom);
	std::string name;
	// A value past the table's end leaves the name empty, just like a missing text, and both fall
	// back on KingdomName.
	if(index < names.size())
		name = language == Language::Portuguese ? names[index].portuguese : names[index].english;
	return name.empty() ? std::string(KingdomName(kingdom)) : name;
}
