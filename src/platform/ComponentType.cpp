/*
 * Hands out class numbers as positions in the probe list and fills the table of answers as pairs
 * of classes are met.
 */
#include "platform/ComponentType.h"

namespace platform {

int ComponentType::Allocate(Probe probe)
{
	probes.push_back(probe);
	return static_cast<int>(probes.size()) - 1;
}

bool ComponentType::IsA(int type, int wanted, const Component &example)
{
	if(type == wanted)
		return true;
	// A component without a number has no row to remember by, so it is probed each time.
	if(type < 0)
		return probes[static_cast<std::size_t>(wanted)](&example);
	auto row = static_cast<std::size_t>(type);
	if(known.size() <= row)
		known.resize(row + 1);
	auto &answers = known[row];
	auto column = static_cast<std::size_t>(wanted);
	if(answers.size() <= column)
		answers.resize(probes.size(), 0);
	if(answers[column] == 0)
		answers[column] = probes[column](&example) ? 1 : -1;
	return answers[column] > 0;
}

} // namespace platform
