/*
 * Ties each section key to the settings table of one component type. Read finds the table by a
 * part's key and stores the parsed values under it; Apply, in the header, finds them by the
 * table's address, so a type not listed in Sections gets nothing, silently.
 */
#include "scenes/GameSceneSettings.h"

#include "camera/CameraMovement.h"
#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/HappinessManager.h"
#include "events/KHappeningManager.h"

#include "platform/render/Camera.h"

#include <algorithm>

const std::vector<GameSceneSettings::Section> GameSceneSettings::Sections = {
	{"timerPanel", &TimerPanel::DesignSettings},
	{"camera", &platform::Camera::DesignSettings},
	{"happinessManager", &HappinessManager::DesignSettings},
	{"defeatConditionManager", &DefeatConditionManager::DesignSettings},
	{"happeningManager", &KHappeningManager::DesignSettings},
	{"gameManager", &GameManager::DesignSettings},
	{"cameraMovement", &CameraMovement::DesignSettings},
};

void GameSceneSettings::Read(const platform::DesignNode &file, platform::DesignReferences &names)
{
	for(const platform::DesignNode &part : file) {
		auto section = std::find_if(Sections.begin(), Sections.end(),
			[&part](const Section &known) { return part.Key() == known.key; });
		// Should a key come twice, the later part replaces the earlier one's values whole.
		if(section == Sections.end())
			part.ReportUnknown();
		else
			values[section->key] = section->table->Read(part, names);
	}
}
