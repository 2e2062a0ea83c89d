#pragma once

#include "platform/DrawVersion.h"

#include <type_traits>
#include <utility>

namespace platform {

// A field the drawing reads and the game writes straight (`sprite.color =
// …`, `transform.localPosition = …`). A write that changes its value raises
// the draw version, so that a frame tells whether anything drawn changed by
// one comparison, not by looking at every field (render/DrawWatch); writing
// the value it already holds changes nothing, so code that sets the same
// layout every frame costs no redraw.
//
// Reads convert to the value; members are read through `->`
// (`transform.localPosition->x`). A member is written through Set, and more
// through Change; `+=` and `-=` add to the whole:
//
//     rect.sizeDelta.Set(&Vector2::y, height);
//     transform.localPosition -= Vector3{step, 0, 0};
//
// The copy constructor is explicit so that `auto at = transform.localPosition`
// does not compile: a copy of a watched field outside the scene would raise
// the version for nothing drawn.
template <class T>
class Watched {
public:
	Watched() = default;
	Watched(T value) : value(std::move(value)) {}
	explicit Watched(const Watched &) = default;
	Watched &operator=(const Watched &other) { return *this = other.value; }
	Watched &operator=(T next)
	{
		if(!(value == next)) {
			value = std::move(next);
			DrawVersion::Raise();
		}
		return *this;
	}

	operator const T &() const { return value; }
	const T &Get() const { return value; }
	// A pointer's target is reached through it.
	auto operator->() const
	{
		if constexpr(std::is_pointer_v<T>)
			return value;
		else
			return &value;
	}

	template <class U>
	Watched &operator+=(const U &by) { return *this = value + by; }
	template <class U>
	Watched &operator-=(const U &by) { return *this = value - by; }

	template <class Part, class Whole = T>
		requires std::is_same_v<Whole, T>
	void Set(Part Whole::*part, std::type_identity_t<Part> to)
	{
		Change([&](T &whole) { whole.*part = std::move(to); });
	}
	// Compared as the value, against a value or another field.
	friend bool operator==(const Watched &a, const Watched &b) { return a.value == b.value; }
	template <class U>
		requires(!std::is_same_v<U, Watched>) && requires(const T &value, const U &other) { value == other; }
	friend bool operator==(const Watched &a, const U &b)
	{
		// A literal of the other arithmetic kind, as tests write them.
		if constexpr(std::is_arithmetic_v<T> && std::is_arithmetic_v<U>)
			return a.value == static_cast<T>(b);
		else
			return a.value == b;
	}
	// Printed as the value (test failures, logs).
	template <class Stream>
		requires requires(Stream &out, const T &value) { out << value; }
	friend Stream &operator<<(Stream &out, const Watched &field)
	{
		return out << field.value;
	}

	// Edits a copy of the value (`change(T &)`) and writes it back.
	template <class Edit>
	void Change(Edit &&change)
	{
		T next = value;
		change(next);
		*this = std::move(next);
	}

private:
	T value{};
};

} // namespace platform
