#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Ids come from the file: hashed with a salt of this run, so no file can
// pick ids that all fall in one bucket and make lookups slow.
struct NrbfSaltedHash {
	NrbfSaltedHash();
	std::size_t operator()(std::int32_t id) const;
	std::uint64_t salt;
};

// The objects of a stream by id. Writers count ids up from 1 and down from
// -1, so ids small enough for the stream to hold that many objects go in two
// tables indexed by the id itself (no hashing, one array access); any other
// id, which a valid stream may still use, goes to a salted hash map. The
// tables never outgrow a quarter of the stream's size each.
class NrbfIdIndex {
public:
	explicit NrbfIdIndex(std::size_t streamSize = 0) : limit(streamSize / 4) {}

	// False when the id is already there.
	bool Insert(std::int32_t id, std::uint32_t index)
	{
		if(!Direct(id))
			return others.try_emplace(id, index).second;
		auto &table = TableFor(id);
		std::size_t slot = Magnitude(id);
		if(slot >= table.size())
			Grow(table, slot);
		if(table[slot] != 0)
			return false;
		table[slot] = index + 1;
		return true;
	}
	// The index of the object with that id, or -1.
	std::int64_t Find(std::int32_t id) const
	{
		if(!Direct(id))
			return FindOther(id);
		const auto &table = id > 0 ? positive : negative;
		std::size_t slot = Magnitude(id);
		return slot < table.size() ? static_cast<std::int64_t>(table[slot]) - 1 : -1;
	}

private:
	std::vector<std::uint32_t> &TableFor(std::int32_t id) { return id > 0 ? positive : negative; }
	static std::size_t Magnitude(std::int32_t id)
	{
		return static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
	}
	bool Direct(std::int32_t id) const { return id != 0 && Magnitude(id) < limit; }
	void Grow(std::vector<std::uint32_t> &table, std::size_t slot) const;
	std::int64_t FindOther(std::int32_t id) const;

	std::size_t limit;
	// index + 1; 0 for none.
	std::vector<std::uint32_t> positive, negative;
	std::unordered_map<std::int32_t, std::uint32_t, NrbfSaltedHash> others;
};
