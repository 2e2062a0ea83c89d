#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;

// Builds the objects of one scene. Builders are registered with the engine in
// the order of the scene list.
using SceneBuilder = std::function<void(Engine &)>;

// The root objects of one loaded scene, in creation order.
class Scene {
public:
	Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

	const std::string &Name() const { return name; }
	int BuildIndex() const { return buildIndex; }
	const std::vector<std::shared_ptr<GameObject>> &Roots() const { return roots; }

private:
	friend class Engine;
	std::string name;
	int buildIndex;
	std::vector<std::shared_ptr<GameObject>> roots;
};

// A scene load that is under way in the background.
struct SceneLoad {
	float progress = 0;
	bool done = false;
};

// What a template builds: the object is made by the engine and named after
// the template, then `build` adds its components and children.
struct Template {
	std::string name;
	std::function<void(GameObject &)> build;
};

} // namespace platform
