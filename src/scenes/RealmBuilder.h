#pragma once

#include "scenes/RealmDesign.h"

#include "platform/Engine.h"

class GameManager;

// Turns the realm's design into the map's scene objects: the background, the
// line manager with one line per neighbour pair, and the registry with one
// territory object per property (picture, outline, tap target, markers).
// The objects' order is registry order and start order, so it follows the
// design's order exactly.
class RealmBuilder {
public:
	struct Built {
		platform::GameObject *registry = nullptr;
		platform::GameObject *lines = nullptr;
	};

	static Built Build(platform::Engine &engine, const RealmDesign &design, GameManager &game);
};
