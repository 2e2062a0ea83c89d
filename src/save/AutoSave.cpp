#include "save/AutoSave.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "save/SaveSystem.h"

void AutoSave::Start()
{
	TimerPanel::OnBattleEnded.Subscribe<&AutoSave::TimerPanel_OnBattleEnded>(this);
}

void AutoSave::OnApplicationQuit()
{
	TimerPanel::OnBattleEnded.Unsubscribe<&AutoSave::TimerPanel_OnBattleEnded>(this);
	Save();
}

void AutoSave::OnApplicationPause(bool paused)
{
	if(paused)
		Save();
}

void AutoSave::TimerPanel_OnBattleEnded()
{
	Save();
}

void AutoSave::Save()
{
	// Before the scene has started, a continued game has not begun to load
	// yet: what stands is the map's opening state.
	if(!Started())
		return;
	auto *game = engine().FindObjectOfType<GameManager>();
	if(game && game->InProgress())
		game->SaveGame();
}
