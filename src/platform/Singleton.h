#pragma once

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

#include <mutex>

namespace platform {

// Base of the scene's managers: T::Instance() finds the scene's copy of T on
// first use, remembers it, and creates one when the scene has none. Each
// manager class keeps its own class-level record, lock and quitting flag.
//
// A manager found in the scene dies with it; the next access after that
// searches again, records the new scene's copy and says so once in the log.
// A manager created here survives scene loads.
template <class T>
class Singleton : public Component {
public:
	static T &Instance();

	~Singleton() override { applicationIsQuitting = true; }

private:
	static inline Ref<T> _instance;
	static inline std::mutex _lock;
	static inline bool applicationIsQuitting = false;
};

template <class T>
T &Singleton<T>::Instance()
{
	// A copy of T was destroyed since the last access (its scene went, most
	// often): said once, with what this access then finds.
	bool oneWasDestroyed = applicationIsQuitting;
	applicationIsQuitting = false;

	std::lock_guard guard(_lock);
	const char *outcome = "the one in use is still there";
	if(!_instance) {
		auto &engine = Engine::Current();
		_instance = engine.template FindObjectOfType<T>();
		outcome = "the scene's own is used";
		if(!_instance) {
			auto &holder = engine.CreateObject("(singleton) " + TypeName<T>());
			_instance = &holder.template AddComponent<T>();
			engine.DontDestroyOnLoad(holder);
			outcome = "the scene has none, so one is made that outlives scene loads";
		}
	}
	if(oneWasDestroyed)
		Log::Plain("[Singleton] A copy of '" + TypeName<T>() + "' was destroyed; " + outcome + ".");
	return *_instance;
}

} // namespace platform
