#pragma once

#include "platform/Math.h"
#include "platform/design/DesignReport.h"
#include "platform/ui/Rect.h"

// Declared only: the whole library is the one header every reader would
// otherwise parse, and only DesignNode.cpp needs it.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One value of a design file (content/*.json) with its place: the file and
// the key path to it (`arrows[2].numberColor`). Every design file is read
// through it, so every file speaks one notation (content/README.md) and
// every fault reads the same. A reader walks the children and takes each key
// it knows; anything else is reported with its place:
//
//     for(const DesignNode &child : node)
//         if(child.Key() == "picture")
//             picture = child.Name();
//         else
//             child.ReportUnknown(); // warfare/troops.json: arrow.pictur: unknown key
//
// A value of the wrong kind or out of its range is reported and gives the
// fallback, so the game keeps its default for it. Every number is read with
// the range it must lie in.
class DesignNode {
public:
	// Reads a whole file, named in reports by `name` (its path under
	// content/). None when it cannot be read at all (missing, not JSON, not an
	// object, a key given twice), reported as unreadable.
	// Only a regular file of at most MaxBytes is read; anything else is unreadable.
	static std::optional<DesignNode> Load(const std::filesystem::path &file, const std::string &name,
		DesignReport &report);
	static constexpr std::size_t MaxBytes = 4 << 20;
	static std::optional<DesignNode> Parse(const std::string &text, const std::string &name, DesignReport &report);

	// The key of this value in its object; empty for a list's element and the root.
	const std::string &Key() const { return key; }
	const std::string &Path() const { return path; }
	const std::string &File() const;
	DesignReport &Report() const;

	bool IsObject() const;
	bool IsList() const;
	bool IsText() const;
	bool IsNumber() const;
	std::size_t Size() const;

	// The children: an object's values in file order, or a list's elements.
	class Iterator;
	Iterator begin() const;
	Iterator end() const;
	std::optional<DesignNode> Find(std::string_view key) const;
	bool Has(std::string_view key) const;

	// Values. Each reports what is wrong with its place and gives `fallback`.
	std::string Text(const std::string &fallback = {}) const;
	// A non-empty text naming something (a picture, a sound, a text key).
	std::string Name(const std::string &fallback = {}) const;
	bool Bool(bool fallback = false) const;
	double Number(double min, double max, double fallback) const;
	float Float(float min, float max, float fallback) const;
	std::int32_t Int(std::int32_t min, std::int32_t max, std::int32_t fallback) const;
	// Seconds, from 0 to `max`.
	float Duration(float max, float fallback) const;
	// "#rrggbb" or "#rrggbbaa".
	Color Colour(Color fallback = {}) const;
	// [x, y], each from min to max.
	Vector2 Vector(float min, float max, Vector2 fallback = {}) const;
	// [x, y, width, height]: positions from -limit to limit, sizes from 0 to limit.
	Rect Box(float limit, Rect fallback = {}) const;
	// The position of the text among `names`.
	int OneOf(std::initializer_list<std::string_view> names, int fallback) const;

	// Report and false when the value is not of that kind.
	bool ExpectObject() const;
	bool ExpectList() const;
	// For each key of `keys` this object lacks, reports it missing.
	void Require(std::initializer_list<std::string_view> keys) const;
	// A catalogue file: an object whose one key `listKey` holds a list of
	// objects. Calls `visit` with each object; anything else is reported.
	void EachObjectIn(std::string_view listKey, const std::function<void(const DesignNode &)> &visit) const;

	// "unknown key", except for the designers' notes "comment" and "description"
	// and the root's "holds", which the loader reads.
	void ReportUnknown() const;
	void Report(const std::string &reason) const;
	// A fault of a child that is not there.
	void ReportAt(const std::string &childPath, const std::string &reason) const;

private:
	struct Document;
	using Json = nlohmann::ordered_json;

	DesignNode(std::shared_ptr<const Document> document, const Json *value, std::string key, std::string path);
	DesignNode Child(std::string key, const Json &child) const;
	DesignNode Element(std::size_t index, const Json &child) const;
	void Wrong(const std::string &wanted) const;

	std::shared_ptr<const Document> document;
	const Json *value;
	std::string key;
	std::string path;
};

class DesignNode::Iterator {
public:
	DesignNode operator*() const;
	Iterator &operator++()
	{
		++index;
		return *this;
	}
	bool operator!=(const Iterator &other) const { return index != other.index; }

private:
	friend class DesignNode;
	Iterator(const DesignNode &parent, std::size_t index) : parent(parent), index(index) {}

	DesignNode parent;
	std::size_t index;
};

} // namespace platform
