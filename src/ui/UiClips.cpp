/*
 * Reads the animation clips of a layout's design data and turns them into states of an animation
 * player. Read keeps plain data: tracks, which may be copied from an earlier clip, and named
 * actions. AddTo has Make look up each track's widget once and wrap it in a setter that runs while
 * the clip plays. The widgets must therefore be built before AddTo is called, as names are not
 * looked up again later.
 */
#include "ui/UiClips.h"

#include "ui/UiLayout.h"

#include "platform/anim/AnimationClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <optional>

using platform::DesignNode;

namespace {

// Reference pixels and seconds: far beyond any screen or clip, so only a slip of the pen is refused.
constexpr float Pixels = 10000;
constexpr float Seconds = 600;

// None when the track cannot be read as any property: it is left out.
std::optional<UiClips::Track> ReadTrack(const DesignNode &data, const std::function<bool(const std::string &)> &hasWidget)
{
	UiClips::Track track;
	if(!data.ExpectObject())
		return std::nullopt;
	data.Require({"widget", "property", "from", "to"});
	// Looked up ahead of the loop, since the property decides how "from" and "to" are read,
	// whatever the order of the keys. The names follow the order of UiClips::Property because the
	// index is cast to it: "size" is 4, the fifth value.
	auto property = data.Find("property");
	int kind = property ? property->OneOf({"position", "alpha", "scale", "tint", "size"}, -1) : -1;
	if(kind < 0)
		return std::nullopt;
	track.property = static_cast<UiClips::Property>(kind);
	for(const DesignNode &child : data) {
		const auto &key = child.Key();
		if(key == "widget") {
			track.widget = child.Name();
			// The track is kept even when no such widget exists; Make then finds no object and the
			// track's setter does nothing.
			if(!track.widget.empty() && !hasWidget(track.widget))
				child.Report("there is no widget named '" + track.widget + "' in the layout");
		}
		else if(key == "property")
			continue;
		else if(key == "at")
			track.at = child.Duration(Seconds, 0);
		else if(key == "duration")
			track.duration = child.Duration(Seconds, 0);
		else if(key == "ease")
			track.ease = static_cast<platform::Ease>(child.OneOf({"linear", "inQuad", "outQuad", "inOutQuad", "inCubic",
				"outCubic", "inOutCubic", "inSine", "outSine", "inOutSine", "inBack", "outBack", "inOutBack",
				"outElastic", "outBounce"}, 0));
		else if(key == "from" || key == "to") {
			const bool from = key == "from";
			// The form of the value follows the property: two numbers for position and size, one
			// for alpha and scale, a colour for tint.
			switch(track.property) {
			case UiClips::Property::Position:
			case UiClips::Property::Size:
				(from ? track.fromPosition : track.toPosition) = child.Vector(-Pixels, Pixels);
				break;
			case UiClips::Property::Alpha:
				(from ? track.fromValue : track.toValue) = child.Float(0, 1, 1);
				break;
			case UiClips::Property::Scale:
				(from ? track.fromValue : track.toValue) = child.Float(0, 100, 1);
				break;
			case UiClips::Property::Tint:
				(from ? track.fromColour : track.toColour) = child.Colour();
				break;
			}
		}
		else
			child.ReportUnknown();
	}
	return track;
}

UiClips::Action ReadAction(const DesignNode &data)
{
	UiClips::Action action;
	if(!data.ExpectObject())
		return action;
	data.Require({"name", "at"});
	for(const DesignNode &child : data) {
		if(child.Key() == "name")
			action.name = child.Name();
		else if(child.Key() == "at")
			action.at = child.Duration(Seconds, 0);
		else
			child.ReportUnknown();
	}
	return action;
}

// Names become Refs here, and each setter tests its Ref on every call, so a missing widget or
// component leaves that track without effect and the rest of the clip still plays.
platform::AnimationClip Make(const UiClips::Clip &clip, platform::GameObject &root)
{
	platform::AnimationClip made;
	for(const auto &track : clip.tracks) {
		auto *object = UiLayout::Find(root, track.widget);
		platform::Ref<platform::GameObject> target(object);
		platform::Ref<platform::RectTransform> rect(object ? object->GetComponent<platform::RectTransform>() : nullptr);
		platform::Ref<platform::Image> image(object ? object->GetComponent<platform::Image>() : nullptr);
		switch(track.property) {
		case UiClips::Property::Position:
		case UiClips::Property::Size: {
			// Both fields are Vector2 members of RectTransform, so a pointer to member picks the
			// one to write. The values travel as a Vector3 whose z stays 0 and is dropped by the
			// setter.
			auto field = track.property == UiClips::Property::Position ? &platform::RectTransform::anchoredPosition
				: &platform::RectTransform::sizeDelta;
			made.Vector3(track.at, track.duration, {track.fromPosition.x, track.fromPosition.y, 0},
				{track.toPosition.x, track.toPosition.y, 0}, track.ease, [rect, field](platform::Vector3 at) {
					if(rect)
						rect.Get()->*field = {at.x, at.y};
				});
			break;
		}
		case UiClips::Property::Alpha:
			made.Float(track.at, track.duration, track.fromValue, track.toValue, track.ease, [image](float alpha) {
				if(image)
					image->color.Set(&platform::Color::a, alpha);
			});
			break;
		case UiClips::Property::Scale:
			made.Float(track.at, track.duration, track.fromValue, track.toValue, track.ease, [target](float scale) {
				if(target)
					target->transform.localScale = {scale, scale, 1};
			});
			break;
		case UiClips::Property::Tint:
			made.Tween(track.at, track.duration, track.ease, [image, from = track.fromColour, to = track.toColour](float t) {
				if(!image)
					return;
				// Each channel is blended by hand so that the alpha can stay as it is, free for an
				// alpha track of the same clip. Red going from 1 to 0.2 is 0.6 at t = 0.5.
				image->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
					from.b + (to.b - from.b) * t, image->color->a};
			});
			break;
		}
	}
	for(const auto &action : clip.actions)
		made.Action(action.at, action.name);
	return made;
}

} // namespace

UiClips UiClips::Read(const DesignNode &list, const std::function<bool(const std::string &)> &hasWidget)
{
	UiClips read;
	if(!list.ExpectList())
		return read;
	for(const DesignNode &entry : list) {
		if(!entry.ExpectObject())
			continue;
		entry.Require({"name"});
		Clip clip;
		for(const DesignNode &child : entry) {
			const auto &key = child.Key();
			if(key == "name") {
				clip.name = child.Name();
				auto same = [&clip](const Clip &other) { return other.name == clip.name; };
				if(std::any_of(read.clips.begin(), read.clips.end(), same))
					child.Report("a second clip named '" + clip.name + "'");
			}
			else if(key == "from") {
				// Only clips already read are searched, so a clip cannot start from itself or from
				// a later one. Of two with the same name the first is copied.
				auto base = std::find_if(read.clips.begin(), read.clips.end(),
					[name = child.Name()](const Clip &other) { return other.name == name; });
				if(base == read.clips.end())
					child.Report("there is no earlier clip named '" + child.Name() + "' to start from");
				else {
					// Inserted in front, so the copied tracks come before the clip's own even if
					// "tracks" was read before "from".
					clip.tracks.insert(clip.tracks.begin(), base->tracks.begin(), base->tracks.end());
					clip.actions.insert(clip.actions.begin(), base->actions.begin(), base->actions.end());
				}
			}
			else if(key == "tracks") {
				if(child.ExpectList())
					for(const DesignNode &track : child)
						if(auto read = ReadTrack(track, hasWidget))
							clip.tracks.push_back(*read);
			}
			else if(key == "actions") {
				if(child.ExpectList())
					for(const DesignNode &action : child)
						clip.actions.push_back(ReadAction(action));
			}
			else
				child.ReportUnknown();
		}
		// A clip with a repeated name is reported but still kept, so AddTo hands both to the
		// player.
		read.clips.push_back(std::move(clip));
	}
	return read;
}

void UiClips::AddTo(platform::AnimationPlayer &player, platform::GameObject &root) const
{
	for(const auto &clip : clips)
		player.AddState(clip.name, Make(clip, root));
}
