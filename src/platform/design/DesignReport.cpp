/*
 * Gathers problems in the order they are found and writes them to the log on request.
 */
#include "platform/design/DesignReport.h"

#include "platform/Log.h"

namespace platform {

void DesignReport::Add(DesignProblem problem)
{
	problems.push_back(std::move(problem));
}

void DesignReport::Add(std::string file, std::string path, std::string reason)
{
	// The flag unreadable keeps its default, false.
	problems.push_back({std::move(file), std::move(path), std::move(reason)});
}

void DesignReport::Append(const DesignReport &other)
{
	problems.insert(problems.end(), other.problems.begin(), other.problems.end());
}

// The pointers lead into this report's own list, so a later Add or Append may invalidate them.
std::vector<const DesignProblem *> DesignReport::Unreadable() const
{
	std::vector<const DesignProblem *> unreadable;
	for(const auto &problem : problems)
		if(problem.unreadable)
			unreadable.push_back(&problem);
	return unreadable;
}

void DesignReport::Log(const std::string &consequence) const
{
	// An unreadable file gets no consequence appended, since no fallback applies to it.
	for(const auto &problem : problems)
		Log::Error(problem.Describe() + (problem.unreadable ? "" : consequence));
}

} // namespace platform
