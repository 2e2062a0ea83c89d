#pragma once

#include "events/Chance.h"
#include "events/KAnswer.h"

#include <memory>
#include <string>
#include <vector>

// One kind of happening: a little story of the realm put to the player as a
// window with a title, a description and one row per answer. Catalogue
// entries are design data, never changed by play.
struct KHappening {
	// The catalogue key: the asset's own name, which is not one of its fields.
	std::string assetName;

	std::string PortugueseName = "Novo Acontecimento";
	std::string EnglishName = "New Happenning";
	std::string PortugueseDescription = "Descreva-o aqui";
	std::string EnglishDescription = "Describe it here";
	std::string PortugueseQuestion = "Faça uma pergunta";
	std::string EnglishQuestion = "Ask a question";
	Chance chance = Chance::Normal;
	std::vector<std::shared_ptr<const KAnswer>> Answers;
	bool showInInspector = true;
	bool showAnswers = true;
	bool showDescription = true;
};
