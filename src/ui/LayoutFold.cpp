#include "ui/LayoutFold.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

using Node = UiLayout::Node;

bool TopAnchored(const Node &node)
{
	return node.anchorMin.y == 0 && node.anchorMax.y == 0;
}

float Top(const Node &node)
{
	return node.position.y - node.pivot.y * node.size.y;
}

bool PathTo(Node &node, const std::string &name, std::vector<Node *> &path)
{
	path.push_back(&node);
	if(node.name == name)
		return true;
	for(Node &child : node.children)
		if(PathTo(child, name, path))
			return true;
	path.pop_back();
	return false;
}

} // namespace

bool LayoutFold::Remove(UiLayout &layout, const std::string &widget)
{
	std::vector<Node *> path;
	if(!PathTo(layout.root, widget, path) || path.size() < 2)
		return false;
	Node &parent = *path[path.size() - 2];
	auto row = std::ranges::find_if(parent.children, [&](const Node &child) { return child.name == widget; });
	const float rowTop = Top(*row);
	// The gap closes up to the next widget below the row, or its own height when none follows.
	float next = rowTop + row->size.y;
	if(TopAnchored(*row)) {
		float below = std::numeric_limits<float>::max();
		for(const Node &child : parent.children)
			if(&child != &*row && TopAnchored(child) && Top(child) > rowTop)
				below = std::min(below, Top(child));
		if(below != std::numeric_limits<float>::max())
			next = below;
	}
	const float fold = next - rowTop;
	parent.children.erase(row);

	// Per widget moved or shrunk, the point (in the coordinates its clip
	// values use) at and below which a value moves up with the fold.
	std::map<std::string, float> moved, shrunk;
	float foldAt = rowTop; // in the coordinates of the level's container
	// From the row's parent up: path[level + 1] is the container that holds the fold.
	for(int level = int(path.size()) - 2; level >= 0; --level) {
		Node &container = *path[level];
		const Node *holder = level == int(path.size()) - 2 ? nullptr : path[level + 1];
		for(Node &child : container.children) {
			if(&child == holder || !TopAnchored(child))
				continue;
			if(Top(child) >= foldAt) {
				child.position.y -= fold;
				moved[child.name] = foldAt;
			}
			else if(Top(child) + child.size.y > foldAt) {
				shrunk[child.name] = foldAt - Top(child);
				child.size.y -= fold;
			}
		}
		// The container itself is shorter unless its height comes from its parent's.
		if(container.anchorMin.y != container.anchorMax.y)
			break;
		shrunk[container.name] = foldAt;
		container.size.y -= fold;
		if(!TopAnchored(container))
			break;
		foldAt += Top(container);
	}

	for(auto &clip : layout.clips.clips)
		for(auto &track : clip.tracks) {
			const auto *folded = track.property == UiClips::Property::Position ? &moved
				: track.property == UiClips::Property::Size                    ? &shrunk
																			   : nullptr;
			auto point = folded ? folded->find(track.widget) : moved.end();
			if(!folded || point == folded->end())
				continue;
			for(auto *value : {&track.fromPosition, &track.toPosition})
				if(value->y >= point->second)
					value->y -= fold;
		}
	return true;
}
