#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Object.h"

namespace platform {

class SequenceRunner;

// When a waiting sequence goes on: at the end of the frame, in the next frame,
// once some seconds of frame time have passed, or once a condition holds.
// A wait set during a frame's own pass for its kind is taken up one frame later.
struct SequenceWake {
	enum class Kind { EndOfFrame, NextFrame, Seconds, Until };
	Kind kind = Kind::NextFrame;
	double seconds = 0;
	std::function<bool()> condition;
};

// A timed sequence, written as a C++20 coroutine:
//
//     Sequence Fade() { co_await WaitSeconds(0.3f); ... }
//
// It does nothing until a component starts it (Component::StartSequence) or
// another sequence awaits it, and then runs at once up to its first wait.
// Awaiting a Sequence runs it inside the awaiting one and goes on when it ends.
//
// A sequence may run the coroutines of other objects than the component that
// started it (a property starting the camera's flight, a battle awaiting a
// window's animation). Each coroutine that is a member of a scene object
// (or, for a free coroutine, takes one as its first argument) remembers that
// object, and the whole sequence ends, never to be resumed, once any object
// whose coroutine it runs has been destroyed.
class Sequence {
public:
	struct promise_type {
		SequenceRunner *runner = nullptr;
		std::coroutine_handle<promise_type> continuation;
		promise_type *awaitedBy = nullptr;
		std::exception_ptr error;

		promise_type() = default;
		template <class Self, class... Args>
		explicit promise_type(Self &object, Args &...) { Watch(object); }

		// False once the object whose coroutine this is has been destroyed.
		bool SelfAlive() const { return !self || (!selfAlive.expired() && !self->IsDestroyed()); }
		bool RunsOn(const Object &object) const { return self == &object; }

		Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
		std::suspend_always initial_suspend() noexcept { return {}; }
		// An ended sequence that had made the one awaiting it wait is taken
		// up by its runner (SequenceScheduler::Resume), which goes on in the
		// awaiting one: a hand-over from inside the ended frame would need
		// tail calls, which the web build goes without (its compiler's broke
		// arguments passed by value).
		std::suspend_always final_suspend() noexcept { return {}; }
		void return_void() {}
		void unhandled_exception() { error = std::current_exception(); }

	private:
		// Apart from the constructor: GCC asks the constructor's traits while
		// a class whose inline member is the coroutine is still being defined,
		// and would then take every class for no scene object.
		template <class Self>
		void Watch(Self &object)
		{
			if constexpr(std::is_base_of_v<Object, Self>) {
				const Object &scene = object;
				selfAlive = scene.weak_from_this();
				if(!selfAlive.expired())
					self = &scene;
			}
		}

		const Object *self = nullptr;
		std::weak_ptr<const Object> selfAlive;
	};
	using Handle = std::coroutine_handle<promise_type>;

	Sequence() = default;
	Sequence(Sequence &&other) noexcept : handle(std::exchange(other.handle, {})) {}
	Sequence &operator=(Sequence &&other) noexcept
	{
		if(this != &other) {
			Reset();
			handle = std::exchange(other.handle, {});
		}
		return *this;
	}
	~Sequence() { Reset(); }

	bool Valid() const { return static_cast<bool>(handle); }
	bool Done() const { return !handle || handle.done(); }

	// Awaited from another sequence: runs inside the awaiting sequence's
	// runner at once, and the awaiting one goes straight on if it ended
	// without waiting; otherwise it goes on once this one ends.
	bool await_ready() const noexcept { return Done(); }
	bool await_suspend(std::coroutine_handle<promise_type> parent)
	{
		handle.promise().runner = parent.promise().runner;
		handle.promise().awaitedBy = &parent.promise();
		handle.resume();
		if(handle.done())
			return false;
		handle.promise().continuation = parent;
		return true;
	}
	void await_resume() const
	{
		if(handle && handle.promise().error)
			std::rethrow_exception(handle.promise().error);
	}

private:
	friend class SequenceScheduler;
	explicit Sequence(Handle started) : handle(started) {}
	void Reset()
	{
		if(handle)
			handle.destroy();
		handle = {};
	}

	Handle handle;
};

void SuspendSequence(SequenceRunner &runner, Sequence::Handle leaf, SequenceWake wake);

// The common waits. Each suspends the awaiting sequence until the engine
// takes it up again.
struct WaitAwaiter {
	SequenceWake wake;

	bool await_ready() const noexcept { return false; }
	void await_suspend(std::coroutine_handle<Sequence::promise_type> leaf)
	{
		SuspendSequence(*leaf.promise().runner, leaf, std::move(wake));
	}
	void await_resume() const noexcept {}
};

inline WaitAwaiter WaitForEndOfFrame() { return {{SequenceWake::Kind::EndOfFrame, 0, {}}}; }
inline WaitAwaiter WaitForNextFrame() { return {{SequenceWake::Kind::NextFrame, 0, {}}}; }
inline WaitAwaiter WaitSeconds(double seconds) { return {{SequenceWake::Kind::Seconds, seconds, {}}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition)
{
	return {{SequenceWake::Kind::Until, 0, std::move(condition)}};
}

// A sequence started by a component, seen from outside: whether it still
// runs, and an awaitable that goes on once it has ended (or was stopped).
class SequenceHandle {
public:
	SequenceHandle() = default;
	explicit SequenceHandle(std::weak_ptr<const SequenceRunner> runner) : runner(std::move(runner)) {}

	bool Running() const;

	bool await_ready() const { return !Running(); }
	void await_suspend(std::coroutine_handle<Sequence::promise_type> leaf) const
	{
		SuspendSequence(*leaf.promise().runner, leaf,
			{SequenceWake::Kind::Until, 0, [watched = *this] { return !watched.Running(); }});
	}
	void await_resume() const noexcept {}

private:
	std::weak_ptr<const SequenceRunner> runner;
};

} // namespace platform
