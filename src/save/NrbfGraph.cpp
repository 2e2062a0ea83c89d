#include "save/NrbfGraph.h"

#include <bit>

float NrbfGraph::Value::AsSingle() const
{
	return std::bit_cast<float>(bits);
}

const NrbfGraph::Object *NrbfGraph::Find(std::int32_t id) const
{
	std::int64_t index = byId.Find(id);
	return index < 0 ? nullptr : &objects[static_cast<std::size_t>(index)];
}

int NrbfGraph::MemberPosition(const Class &type, std::string_view name)
{
	for(std::size_t i = 0; i < type.members.size(); ++i)
		if(type.members[i] == name)
			return static_cast<int>(i);
	return -1;
}
