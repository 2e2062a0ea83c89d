#pragma once

#include "platform/Object.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

// A handler with an identity: an object plus one of its member functions.
// Two delegates are equal when both parts are, so a handler can be found
// again to unsubscribe it (a std::function could not be compared).
class Delegate {
public:
	template <auto Method, class T>
	static Delegate Bind(T *instance)
	{
		Delegate bound;
		bound.instance = instance;
		bound.stub = [](void *target) { (static_cast<T *>(target)->*Method)(); };
		if constexpr(std::is_base_of_v<Object, T>) {
			bound.alive = instance->weak_from_this();
			if(!bound.alive.expired())
				bound.sceneObject = instance;
		}
		return bound;
	}

	// False for a scene object that the engine has since destroyed; such a
	// handler is skipped instead of being called on freed memory. The engine
	// frees objects only between frames, never while a hook is raised, so
	// looking at the count is enough: no reference needs taking.
	bool Callable() const { return !sceneObject || (!alive.expired() && !sceneObject->IsDestroyed()); }
	void operator()() const { stub(instance); }
	// The object the handler runs on, to tell handlers apart (never to call it).
	const void *Instance() const { return instance; }

	friend bool operator==(const Delegate &a, const Delegate &b)
	{
		return a.instance == b.instance && a.stub == b.stub;
	}

private:
	void *instance = nullptr;
	void (*stub)(void *) = nullptr;
	std::weak_ptr<const Object> alive;
	const Object *sceneObject = nullptr;
};

// An ordered list of handlers. Subscribing appends (the same handler may be
// there twice and then runs twice); unsubscribing removes the last equal
// entry; raising calls the list as it stood when raising began, in order,
// because a handler may subscribe or unsubscribe others.
//
// Handlers of scene objects that the engine has destroyed are skipped, so a
// scene object need not unsubscribe when it is destroyed (unloading a map of
// thousands of arrows would otherwise walk the list once for each); they are
// dropped from the list as it grows, so scene after scene does not pile them up.
//
// The list is shared with the raises walking it and copied only when it
// changes during one: a day end raises lists of tens of thousands of
// handlers, and copying each on every raise would cost a pass over all of
// them.
class Hook {
public:
	template <auto Method, class T>
	void Subscribe(T *instance) { Add(Delegate::Bind<Method>(instance)); }
	template <auto Method, class T>
	void Unsubscribe(T *instance) { Remove(Delegate::Bind<Method>(instance)); }

	void Add(const Delegate &handler)
	{
		auto &list = Writable();
		if(list.size() >= 2 * sizeAfterSweep + 16) {
			std::erase_if(list, [](const Delegate &entry) { return !entry.Callable(); });
			sizeAfterSweep = list.size();
		}
		list.push_back(handler);
	}
	void Remove(const Delegate &handler)
	{
		const auto &current = *handlers;
		auto found = std::find(current.rbegin(), current.rend(), handler);
		if(found == current.rend())
			return;
		auto index = std::distance(found, current.rend()) - 1;
		auto &list = Writable();
		list.erase(list.begin() + index);
	}

	void Raise() const
	{
		std::shared_ptr<const std::vector<Delegate>> snapshot = handlers;
		for(const auto &handler : *snapshot)
			if(handler.Callable())
				handler();
	}

	void Clear() { handlers = std::make_shared<std::vector<Delegate>>(); sizeAfterSweep = 0; }
	const std::vector<Delegate> &Handlers() const { return *handlers; }
	std::size_t Count() const { return handlers->size(); }
	bool Empty() const { return handlers->empty(); }

private:
	// The list to change: a copy when a raise is still walking the current one.
	std::vector<Delegate> &Writable()
	{
		if(handlers.use_count() > 1)
			handlers = std::make_shared<std::vector<Delegate>>(*handlers);
		return *handlers;
	}

	std::shared_ptr<std::vector<Delegate>> handlers = std::make_shared<std::vector<Delegate>>();
	std::size_t sizeAfterSweep = 0;
};

} // namespace platform
