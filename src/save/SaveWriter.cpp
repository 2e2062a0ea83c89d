#include "save/SaveWriter.h"

#include <system_error>
#include <utility>

SaveWriter::SaveWriter(bool background)
	: background(background)
{
	if(!background)
		return;
	try {
		worker = std::thread([this] { Work(); });
	}
	catch(const std::system_error &) {
		// No threads here (a web page): each job runs as it is handed over.
		this->background = false;
	}
}

SaveWriter::~SaveWriter()
{
	if(!worker.joinable())
		return;
	{
		std::lock_guard hold(lock);
		stopping = true;
	}
	wake.notify_one();
	worker.join();
}

void SaveWriter::Request(Job job)
{
	if(!background) {
		std::string outcome = job();
		std::lock_guard hold(lock);
		finished.push_back(std::move(outcome));
		return;
	}
	{
		std::lock_guard hold(lock);
		waiting = std::move(job);
	}
	wake.notify_one();
}

void SaveWriter::Wait()
{
	std::unique_lock hold(lock);
	idle.wait(hold, [this] { return !waiting && !writing; });
}

void SaveWriter::Cancel()
{
	std::unique_lock hold(lock);
	waiting.reset();
	idle.wait(hold, [this] { return !writing; });
}

std::vector<std::string> SaveWriter::TakeFinished()
{
	std::lock_guard hold(lock);
	return std::exchange(finished, {});
}

void SaveWriter::Work()
{
	std::unique_lock hold(lock);
	for(;;) {
		wake.wait(hold, [this] { return waiting || stopping; });
		// A job waiting when the program ends is still written: quitting
		// saves, and waits for it.
		if(!waiting)
			return;
		Job job = std::move(*waiting);
		waiting.reset();
		writing = true;
		hold.unlock();
		std::string outcome = job();
		hold.lock();
		writing = false;
		finished.push_back(std::move(outcome));
		idle.notify_all();
	}
}
