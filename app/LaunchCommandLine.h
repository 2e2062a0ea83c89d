#pragma once

#include "platform/sdl/Launcher.h"

#include <CLI/CLI.hpp>

#include <string>

// The window-and-loop options of the command line every executable of the
// game shares (the game and the test scenes), for platform::Launcher's run.
class LaunchCommandLine {
public:
	// Adds the options, each checked as the command line is read: a run that
	// could not keep what it was asked (a count that is not one, a screenshot
	// of a frame it never reaches, a font that is not there, a script line it
	// cannot play) is refused before it starts, with the reason. Takes the
	// app's parse-complete callback for the checks that look at two options.
	// The window's size and the font are the player's, in the app's first
	// group; the rest are for scripted runs and tests, under `scriptedGroup`.
	static void AddOptions(CLI::App &app, platform::LaunchOptions &options,
		const std::string &scriptedGroup = "Scripted runs and tests");

	// A whole number from 0 up, for counts and seeds: CLI11 itself reads
	// "-5" into an unsigned option as a huge number.
	static CLI::Validator WholeNumber();
};
