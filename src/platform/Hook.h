#pragma once

#include "platform/Object.h"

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
			bound.tracked = !bound.alive.expired();
		}
		return bound;
	}

	// False for a scene object that the engine has since destroyed; such a
	// handler is skipped instead of being called on freed memory.
	bool Callable() const
	{
		if(!tracked)
			return true;
		auto target = alive.lock();
		return target && !target->IsDestroyed();
	}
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
	bool tracked = false;
};

// An ordered list of handlers. Subscribing appends (the same handler may be
// there twice and then runs twice); unsubscribing removes the last equal
// entry; raising calls the list as it stood when raising began, in order,
// because a handler may subscribe or unsubscribe others.
//
// Handlers of scene objects that the engine has destroyed are skipped, so a
// scene object need not unsubscribe when it is destroyed (unloading a map of
// thousands of arrows would otherwise walk the list once for each).
class Hook {
public:
	template <auto Method, class T>
	void Subscribe(T *instance) { Add(Delegate::Bind<Method>(instance)); }
	template <auto Method, class T>
	void Unsubscribe(T *instance) { Remove(Delegate::Bind<Method>(instance)); }

	void Add(const Delegate &handler) { handlers.push_back(handler); }
	void Remove(const Delegate &handler)
	{
		for(auto it = handlers.rbegin(); it != handlers.rend(); ++it)
			if(*it == handler) {
				handlers.erase(std::next(it).base());
				return;
			}
	}

	void Raise() const
	{
		auto snapshot = handlers;
		for(const auto &handler : snapshot)
			if(handler.Callable())
				handler();
	}

	void Clear() { handlers.clear(); }
	const std::vector<Delegate> &Handlers() const { return handlers; }
	std::size_t Count() const { return handlers.size(); }
	bool Empty() const { return handlers.empty(); }

private:
	std::vector<Delegate> handlers;
};

} // namespace platform
