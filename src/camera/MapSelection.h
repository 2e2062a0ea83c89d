#pragma once

// Whether the finger now down is on the map itself, as the map's touch
// surface knows it (set when a press on the map starts, cleared when it
// ends). The camera pans and pinches only then, so drags that began on
// other controls leave the map alone. The touch surface of the map provides
// it; the camera finds it by a scene search.
class MapSelection {
public:
	virtual ~MapSelection() = default;
	virtual bool Selecionado() const = 0;
};
