/*
 * Hands the engine a start rank for each of the listed component classes, one call per class. The
 * numbers come from the Rank enum, so moving a class in the order means changing its value there,
 * while a new class needs both a value and a call here.
 */
#include "scenes/StartOrder.h"

#include "audio/AudioPlayer.h"
#include "audio/GameplayMusicManager.h"
#include "audio/MenuMusicManager.h"
#include "audio/VolumeManager.h"
#include "core/GameManager.h"
#include "core/HudInfoManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "save/AutoSave.h"
#include "ui/EventPanel.h"
#include "ui/LoadingPanelHider.h"
#include "warfare/BattleArrowController.h"
#include "warfare/EnemyUpgradeBehaviour.h"
#include "warfare/InvasionBehaviour.h"
#include "warfare/RequestReinforcements.h"

// The order of these calls does not decide the start order; the rank does. KHappeningManager is
// registered before HudInfoManager, for example, yet starts after it, with 110 against 90.
void StartOrder::Apply(platform::Engine &engine)
{
	engine.SetStartRank<TimerPanel>(Clock);
	engine.SetStartRank<AudioPlayer>(Audio);
	engine.SetStartRank<VolumeManager>(Audio);
	engine.SetStartRank<MenuMusicManager>(Audio);
	engine.SetStartRank<GameplayMusicManager>(Audio);
	// Must stay below the rank of Property, so that the manager has started before the properties
	// it numbers: 30 against 200.
	engine.SetStartRank<PropertyManager>(Registry);
	engine.SetStartRank<StartingKingdomController>(StartingKingdom);
	engine.SetStartRank<GameManager>(Economy);
	engine.SetStartRank<KEventManager>(Events);
	engine.SetStartRank<HappinessManager>(Happiness);
	engine.SetStartRank<DefeatConditionManager>(Defeat);
	engine.SetStartRank<KHappeningManager>(Happenings);
	engine.SetStartRank<HudInfoManager>(TopBar);
	engine.SetStartRank<EventPanel>(EventList);
	engine.SetStartRank<Property>(Properties);
	engine.SetStartRank<BattleArrowController>(Arrows);
	engine.SetStartRank<InvasionBehaviour>(Invasions);
	engine.SetStartRank<EnemyUpgradeBehaviour>(EnemyUpgrades);
	engine.SetStartRank<RequestReinforcements>(Reinforcements);
	engine.SetStartRank<AutoSave>(AutoSaving);
	engine.SetStartRank<LoadingPanelHider>(SceneStarted);
}
