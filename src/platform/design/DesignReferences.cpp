/*
 * Keeps a list of the names read from design files, each with its kind and place, and later tests
 * those of one kind against a lookup the caller supplies. Gathering must come before Check, which
 * sees only what has been added so far.
 */
#include "platform/design/DesignReferences.h"

namespace platform {

std::string DesignReferences::Name(const DesignNode &node, const std::string &kind, const std::string &fallback)
{
	// A grown problem count means the name was refused; the fallback is then returned but not
	// recorded, so Check reports no second fault for it.
	std::size_t before = node.Report().Problems().size();
	std::string name = node.Name(fallback);
	if(node.Report().Problems().size() == before)
		Add(kind, name, node.File(), node.Path());
	return name;
}

void DesignReferences::Add(std::string kind, std::string name, std::string file, std::string path)
{
	references.push_back({std::move(kind), std::move(name), std::move(file), std::move(path)});
}

void DesignReferences::Check(const std::string &kind, const std::function<bool(const std::string &)> &exists,
	const std::function<std::string(const std::string &)> &reason, DesignReport &report) const
{
	for(const auto &reference : references)
		if(reference.kind == kind && !exists(reference.name))
			report.Add(reference.file, reference.path, reason(reference.name));
}

} // namespace platform
