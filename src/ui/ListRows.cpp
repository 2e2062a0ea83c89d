#include "ui/ListRows.h"

void ListRows::DeleteAll(platform::GameObject *container)
{
	if(!container)
		return;
	const auto &children = container->Children();
	for(std::size_t i = children.size(); i-- > 0;)
		if(!children[i]->IsDestroyed() && children[i]->ActiveSelf()) {
			// Out of the layout and the count at once; gone at the frame's end.
			children[i]->SetActive(false);
			container->engine().Destroy(*children[i]);
		}
}

std::size_t ListRows::Count(const platform::GameObject &container)
{
	std::size_t count = 0;
	for(const auto &child : container.Children())
		if(!child->IsDestroyed() && child->ActiveSelf())
			++count;
	return count;
}
