#pragma once

#include <memory>
#include <string>

// A text of the save file. Null is a missing text, which the file keeps apart
// from an empty one. Two fields holding the same pointer hold the very same
// text object, which the file writes once and refers to afterwards.
using SaveText = std::shared_ptr<const std::string>;

inline SaveText MakeSaveText(std::string text)
{
	return std::make_shared<const std::string>(std::move(text));
}

// Same presence and same contents: what a reader can tell apart.
inline bool SameText(const SaveText &a, const SaveText &b)
{
	return a == b || (a && b && *a == *b);
}
