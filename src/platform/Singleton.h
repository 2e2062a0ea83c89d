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
// A manager found in the scene dies with it; the next access after that warns
// once, searches again and records the new scene's copy. A manager created
// here survives scene loads.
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
	// The warning's wording is the established line, kept word for word for
	// whoever reads the logs, though the access then goes on as usual.
	if(applicationIsQuitting) {
		applicationIsQuitting = false;
		Log::Warning("[Singleton] Instance '" + TypeName<T>()
			+ "' already destroyed on application quit. Won't create again - returning null.");
	}

	std::lock_guard guard(_lock);
	if(!_instance) {
		auto &engine = Engine::Current();
		_instance = engine.template FindObjectOfType<T>();
		if(!_instance) {
			auto &holder = engine.CreateObject("(singleton) " + TypeName<T>());
			_instance = &holder.template AddComponent<T>();
			engine.DontDestroyOnLoad(holder);
		}
	}
	return *_instance;
}

} // namespace platform
