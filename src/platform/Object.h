#pragma once

#include <memory>

namespace platform {

// Base of everything the scene owns (objects and components). The engine keeps
// the only owning pointer; the rest of the game holds Refs, which count as none
// once the engine has finished destroying the object at the end of a frame.
class Object : public std::enable_shared_from_this<Object> {
public:
	Object() = default;
	Object(const Object &) = delete;
	Object &operator=(const Object &) = delete;
	virtual ~Object() = default;

	// True once the end-of-frame destruction has run for this object.
	bool IsDestroyed() const { return destroyed; }

protected:
	friend class Engine;
	friend class GameObject;
	bool destroyed = false;
	bool destroyQueued = false;
};

// A weak reference to a scene object or component: "none" when empty, when the
// object has been destroyed, or when its type does not match.
template <class T>
class Ref {
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T *object)
	{
		if(object) {
			weak = object->weak_from_this();
			raw = object;
		}
	}
	Ref(T &object) : Ref(&object) {}
	template <class U>
	requires std::is_convertible_v<U *, T *>
	Ref(const Ref<U> &other) : Ref(other.Get()) {}

	T *Get() const
	{
		if(!raw || weak.expired() || raw->IsDestroyed())
			return nullptr;
		return raw;
	}
	explicit operator bool() const { return Get() != nullptr; }
	T *operator->() const { return Get(); }
	T &operator*() const { return *Get(); }

	friend bool operator==(const Ref &a, const Ref &b) { return a.Get() == b.Get(); }
	friend bool operator==(const Ref &a, std::nullptr_t) { return !a; }

private:
	std::weak_ptr<const Object> weak;
	T *raw = nullptr;
};

} // namespace platform
