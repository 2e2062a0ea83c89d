#include "save/NrbfIdIndex.h"

#include <algorithm>
#include <random>

NrbfSaltedHash::NrbfSaltedHash()
{
	// Once per run: asking the system for randomness costs more than reading a small save.
	static const std::uint64_t runSalt = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
	salt = runSalt;
}

std::size_t NrbfSaltedHash::operator()(std::int32_t id) const
{
	// splitmix64's finaliser over the salted id.
	std::uint64_t x = salt ^ static_cast<std::uint32_t>(id);
	x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
	x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
	return static_cast<std::size_t>(x ^ (x >> 31));
}

bool NrbfIdIndex::Direct(std::int32_t id) const
{
	std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
	return id != 0 && static_cast<std::uint64_t>(magnitude) < limit;
}

bool NrbfIdIndex::Insert(std::int32_t id, std::uint32_t index)
{
	if(!Direct(id))
		return others.try_emplace(id, index).second;
	auto &table = TableFor(id);
	auto slot = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
	if(slot >= table.size())
		table.resize(std::min(limit, std::max(slot + 1, table.size() * 2)), 0);
	if(table[slot] != 0)
		return false;
	table[slot] = index + 1;
	return true;
}

std::int64_t NrbfIdIndex::Find(std::int32_t id) const
{
	if(!Direct(id)) {
		auto found = others.find(id);
		return found == others.end() ? -1 : static_cast<std::int64_t>(found->second);
	}
	const auto &table = id > 0 ? positive : negative;
	auto slot = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
	return slot < table.size() && table[slot] != 0 ? static_cast<std::int64_t>(table[slot]) - 1 : -1;
}
