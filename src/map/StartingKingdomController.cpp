#include "map/StartingKingdomController.h"

#include "camera/MapView.h"
#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"

#include <array>

void StartingKingdomController::Start()
{
	SetUpCameraPosition();
}

void StartingKingdomController::DefinePlayerKingdom(std::optional<Kingdom> asked)
{
	constexpr std::array candidates{Kingdom::Blue, Kingdom::Green, Kingdom::Orange, Kingdom::Purple, Kingdom::Red};
	// Drawn even when a kingdom is asked for, so that asking for the kingdom
	// a seed draws anyway plays that seed's very game.
	Kingdom chosen = candidates[static_cast<std::size_t>(engine().Rng().Range(0, 5))];
	if(asked)
		chosen = *asked;
	for(Kingdom candidate : candidates)
		for(const auto &property : GetKingdomProperties(candidate))
			property->SetDominated(candidate == chosen, false);
	kingdom = chosen;
}

void StartingKingdomController::SetUpCameraPosition()
{
	auto properties = GetKingdomProperties(kingdom);
	if(properties.empty() || !mainCamera)
		return;
	float x = 0, y = 0;
	for(const auto &property : properties) {
		auto position = property->gameObject().WorldPosition();
		x += position.x;
		y += position.y;
	}
	float count = static_cast<float>(properties.size());
	platform::Vector2 centre{x / count, y / count};
	// The kingdom shows in the middle of the map that the bars leave free,
	// not under the top bar or the tab bar.
	if(auto *camera = mainCamera->GetComponent<platform::Camera>())
		centre = MapView::CameraPositionShowing(*camera, centre, MapView::Visible(engine()).Center());
	auto position = mainCamera->WorldPosition();
	mainCamera->SetWorldPosition({centre.x, centre.y, position.z});
}

std::vector<platform::Ref<Property>> StartingKingdomController::GetKingdomProperties(Kingdom which) const
{
	std::vector<platform::Ref<Property>> found;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(property && property->kingdom == which)
			found.push_back(property);
	return found;
}
