#pragma once

#include "save/NrbfIdIndex.h"
#include "save/SaveText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The objects of one stream as the reader found them, addressed by their ids:
// class instances with their member values, arrays with their elements, and
// texts. Values are kept flat, so a graph is a handful of vectors whatever the
// stream's shape; references are ids, checked to resolve once the stream has
// been read (a member may refer to an object written later).
class NrbfGraph {
public:
	struct Value {
		enum class Kind : std::uint8_t { Null, Boolean, Int32, Single, Other, Reference };
		Kind kind = Kind::Null;
		std::int32_t bits = 0; // the number, the float's bits, or the id referred to

		float AsSingle() const;
	};

	struct Class {
		std::string name;
		std::vector<std::string> members;
	};

	struct Object {
		enum class Kind : std::uint8_t { Instance, Array, String };
		Kind kind = Kind::Instance;
		std::uint32_t classIndex = 0; // Instance: its class; String: its text
		std::uint32_t first = 0;      // Instance and Array: the first value
		std::uint32_t count = 0;
	};

	const Object *Find(std::int32_t id) const
	{
		std::int64_t index = byId.Find(id);
		return index < 0 ? nullptr : &objects[static_cast<std::size_t>(index)];
	}
	const Class &ClassOf(const Object &instance) const { return classes[instance.classIndex]; }
	const SaveText &TextOf(const Object &string) const { return texts[string.classIndex]; }
	const Value &ValueAt(const Object &object, std::size_t position) const { return values[object.first + position]; }
	// The position of a member in a class, or -1.
	static int MemberPosition(const Class &type, std::string_view name);

	std::int32_t rootId = 0;

private:
	friend class NrbfRecordReader;

	std::vector<Class> classes;
	std::vector<Object> objects;
	std::vector<Value> values;
	std::vector<SaveText> texts;
	NrbfIdIndex byId;
};
