/*
 * Gives a scroll screen its opening and closing clips, which share one callback: it takes a height
 * and sets both the sheet and the rod from it. The opening clip runs that height from 0 to full,
 * the closing clip back to 0. Both measures are read here, so the widgets must already be laid out
 * fully open.
 */
#include "scenes/ScrollClips.h"

#include "platform/Log.h"
#include "platform/anim/AnimationClip.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void ScrollClips::Install(platform::AnimationPlayer &player, platform::GameObject &screen, const UiLayout &layout,
	const std::string &openState, const std::string &closeState)
{
	auto *sheetObject = UiLayout::Find(screen, "sheet");
	auto *rodObject = UiLayout::Find(screen, "bottomRod");
	auto *sheet = sheetObject ? sheetObject->GetComponent<platform::RectTransform>() : nullptr;
	auto *rod = rodObject ? rodObject->GetComponent<platform::RectTransform>() : nullptr;
	// Both states are still added, so the screen can open and be left: opening is an empty clip,
	// and closing calls "GoBack" at time 0.
	if(!sheet || !rod) {
		platform::Log::Warning(screen.Name() + ": the scroll has no 'sheet' or 'bottomRod' with a rectangle; it "
			"opens and closes without unrolling.");
		platform::AnimationClip close;
		close.Action(0, "GoBack");
		player.AddState(openState, platform::AnimationClip{});
		player.AddState(closeState, std::move(close));
		return;
	}
	sheetObject->AddComponent<platform::RectMask>();
	const float fullHeight = sheet->sizeDelta.y;
	const float rodAtFull = rod->anchoredPosition.y;
	auto unrolled = [sheet = platform::Ref<platform::RectTransform>(sheet),
		rod = platform::Ref<platform::RectTransform>(rod), fullHeight, rodAtFull](float height) {
		if(sheet)
			sheet->sizeDelta.y = height;
		if(rod)
			rod->anchoredPosition.y = rodAtFull - (fullHeight - height);
	};
	// A missing setting takes the default, and a negative one counts as 0.
	float unroll = std::max(0.0f, layout.Setting("unrollSeconds").value_or(0.6f));
	float rollUp = std::max(0.0f, layout.Setting("rollUpSeconds").value_or(0.45f));

	platform::AnimationClip open;
	open.Float(0, unroll, 0, fullHeight, platform::Ease::OutCubic, unrolled);
	platform::AnimationClip close;
	close.Float(0, rollUp, fullHeight, 0, platform::Ease::InCubic, unrolled);
	close.Action(rollUp, "GoBack");
	player.AddState(openState, std::move(open));
	player.AddState(closeState, std::move(close));
}
