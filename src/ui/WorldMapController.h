#pragma once

#include "camera/MapSelection.h"
#include "platform/Singleton.h"

#include <vector>

// The map's touch surface: tells the camera whether the player's finger is
// down on the map itself rather than on a control. The surface is every part
// of the screen that no UI graphic covers, properties included, so a pan may
// start on a castle as well as on open land.
//
// A press belongs to the surface when it began there; it stays the surface's
// until that finger lifts, wherever it is lifted, even over a control.
class WorldMapController : public platform::Singleton<WorldMapController>, public MapSelection {
public:
	void Update() override;

	// A press began on the map surface / that press ended.
	void OnPointerDown(int fingerId);
	void OnPointerUp(int fingerId);

	// True while a press that started on the map surface lasts.
	bool Selecionado() const override { return selecionado; }

private:
	bool selecionado = false;
	std::vector<int> fingersOnMap;
};
