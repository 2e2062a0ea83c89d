/*
 * Turns a value's stored bits back into a float and finds members by a linear scan.
 */
#include "save/NrbfGraph.h"

#include <bit>

float NrbfGraph::Value::AsSingle() const
{
	return std::bit_cast<float>(bits);
}

int NrbfGraph::MemberPosition(const Class &type, std::string_view name)
{
	for(std::size_t i = 0; i < type.members.size(); ++i)
		if(type.members[i] == name)
			return static_cast<int>(i);
	return -1;
}
