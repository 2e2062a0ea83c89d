#include "ui/LayoutFold.h"

#include <algorithm>
#include <map>
#include <optional>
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
	// Not std::ranges: the web build's standard library lacks its algorithms.
	auto row = std::find_if(parent.children.begin(), parent.children.end(),
		[&](const Node &child) { return child.name == widget; });
	const float rowTop = Top(*row), rowBottom = rowTop + row->size.y;
	// The gap closes up to the next widget below the row; when none follows,
	// from the end of the one above it, so that the space over it goes too.
	std::optional<float> below, above;
	if(TopAnchored(*row))
		for(const Node &child : parent.children) {
			if(&child == &*row || !TopAnchored(child))
				continue;
			if(Top(child) > rowTop)
				below = std::min(below.value_or(Top(child)), Top(child));
			else if(Top(child) + child.size.y <= rowTop)
				above = std::max(above.value_or(0.0f), Top(child) + child.size.y);
		}
	const float fold = below ? *below - rowTop : rowBottom - above.value_or(rowTop);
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
		const float top = Top(container);
		shrunk[container.name] = foldAt;
		container.size.y -= fold;
		if(!TopAnchored(container))
			break;
		foldAt += top;
	}

	for(auto &clip : layout.clips.clips)
		for(auto &track : clip.tracks) {
			if(track.property != UiClips::Property::Position && track.property != UiClips::Property::Size)
				continue;
			const auto &folded = track.property == UiClips::Property::Position ? moved : shrunk;
			auto point = folded.find(track.widget);
			if(point == folded.end())
				continue;
			for(auto *value : {&track.fromPosition, &track.toPosition})
				if(value->y >= point->second)
					value->y -= fold;
		}
	return true;
}
