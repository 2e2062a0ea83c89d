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

void NrbfIdIndex::Grow(std::vector<std::uint32_t> &table, std::size_t slot) const
{
	table.resize(std::min(limit, std::max(slot + 1, table.size() * 2)), 0);
}

std::int64_t NrbfIdIndex::FindOther(std::int32_t id) const
{
	auto found = others.find(id);
	return found == others.end() ? -1 : static_cast<std::int64_t>(found->second);
}
