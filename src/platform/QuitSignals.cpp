#include "platform/QuitSignals.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t received = 0;
struct sigaction previousInterrupt {}, previousTerminate {};
int depth = 0; // watches alive, on the main thread only

// Only what is safe in a signal handler: note it, or die of it the second time.
extern "C" void Note(int signal)
{
	if(received == signal) {
		std::signal(signal, SIG_DFL);
		std::raise(signal);
		return;
	}
	received = signal;
}

} // namespace

QuitSignals::QuitSignals()
{
	// Only the outermost watch installs: a nested one (the frame loop's,
	// inside the program's own from its first line) must not forget a
	// signal that came before it.
	if(depth++ > 0)
		return;
	received = 0;
	struct sigaction watch {};
	watch.sa_handler = Note;
	watch.sa_flags = SA_RESTART; // the libraries' reads and waits go on as if nothing came
	sigemptyset(&watch.sa_mask);
	sigaction(SIGINT, &watch, &previousInterrupt);
	sigaction(SIGTERM, &watch, &previousTerminate);
}

QuitSignals::~QuitSignals()
{
	if(--depth > 0)
		return;
	sigaction(SIGINT, &previousInterrupt, nullptr);
	sigaction(SIGTERM, &previousTerminate, nullptr);
}

int QuitSignals::Received()
{
	return received;
}

int QuitSignals::ExitStatus()
{
	return received == 0 ? 0 : 128 + received;
}

const char *QuitSignals::Describe(int signal)
{
	switch(signal) {
	case SIGINT: return "an interrupt (SIGINT)";
	case SIGTERM: return "a termination request (SIGTERM)";
	default: return "a signal";
	}
}

} // namespace platform
