#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class Component;

// A small number for every class that is looked up or attached as a
// component, so that finding a component of a class costs an index and a
// compare instead of a dynamic_cast with its type-name compares.
//
// A component carries the number of its own class (set by AddComponent).
// Whether that class is a kind of the class asked for (a base, or an
// interface it implements) is asked of dynamic_cast once per pair of
// classes, on the first component of the class met, and remembered. Numbers
// are the program's, not an engine's: classes do not change between engines.
// Main thread only, as the scene is.
class ComponentType {
public:
	template <class T>
	static int Id();

	// Whether `component` is a T, and then the T.
	template <class T>
	static T *Cast(Component &component);
	template <class T>
	static const T *Cast(const Component &component) { return Cast<T>(const_cast<Component &>(component)); }

	// Whether components of class `type` are of class `wanted`; `example`
	// is one of them, asked when the pair has not been met before.
	static bool IsA(int type, int wanted, const Component &example);
	// How many classes have a number so far.
	static int Count() { return static_cast<int>(probes.size()); }

private:
	using Probe = bool (*)(const Component *);
	template <class T>
	static bool ProbeOf(const Component *component);
	static int Allocate(Probe probe);

	static inline std::vector<Probe> probes;
	// [type][wanted]: 0 not asked yet, 1 yes, -1 no.
	static inline std::vector<std::vector<std::int8_t>> known;
};

} // namespace platform

#include "platform/Component.h"

namespace platform {

template <class T>
int ComponentType::Id()
{
	static const int id = Allocate(&ProbeOf<std::remove_cv_t<T>>);
	return id;
}

template <class T>
bool ComponentType::ProbeOf(const Component *component)
{
	return dynamic_cast<const T *>(component) != nullptr;
}

template <class T>
T *ComponentType::Cast(Component &component)
{
	using Plain = std::remove_cv_t<T>;
	int wanted = Id<Plain>();
	if(component.typeId != wanted && !IsA(component.typeId, wanted, component))
		return nullptr;
	// A class of the scene converts down at no cost; an interface beside
	// Component is reached through the object's own type information, which
	// the remembered answer above keeps to the components that have it.
	if constexpr(std::is_base_of_v<Component, Plain>)
		return static_cast<Plain *>(&component);
	else
		return dynamic_cast<Plain *>(&component);
}

} // namespace platform
