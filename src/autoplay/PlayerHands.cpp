/*
 * Turns each decision of the computer player into the calls on the game's own windows and panels
 * that carry it out. Orders, upgrades and give-ups report what the arrow or property shows
 * afterwards, not what was asked, so callers can react to a cut or refused request. Nothing is
 * kept between calls but the engine reference.
 */
#include "autoplay/PlayerHands.h"

#include "core/GameManager.h"
#include "events/HappeningWindow.h"
#include "events/HappeningWindowAnswer.h"
#include "map/Property.h"
#include "ui/PauseMenu.h"
#include "ui/PropertyWindow.h"
#include "ui/SoldierPanel.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"

#include <algorithm>

void PlayerHands::StartTroopEditing()
{
	// The panel offers only a toggle, so without this check a second start would switch editing
	// off.
	if(SoldierPanel::isEditButtonsEnable)
		return;
	if(auto *panel = engine.FindObjectOfType<SoldierPanel>())
		panel->ToggleEditButtons();
}

void PlayerHands::StopTroopEditing()
{
	if(!SoldierPanel::isEditButtonsEnable)
		return;
	if(auto *panel = engine.FindObjectOfType<SoldierPanel>())
		panel->ToggleEditButtons();
}

std::int32_t PlayerHands::Order(BattleArrowController &arrow, std::int32_t soldiers)
{
	auto &dialog = SendTroopsBox::Instance();
	dialog.Activate(&arrow, arrow.OpositeArrow());
	// The dialog opens on the arrow's standing order; the steps go from there.
	std::int32_t step = std::max(soldiers, 0) - dialog.NumberOfSoldiers();
	// Steps are relative: from a standing 8 to a wanted 5 the step is -3. An unchanged number is
	// still confirmed.
	if(step != 0)
		dialog.AddSoldiers(step);
	dialog.ConfirmSoldiers();
	return arrow.GetSoldiersToBeTransfered();
}

bool PlayerHands::Upgrade(Property &property)
{
	auto *window = PropertyWindow::ShowFor(property);
	if(!window)
		return false;
	const auto before = property.Level();
	window->UpgradeProperty();
	window->Close();
	return property.Level() != before;
}

bool PlayerHands::GiveUp(Property &property)
{
	auto *window = PropertyWindow::ShowFor(property);
	if(!window)
		return false;
	window->GiveUpProperty();
	window->Close();
	return !property.dominated;
}

void PlayerHands::Answer(HappeningWindow &window, std::size_t row)
{
	auto rows = window.gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
	if(rows.empty())
		return;
	// A row past the end becomes the last one; the empty check above must come first, as size() -
	// 1 would wrap around.
	rows[std::min(row, rows.size() - 1)]->ActivateEvent();
}

void PlayerHands::Save()
{
	// The pause button, the menu's save, and resume; a scene without the
	// menu (a small test world) saves as the menu would.
	auto *menu = engine.FindObjectOfType<PauseMenu>();
	if(!menu) {
		GameManager::Instance().SaveGame();
		return;
	}
	menu->Pause();
	menu->SaveGame();
	menu->Resume();
}
