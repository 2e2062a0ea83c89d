#include "save/NrbfGraph.h"

#include <bit>
#include <random>

float NrbfGraph::Value::AsSingle() const
{
	return std::bit_cast<float>(bits);
}

NrbfSaltedHash::NrbfSaltedHash()
	: salt(std::random_device{}())
{
}

std::size_t NrbfSaltedHash::operator()(std::int32_t id) const
{
	// splitmix64's finaliser over the salted id.
	std::uint64_t x = salt ^ static_cast<std::uint32_t>(id);
	x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
	x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
	return static_cast<std::size_t>(x ^ (x >> 31));
}

const NrbfGraph::Object *NrbfGraph::Find(std::int32_t id) const
{
	auto found = byId.find(id);
	return found == byId.end() ? nullptr : &objects[found->second];
}

int NrbfGraph::MemberPosition(const Class &type, std::string_view name)
{
	for(std::size_t i = 0; i < type.members.size(); ++i)
		if(type.members[i] == name)
			return static_cast<int>(i);
	return -1;
}
