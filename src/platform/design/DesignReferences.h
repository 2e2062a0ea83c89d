#pragma once

#include "platform/design/DesignNode.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The names that design files use to refer to other things (a picture, a
// sound, a text), each with its place, gathered while the files are parsed
// and looked up once everything is loaded: the second phase of reading.
class DesignReferences {
public:
	struct Reference {
		std::string kind; // "picture", "text", ...
		std::string name;
		std::string file;
		std::string path;
	};

	// Reads a name (DesignNode::Name) and remembers it under `kind`.
	std::string Name(const DesignNode &node, const std::string &kind, const std::string &fallback = {});
	void Add(std::string kind, std::string name, std::string file, std::string path);

	// Reports every reference of `kind` for which `exists` is false, with the
	// reason `reason(name)`.
	void Check(const std::string &kind, const std::function<bool(const std::string &)> &exists,
		const std::function<std::string(const std::string &)> &reason, DesignReport &report) const;

	const std::vector<Reference> &All() const { return references; }

private:
	std::vector<Reference> references;
};

} // namespace platform
