#pragma once

#include "platform/design/DesignProblem.h"

#include <string>
#include <vector>

namespace platform {

// Collects every problem that reading and resolving design data finds, so
// that a check reports all of them, not only the first.
class DesignReport {
public:
	void Add(DesignProblem problem);
	void Add(std::string file, std::string path, std::string reason);
	// Takes the problems of another report, in their order.
	void Append(const DesignReport &other);

	const std::vector<DesignProblem> &Problems() const { return problems; }
	bool Empty() const { return problems.empty(); }
	// The files that could not be read at all, in the order found.
	std::vector<const DesignProblem *> Unreadable() const;

	// Writes every problem to the log as an error, each with what the game
	// does about it appended (for instance "; the default is used").
	void Log(const std::string &consequence) const;

private:
	std::vector<DesignProblem> problems;
};

} // namespace platform
