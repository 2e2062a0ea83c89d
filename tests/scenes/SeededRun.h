#pragma once

#include "TestWorld.h"

#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"
#include "ui/ConfirmationWindow.h"
#include "ui/PropertyWindow.h"
#include "warfare/BattleArrowController.h"
#include "warfare/BattleManager.h"
#include "warfare/SendTroopsBox.h"
#include "warfare/SoldierConservation.h"

#include "platform/Log.h"

#include <cstdint>
#include <random>
#include <vector>

// The shipped game scene played headless day by day by a seeded
// player who orders soldiers along random arrows, takes some back through
// the Abort arrows, and now and then gives up a property whose orders stand.
// Battles are fought without their camera flights and windows, so every day
// end is one frame of the day's length. Unless told to keep the end of the
// game, the realm plays on whatever befalls it: the defeat check is taken
// out, since a lost castle would end the game and stop the clock long before
// the hundredth day.
class SeededRun : public TestWorld {
protected:
	explicit SeededRun(std::uint32_t seed = 20261223, bool keepEndOfGame = false)
		: player(seed)
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
		engine->FindObjectOfType<BattleManager>()->playPresentation = false;
		if(!keepEndOfGame)
			engine->Destroy(engine->FindObjectOfType<DefeatConditionManager>()->gameObject());
		// Nor do happenings come up: their windows would hold the clock.
		engine->FindObjectOfType<KHappeningManager>()->HappenningChance = 0;
		checker = &Create("SoldierConservation").AddComponent<SoldierConservation>();
		clock = engine->FindObjectOfType<TimerPanel>();
		Frames(1);
	}

	template <class T>
	T *Pick(const std::vector<T *> &from)
	{
		if(from.empty())
			return nullptr;
		return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(player)];
	}
	bool Chance(double p) { return std::bernoulli_distribution(p)(player); }

	// Arrows of the given kind from the properties the player holds (or,
	// for Abort, toward them).
	std::vector<BattleArrowController *> Arrows(ArrowType kind) const
	{
		std::vector<BattleArrowController *> found;
		for(auto *arrow : engine->FindObjectsOfType<BattleArrowController>())
			if(arrow->GetTipo() == kind)
				found.push_back(arrow);
		return found;
	}

	void Order(BattleArrowController *arrow, int soldiers)
	{
		if(!arrow)
			return;
		auto &dialog = SendTroopsBox::Instance();
		dialog.Activate(arrow, arrow->OpositeArrow());
		dialog.AddSoldiers(soldiers);
		dialog.ConfirmSoldiers();
	}

	void PlayOneDay()
	{
		for(int i = 0; i < 4; ++i) {
			auto kind = Chance(0.5) ? ArrowType::Battle : ArrowType::Arrow;
			Order(Pick(Arrows(kind)), std::uniform_int_distribution(1, 25)(player));
		}
		if(Chance(0.3))
			Order(Pick(Arrows(ArrowType::Abort)), std::uniform_int_distribution(1, 10)(player));

		if(!Chance(0.2))
			return;
		std::vector<Property *> ordering;
		for(const auto &property : PropertyManager::Instance().Propriedades)
			if(property->dominated && property->canBeAbandonedOrLostInBattle
				&& property->GetSoldiers(SoldierType::ToGetOut) > 0)
				ordering.push_back(property.Get());
		if(auto *given = Pick(ordering))
			if(auto *window = PropertyWindow::ShowFor(*given)) {
				window->GiveUpProperty();
				// A starting castle asks first; this player means it.
				if(auto *question = ConfirmationWindow::InScene(*engine); question && question->Asking())
					question->Confirm();
				window->Close();
				++giveUpsWithOrders;
			}
	}

	SoldierConservation *checker = nullptr;
	TimerPanel *clock = nullptr;
	std::mt19937 player;
	int giveUpsWithOrders = 0;
};
