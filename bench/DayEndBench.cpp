#include "core/GameManager.h"
#include "HookDriver.h"
#include "core/Kingdom.h"
#include "core/SoldierType.h"
#include "core/TimerPanel.h"
#include "map/Line.h"
#include "map/LineManager.h"
#include "map/NumSoldiersTextController.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/StartOrder.h"
#include "warfare/ArrowTemplate.h"
#include "warfare/BattleArrowController.h"
#include "warfare/BattleManager.h"
#include "warfare/InvasionBehaviour.h"

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A generated realm, headless: the properties on a square grid, each linked
// to its right and lower neighbours by a line, the five kingdoms in 3x3
// blocks so that borders (and so battles) grow with the map rather than with
// its side, two castles per kingdom, and every computer property able to
// invade. The player is Blue. With `oneRedCastle` Red has a single castle
// next to a Blue property, so one battle can end the kingdom.
class GeneratedRealm {
public:
	GeneratedRealm(int count, bool oneRedCastle)
	{
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
		auto folder = std::filesystem::temp_directory_path() / "fivebanners-bench";
		std::filesystem::create_directories(folder);
		engine = std::make_unique<platform::Engine>(platform::EngineOptions{folder, 11});
		StartOrder::Apply(*engine);

		auto &linesObject = engine->CreateObject("Lines");
		auto &lines = linesObject.AddComponent<LineManager>();
		auto &registryObject = engine->CreateObject("Properties");
		auto &registry = registryObject.AddComponent<PropertyManager>();
		registry.lineManager = &lines;
		registry.CastleLevel1 = "map/castle-1.svg";
		registry.VillageLevel1 = "map/village-1.svg";

		auto &game = engine->CreateObject("GameManager").AddComponent<GameManager>();
		game.EditButtons = &engine->CreateObject("EditButtons");
		game.CanvasBattle = &engine->CreateObject("CanvasBattle");
		game.arrowTemplate = ArrowTemplate::Make({});
		game.NumSoldier = {"NumSoldier", [](platform::GameObject &label) {
			label.AddComponent<NumSoldiersTextController>();
			label.engine().CreateObject("Number", &label).AddComponent<platform::Text>();
		}};
		engine->CreateObject("StartingKingdom").AddComponent<StartingKingdomController>().SetPlayerKingdom(Kingdom::Blue);
		engine->CreateObject("BattleManager").AddComponent<BattleManager>().playPresentation = false;

		const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
		std::array<int, 5> castles{};
		for(int i = 0; i < count; ++i) {
			int x = i % side, y = i / side;
			Kingdom kingdom = AllKingdoms[static_cast<std::size_t>((x / 3 + 2 * (y / 3)) % 5)];
			auto &object = engine->CreateObject("P" + std::to_string(i), &registryObject);
			object.transform.localPosition = {static_cast<float>(x) * 2, static_cast<float>(y) * 2, 0};
			object.AddComponent<platform::SpriteRenderer>();
			engine->CreateObject("Outline", &object).AddComponent<platform::SpriteRenderer>();
			auto &property = object.AddComponent<Property>();
			property.kingdom = kingdom;
			property.dominated = kingdom == Kingdom::Blue;
			property.type = PropertyType::Village;
			property.soldierLevel1 = 2;
			int &made = castles[static_cast<std::size_t>(kingdom)];
			if(made < 2 && !(oneRedCastle && kingdom == Kingdom::Red)) {
				property.type = PropertyType::Castle;
				property.mainProperty = true;
				++made;
			}
			if(kingdom != Kingdom::Blue)
				object.AddComponent<InvasionBehaviour>();
			properties.push_back(&property);
			if(x > 0)
				Link(lines, *properties[static_cast<std::size_t>(i - 1)], property);
			if(y > 0)
				Link(lines, *properties[static_cast<std::size_t>(i - side)], property);
		}
		if(oneRedCastle)
			for(Property *property : properties)
				if(property->kingdom == Kingdom::Red && BlueNeighbour(*property)) {
					property->type = PropertyType::Castle;
					property->mainProperty = true;
					redCastle = property;
					break;
				}
		for(Property *property : properties) {
			initialKingdom.push_back(property->kingdom);
			initialHeld.push_back(property->dominated);
		}
		engine->Frame(1.0f / 60); // the start pass: arrows, labels, subscriptions
		for(Kingdom kingdom : AllKingdoms)
			castlesOf[static_cast<std::size_t>(kingdom)] = registry.GetCastlesByKingdom(kingdom);
	}

	~GeneratedRealm()
	{
		engine.reset();
		TimerPanel::UnsubscribeDelegates();
		TimerPanel::SetPause(false);
	}

	// Back to the generated state with the day's orders: every Blue property
	// on a border sends 10 of its 14 soldiers at its first foreign neighbour,
	// and with a lone Red castle one Blue neighbour throws an army at it.
	void PrepareDay()
	{
		for(std::size_t i = 0; i < properties.size(); ++i) {
			Property &property = *properties[i];
			property.kingdom = initialKingdom[i];
			property.dominated = initialHeld[i];
			property.myCastles = castlesOf[static_cast<std::size_t>(property.kingdom)];
			property.SetSoldiers(SoldierType::InProperty, 14);
			property.SetSoldiers(SoldierType::Enemy, 0);
			property.SetSoldiers(SoldierType::ToGetOut, 0);
			for(const auto &arrow : property.ArrowsComingOut)
				if(auto *order = dynamic_cast<BattleArrowController *>(arrow.Get()))
					order->SetSoldiersToBeTransfered(0);
		}
		for(Property *property : properties) {
			if(!property->dominated)
				continue;
			if(auto *arrow = ArrowToForeign(*property)) {
				arrow->SetSoldiersToBeTransfered(10);
				property->SetSoldiers(SoldierType::ToGetOut, 10);
			}
		}
		if(redCastle) {
			redCastle->SetSoldiers(SoldierType::InProperty, 1);
			Property *from = BlueNeighbour(*redCastle);
			for(const auto &arrow : from->ArrowsComingOut)
				if(auto *order = dynamic_cast<BattleArrowController *>(arrow.Get()))
					order->SetSoldiersToBeTransfered(order->Destination() == redCastle ? 1000 : 0);
			from->SetSoldiers(SoldierType::InProperty, 1000);
			from->SetSoldiers(SoldierType::ToGetOut, 1000);
		}
	}

	// One whole day end, as the clock raises it.
	static void DayEnd()
	{
		Raise(TimerPanel::OnBeforeDayEnd);
		Raise(TimerPanel::OnDayEnd);
		Raise(TimerPanel::OnAfterDayEnd);
		Raise(TimerPanel::OnBattleTime);
	}

	std::int64_t Battles() const
	{
		auto *battles = engine->FindObjectOfType<BattleManager>();
		return battles->NumberOfBattlesWonByThePlayerLastTurn() + battles->NumberOfBattlesLostByThePlayerLastTurn();
	}
	bool RedHasFallen() const
	{
		for(Property *property : properties)
			if(property->kingdom == Kingdom::Red)
				return false;
		return true;
	}
	std::size_t Size() const { return properties.size(); }

private:
	void Link(LineManager &lines, Property &a, Property &b)
	{
		a.Neighbors.emplace_back(&b);
		b.Neighbors.emplace_back(&a);
		auto &object = engine->CreateObject("Line", &lines.gameObject());
		object.AddComponent<platform::SpriteRenderer>();
		auto &line = object.AddComponent<Line>();
		line.start = &a;
		line.end = &b;
		// A direction marker each way, half-way along the link.
		for(auto [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
			auto &marker = engine->CreateObject("Marker", &from->gameObject());
			marker.transform.localPosition = (to->gameObject().transform.localPosition
				- from->gameObject().transform.localPosition) * 0.5f;
			from->AddArrowDirection({&marker, &to->gameObject()});
		}
	}
	static Property *BlueNeighbour(const Property &property)
	{
		for(const auto &neighbour : property.Neighbors)
			if(neighbour && neighbour->kingdom == Kingdom::Blue)
				return neighbour.Get();
		return nullptr;
	}
	static BattleArrowController *ArrowToForeign(const Property &property)
	{
		for(const auto &arrow : property.ArrowsComingOut)
			if(arrow && arrow->Destination() && !arrow->Destination()->dominated)
				return dynamic_cast<BattleArrowController *>(arrow.Get());
		return nullptr;
	}

	std::unique_ptr<platform::Engine> engine;
	std::vector<Property *> properties;
	std::vector<Kingdom> initialKingdom;
	std::vector<bool> initialHeld;
	std::array<std::vector<platform::Ref<Property>>, 5> castlesOf;
	Property *redCastle = nullptr;
};

// Pushes the map out of every cache level by writing a buffer larger than
// the last one: a day end in the game follows seconds of frames that fill
// the caches with pictures, text and sound, not with the map's counts.
void EvictCaches()
{
	static std::vector<unsigned char> sweep(128u << 20);
	static unsigned char value = 0;
	++value;
	for(std::size_t i = 0; i < sweep.size(); i += 64)
		sweep[i] = value;
	benchmark::DoNotOptimize(sweep.data());
}

void Run(benchmark::State &state, bool oneRedCastle, bool coldCaches = false)
{
	GeneratedRealm realm(static_cast<int>(state.range(0)), oneRedCastle);
	std::int64_t battles = 0;
	bool fell = true;
	for(auto _ : state) {
		state.PauseTiming();
		realm.PrepareDay();
		if(coldCaches)
			EvictCaches();
		state.ResumeTiming();
		GeneratedRealm::DayEnd();
		state.PauseTiming();
		battles += realm.Battles();
		fell = fell && realm.RedHasFallen();
		state.ResumeTiming();
	}
	const auto size = static_cast<double>(realm.Size());
	state.counters["properties"] = size;
	state.counters["battles"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kAvgIterations);
	// Seconds per property and day end: what must stay flat as the map grows.
	state.counters["perProperty"] = benchmark::Counter(size, benchmark::Counter::kIsIterationInvariantRate
		| benchmark::Counter::kInvert);
	if(oneRedCastle && !fell)
		state.SkipWithError("Red did not fall: the benchmark measures no kingdom's fall");
}

// One whole day end: deliveries, economy, invasions, the after-day-end step,
// every battle fought without its presentation, and the restock.
void BM_DayEnd(benchmark::State &state) { Run(state, false); }
// The same day end in which Red loses its only castle, so every Red property
// changes holder and has its lines recoloured.
void BM_KingdomFall(benchmark::State &state) { Run(state, true); }
// The day end of BM_DayEnd with none of the map in the caches, as after the
// frames between two day ends: what each property costs once the size of the
// map no longer decides which cache level its objects sit in.
void BM_DayEndCold(benchmark::State &state) { Run(state, false, true); }

BENCHMARK(BM_DayEnd)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KingdomFall)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
// A fixed number of rounds: each eviction costs far more than the day end.
BENCHMARK(BM_DayEndCold)->Arg(50)->Arg(500)->Arg(5000)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
