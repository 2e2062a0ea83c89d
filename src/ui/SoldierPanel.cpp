/*
 * Runs the troop-editing mode of the soldier section. Entering or leaving the section only shows
 * or hides the battle canvas, while the switch flips the static isEditButtonsEnable, which
 * IgnoresPropertyTaps reads together with the current section. Start puts the mode, the switch
 * colour and the arrow layer back to off, so the three begin in agreement.
 */
#include "ui/SoldierPanel.h"

#include "ui/SectionManager.h"

#include "audio/AudioPlayer.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "warfare/BattleArrowController.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Engine.h"

bool SoldierPanel::IgnoresPropertyTaps()
{
	if(!isEditButtonsEnable || !platform::Engine::HasCurrent())
		return false;
	auto *manager = platform::Engine::Current().FindObjectOfType<SectionManager>();
	return manager && manager->currentSection == SectionManager::SoldierSection;
}

void SoldierPanel::Start()
{
	Section::Start();
	InitializeEditToggle();
	SetCanvasBattleActive(false);
}

void SoldierPanel::InitializeEditToggle()
{
	isEditButtonsEnable = false;
	if(toggle)
		toggle->color = editDisabledColor;
	fade.Kill();
	if(editButtonsGroup) {
		editButtonsGroup->interactable = false;
		editButtonsGroup->blocksRaycasts = false;
		editButtonsGroup->alpha = 0;
	}
}

void SoldierPanel::PrepareContent()
{
	SetCanvasBattleActive(true);
}

void SoldierPanel::UnprepareContent()
{
	SetCanvasBattleActive(false);
}

void SoldierPanel::ToggleEditButtons()
{
	isEditButtonsEnable = !isEditButtonsEnable;
	if(isEditButtonsEnable)
		AudioPlayer::Instance().Play("enter battle mode");
	TimerPanel::SetPause(isEditButtonsEnable);
	if(toggle)
		toggle->color = isEditButtonsEnable ? editEnabledColor : editDisabledColor;

	// The old fade is killed so that two never write the alpha at once. The new one starts from
	// the current alpha, so a press halfway through turns back without a jump.
	fade.Kill();
	if(auto *group = editButtonsGroup.Get()) {
		group->interactable = isEditButtonsEnable;
		group->blocksRaycasts = isEditButtonsEnable;
		// The fade may outlive the group, so its setter tests a Ref.
		platform::Ref<platform::CanvasGroup> target(group);
		fade = engine().Tweens().Float(*this, group->alpha, isEditButtonsEnable ? 1.0f : 0.0f, editButtonsFadeTime,
			platform::Ease::OutQuad, [target](float alpha) {
				if(target)
					target->alpha = alpha;
			});
	}

	if(!isEditButtonsEnable) {
		auto &dialog = SendTroopsBox::Instance();
		if(dialog.IsActivated())
			dialog.CancelOperation();
	}
}

void SoldierPanel::SetCanvasBattleActive(bool active)
{
	if(CanvasBattle)
		CanvasBattle->SetActive(active);
}
