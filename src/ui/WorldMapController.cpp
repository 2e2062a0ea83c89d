#include "ui/WorldMapController.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"

#include <algorithm>

void WorldMapController::Update()
{
	// The pointer router has already given this frame's new presses to the UI
	// or to the map, so whether the UI took one is known here.
	const auto &input = engine().Input();
	for(const auto &touch : input.Touches()) {
		bool over = touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled;
		if(touch.phase == platform::TouchPhase::Began && !engine().Pointers().PressTakenByUi(touch.fingerId))
			OnPointerDown(touch.fingerId);
		else if(over)
			OnPointerUp(touch.fingerId);
	}
	// A finger that vanished without a release (the window lost focus) ends its press too.
	for(int finger : std::vector<int>(fingersOnMap))
		if(!input.FindTouch(finger))
			OnPointerUp(finger);
}

void WorldMapController::OnPointerDown(int fingerId)
{
	if(std::find(fingersOnMap.begin(), fingersOnMap.end(), fingerId) == fingersOnMap.end())
		fingersOnMap.push_back(fingerId);
	selecionado = true;
}

void WorldMapController::OnPointerUp(int fingerId)
{
	std::erase(fingersOnMap, fingerId);
	selecionado = !fingersOnMap.empty();
}
