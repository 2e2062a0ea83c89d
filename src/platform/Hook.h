#pragma once

#include "platform/Object.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// The class that declares a member function, as its pointer names it:
// `&Derived::M` of a member M that Base declares is a `void (Base::*)()`.
template <class Member>
struct MemberOwner;
template <class Function, class Owner>
struct MemberOwner<Function Owner::*> {
	using type = Owner;
};

} // namespace detail

template <class Signature>
class Delegate;

// A handler with an identity: an object plus one of its member functions (or
// a free function alone). Two delegates are equal when both parts are, so a
// handler can be found again to unsubscribe it (a std::function could not be
// compared).
//
// The object is kept as the class that declares the member, whatever pointer
// it was reached through: `&Base::M` bound on a Derived* and on the same
// object's Base* is one handler, even where Base is not Derived's first base
// and the two pointers differ.
template <class... Args>
class Delegate<void(Args...)> {
public:
	template <auto Method, class T>
	requires std::is_member_function_pointer_v<decltype(Method)>
	static Delegate Bind(T *instance)
	{
		using Owner = typename detail::MemberOwner<decltype(Method)>::type;
		static_assert(std::is_base_of_v<Owner, T>, "the member belongs to another class");
		static_assert(std::is_invocable_v<decltype(Method), Owner *, Args...>, "the member takes other arguments");
		Delegate bound;
		Owner *owner = instance;
		bound.instance = const_cast<void *>(static_cast<const void *>(owner));
		bound.stub = &CallMember<Method, Owner>;
		bound.Watch(instance);
		return bound;
	}
	template <auto Function>
	requires std::is_invocable_v<decltype(Function), Args...>
	static Delegate Bind()
	{
		Delegate bound;
		bound.stub = &CallFunction<Function>;
		return bound;
	}

	// False for a scene object that the engine has since destroyed; such a
	// handler is skipped instead of being called on freed memory. The engine
	// frees objects only between frames, never while a hook is raised, so
	// looking at the count is enough: no reference needs taking.
	bool Callable() const { return !sceneObject || (!alive.expired() && !sceneObject->IsDestroyed()); }
	void operator()(Args... args) const { stub(instance, std::forward<Args>(args)...); }
	// The object the handler runs on, to tell handlers apart (never to call it).
	const void *Instance() const { return instance; }
	// False for a default (empty) delegate.
	bool Bound() const { return stub != nullptr; }
	// Equal delegates hash alike.
	std::size_t Hash() const
	{
		return std::hash<const void *>{}(instance) ^ (std::hash<const void *>{}(reinterpret_cast<const void *>(stub)) * 31);
	}

	friend bool operator==(const Delegate &a, const Delegate &b)
	{
		return a.instance == b.instance && a.stub == b.stub;
	}

private:
	template <auto Method, class Owner>
	static void CallMember(void *target, Args... args)
	{
		(static_cast<Owner *>(target)->*Method)(std::forward<Args>(args)...);
	}
	template <auto Function>
	static void CallFunction(void *, Args... args)
	{
		Function(std::forward<Args>(args)...);
	}

	// A handler on a scene object remembers the object's life, found from
	// any polymorphic pointer to it (an interface the object implements too).
	template <class T>
	void Watch(T *object)
	{
		const Object *scene = nullptr;
		if constexpr(std::is_base_of_v<Object, T>)
			scene = object;
		else if constexpr(std::is_polymorphic_v<T>)
			scene = dynamic_cast<const Object *>(object);
		if(!scene)
			return;
		alive = scene->weak_from_this();
		if(!alive.expired())
			sceneObject = scene;
	}

	void *instance = nullptr;
	void (*stub)(void *, Args...) = nullptr;
	std::weak_ptr<const Object> alive;
	const Object *sceneObject = nullptr;
};

struct HookDriver;

template <class Owner, class Signature = void()>
class Hook;

// An ordered list of handlers, raised with the hook's arguments
// (`Hook<PropertyManager, void(Property &)>` hands every handler the
// property). Anyone may subscribe and unsubscribe; only the owner named in
// the type raises or empties it, so a hook says what happened to its owner
// and nobody else can pretend it did. Subscribing appends (the same handler may be there twice and then runs twice);
// unsubscribing removes the last equal entry; raising calls the list as it
// stood when raising began, in order, because a handler may subscribe or
// unsubscribe others.
//
// Handlers of scene objects that the engine has destroyed are skipped, so a
// scene object need not unsubscribe when it is destroyed (unloading a map of
// thousands of arrows would otherwise walk the list once for each); they are
// dropped from the list as it grows, so scene after scene does not pile them up.
//
// Unsubscribing costs the same however long the list: the entry is found
// through an index of the handlers' places, made at the first unsubscribe,
// and left empty in place; the empty places are closed up once they are as
// many as the handlers left. A map's thousands of properties leaving one by
// one at quit would otherwise walk and shift the list once each.
//
// The list is shared with the raises walking it and copied only when it
// changes during one: a day end raises lists of tens of thousands of
// handlers, and copying each on every raise would cost a pass over all of
// them.
template <class Owner, class... Args>
class Hook<Owner, void(Args...)> {
public:
	using Handler = Delegate<void(Args...)>;

	template <auto Method, class T>
	void Subscribe(T *instance) { Add(Handler::template Bind<Method>(instance)); }
	template <auto Method, class T>
	void Unsubscribe(T *instance) { Remove(Handler::template Bind<Method>(instance)); }
	template <auto Function>
	void Subscribe() { Add(Handler::template Bind<Function>()); }
	template <auto Function>
	void Unsubscribe() { Remove(Handler::template Bind<Function>()); }

	void Add(const Handler &handler)
	{
		auto &list = Writable();
		if(list.size() >= 2 * sizeAfterSweep + 16) {
			std::erase_if(list, [](const Handler &entry) { return !entry.Bound() || !entry.Callable(); });
			sizeAfterSweep = list.size();
			emptied = 0;
			places.reset();
		}
		if(places)
			(*places)[handler].push_back(list.size());
		list.push_back(handler);
	}
	void Remove(const Handler &handler)
	{
		if(!places)
			IndexPlaces();
		auto found = places->find(handler);
		if(found == places->end())
			return;
		std::size_t place = found->second.back();
		found->second.pop_back();
		if(found->second.empty())
			places->erase(found);
		Writable()[place] = Handler{};
		if(++emptied > 16 && 2 * emptied > handlers->size())
			CloseUp();
	}

	// The handlers subscribed, in order.
	std::vector<Handler> Handlers() const
	{
		std::vector<Handler> bound;
		for(const auto &handler : *handlers)
			if(handler.Bound())
				bound.push_back(handler);
		return bound;
	}
	std::size_t Count() const { return handlers->size() - emptied; }
	bool Empty() const { return Count() == 0; }

private:
	friend Owner;
	friend HookDriver; // the tests', to raise one hook alone

	// The arguments go to every handler as they were given (a value argument
	// is copied for each), never moved from.
	void Raise(Args... args) const
	{
		std::shared_ptr<const std::vector<Handler>> snapshot = handlers;
		for(const auto &handler : *snapshot)
			if(handler.Bound() && handler.Callable())
				handler(args...);
	}

	void Clear()
	{
		handlers = std::make_shared<std::vector<Handler>>();
		sizeAfterSweep = 0;
		emptied = 0;
		places.reset();
	}

	// The list to change: a copy when a raise is still walking the current one.
	std::vector<Handler> &Writable()
	{
		if(handlers.use_count() > 1)
			handlers = std::make_shared<std::vector<Handler>>(*handlers);
		return *handlers;
	}

	struct HashHandler {
		std::size_t operator()(const Handler &handler) const { return handler.Hash(); }
	};
	// Each handler's places in the list, in order.
	using Places = std::unordered_map<Handler, std::vector<std::size_t>, HashHandler>;

	void IndexPlaces()
	{
		places = std::make_unique<Places>();
		const auto &list = *handlers;
		for(std::size_t i = 0; i < list.size(); ++i)
			if(list[i].Bound())
				(*places)[list[i]].push_back(i);
	}
	void CloseUp()
	{
		std::erase_if(Writable(), [](const Handler &entry) { return !entry.Bound(); });
		emptied = 0;
		sizeAfterSweep = std::min(sizeAfterSweep, handlers->size());
		IndexPlaces();
	}

	std::shared_ptr<std::vector<Handler>> handlers = std::make_shared<std::vector<Handler>>();
	std::size_t sizeAfterSweep = 0;
	std::size_t emptied = 0; // empty places left by unsubscribing
	std::unique_ptr<Places> places;
};

} // namespace platform
