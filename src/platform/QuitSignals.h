#pragma once

namespace platform {

// While one lives, an interrupt (SIGINT, Ctrl-C) or a termination request
// (SIGTERM) does not kill the program: it is noted, the frame loop ends the
// run at the end of the frame, and the program writes what the run promised
// (a state dump, a save) before it exits with the status a shell gives for
// that signal (ExitStatus). A second one of the same signal kills at once,
// for a run that no longer reaches the end of a frame. Watches nest: the
// outermost one installs the handlers and takes them away.
class QuitSignals {
public:
	QuitSignals();
	~QuitSignals();
	QuitSignals(const QuitSignals &) = delete;
	QuitSignals &operator=(const QuitSignals &) = delete;

	// The signal received since the watch began, or 0.
	static int Received();
	// 128 and the signal (130 for SIGINT, 143 for SIGTERM), 0 when none came.
	static int ExitStatus();
	// "an interrupt (SIGINT)", for the log.
	static const char *Describe(int signal);
};

} // namespace platform
