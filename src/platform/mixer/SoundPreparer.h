#pragma once

#include "platform/design/DesignReport.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Makes the sounds of a project ready ahead of need, on a worker thread, so
// no frame waits on the synthesiser: the sounds are made one after another in
// the order they were added, and a sound asked for while still waiting moves
// to the front. Asking never blocks; it says whether the sound is ready.
//
// The worker logs nothing (the log belongs to the main thread): the faults of
// a recipe are kept and handed over by TakeReports. Where no thread can be
// started, a sound is made on the calling thread when first asked for.
template <class Sound>
class SoundPreparer {
public:
	// Runs on the worker: the sound of one recipe file, or null with the
	// faults in `report`. It may give up once `stop` is set.
	using Make = std::function<std::shared_ptr<const Sound>(const std::filesystem::path &recipe, DesignReport &report,
		const std::atomic<bool> &stop)>;
	enum class State { Waiting, Ready, Failed };
	struct Found {
		State state = State::Waiting;
		std::shared_ptr<const Sound> sound;
	};

	explicit SoundPreparer(Make make) : make(std::move(make))
	{
		try {
			worker = std::thread([this] { Run(); });
		}
		catch(const std::system_error &) {
			// No threads here: Find makes each sound itself.
		}
	}
	// Stops after the sound in hand (which gives up early when it can).
	~SoundPreparer()
	{
		{
			std::lock_guard lock(mutex);
			stopping = true;
		}
		wake.notify_all();
		if(worker.joinable())
			worker.join();
	}
	SoundPreparer(const SoundPreparer &) = delete;
	SoundPreparer &operator=(const SoundPreparer &) = delete;

	bool HasWorker() const { return worker.joinable(); }

	// Queues a sound after those already queued; nothing for a known name.
	void Add(const std::string &name, const std::filesystem::path &recipe)
	{
		{
			std::lock_guard lock(mutex);
			if(!entries.try_emplace(name, Entry{recipe, State::Waiting, nullptr}).second)
				return;
			queue.push_back(name);
		}
		wake.notify_one();
	}

	// The sound when it is ready. A sound still waiting goes to the front of
	// the queue; one never added is added there.
	Found Find(const std::string &name, const std::filesystem::path &recipe)
	{
		std::unique_lock lock(mutex);
		auto entry = entries.try_emplace(name, Entry{recipe, State::Waiting, nullptr}).first;
		if(entry->second.state != State::Waiting)
			return {entry->second.state, entry->second.sound};
		if(!HasWorker()) {
			MakeNow(lock, name);
			return {entry->second.state, entry->second.sound};
		}
		if(auto queued = std::find(queue.begin(), queue.end(), name); queued != queue.end())
			queue.erase(queued);
		if(!InHand(name))
			queue.push_front(name);
		lock.unlock();
		wake.notify_one();
		return {};
	}

	// The faults found in recipes since the last call.
	DesignReport TakeReports()
	{
		std::lock_guard lock(mutex);
		return std::exchange(reports, {});
	}

	// Until every queued sound is made (for tools and tests).
	void WaitUntilIdle()
	{
		std::unique_lock lock(mutex);
		idle.wait(lock, [this] { return stopping || !HasWorker() || (queue.empty() && inHand.empty()); });
	}

private:
	struct Entry {
		std::filesystem::path recipe;
		State state = State::Waiting;
		std::shared_ptr<const Sound> sound;
	};

	bool InHand(const std::string &name) const { return inHand == name; }

	// Makes one sound with the lock released, then files it.
	void MakeNow(std::unique_lock<std::mutex> &lock, const std::string &name)
	{
		std::filesystem::path recipe = entries.at(name).recipe;
		inHand = name;
		lock.unlock();
		DesignReport report;
		auto sound = make(recipe, report, stopping);
		lock.lock();
		inHand.clear();
		Entry &entry = entries.at(name);
		entry.sound = std::move(sound);
		entry.state = entry.sound ? State::Ready : State::Failed;
		reports.Append(report);
	}

	void Run()
	{
		std::unique_lock lock(mutex);
		for(;;) {
			wake.wait(lock, [this] { return stopping || !queue.empty(); });
			if(stopping)
				break;
			std::string name = queue.front();
			queue.pop_front();
			MakeNow(lock, name);
			if(queue.empty())
				idle.notify_all();
		}
		idle.notify_all();
	}

	Make make;
	std::mutex mutex;
	std::condition_variable wake, idle;
	std::map<std::string, Entry> entries;
	std::deque<std::string> queue;
	std::string inHand; // the sound being made now
	DesignReport reports;
	std::atomic<bool> stopping{false};
	std::thread worker;
};

} // namespace platform
