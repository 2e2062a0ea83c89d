#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Writes saves away from the frame: the main thread captures the game (a
// small copy) and hands over a job that encodes it, writes it, flushes it and
// renames it into place, here on a worker thread. Only the newest state
// matters, so a job handed over while another is being written replaces the
// one waiting. Without threads (a web page) each job runs at once, behind the
// same calls.
//
// The jobs' outcomes come back through TakeFinished, on the main thread,
// which logs them and tells the player: nothing here touches the scene.
class SaveWriter {
public:
	// A job gives why it failed, or an empty text.
	using Job = std::function<std::string()>;

	explicit SaveWriter(bool background);
	// Waits for the job being written and the one waiting.
	~SaveWriter();
	SaveWriter(const SaveWriter &) = delete;
	SaveWriter &operator=(const SaveWriter &) = delete;

	bool Background() const { return background; }
	void Request(Job job);
	// Until nothing waits and nothing is being written.
	void Wait();
	// Drops the job waiting and waits for the one being written: what comes
	// next (deleting the save) must not be undone by a late write.
	void Cancel();
	// The outcomes of the jobs finished since the last call, oldest first.
	std::vector<std::string> TakeFinished();

private:
	void Work();

	bool background;
	std::mutex lock;
	std::condition_variable wake, idle;
	std::optional<Job> waiting;
	bool writing = false;
	bool stopping = false;
	std::vector<std::string> finished;
	std::thread worker; // last: it starts once the rest exists
};
