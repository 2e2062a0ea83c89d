#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

class Property;

// The main properties a property counts as its kingdom's (`myCastles`), as
// they were when it took the list. Every property that took it at the same
// moment shares one list: on a large map each of thousands of properties
// holding its own copy of its kingdom's hundreds of castles would grow with
// the square of the map, in time and in memory. The list never changes;
// a property is given another one.
class CastleList {
public:
	using List = std::vector<platform::Ref<Property>>;

	CastleList() : castles(Empty()) {}
	CastleList(List list) : castles(std::make_shared<const List>(std::move(list))) {}

	std::size_t size() const { return castles->size(); }
	bool empty() const { return castles->empty(); }
	const platform::Ref<Property> &operator[](std::size_t i) const { return (*castles)[i]; }
	List::const_iterator begin() const { return castles->begin(); }
	List::const_iterator end() const { return castles->end(); }
	void clear() { castles = Empty(); }

private:
	static const std::shared_ptr<const List> &Empty()
	{
		static const auto none = std::make_shared<const List>();
		return none;
	}

	std::shared_ptr<const List> castles;
};
