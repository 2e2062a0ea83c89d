#include "ui/SectionManager.h"

#include "ui/SwipeInput.h"

#include "audio/AudioPlayer.h"
#include "camera/CameraMovement.h"
#include "camera/MapCover.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <string>

void SectionManager::Start()
{
	PrepareAll();
	if(auto *current = SectionAt(currentSection))
		current->show(+1, 0);
}

void SectionManager::Update()
{
	if(engine().Input().GetMouseButtonDown(0))
		StartSequence(SwipeInput());
}

void SectionManager::SelectSection(std::int32_t i)
{
	if(i == currentSection)
		return;
	Section *next = SectionAt(i);
	if(!next) {
		platform::Log::Warning("SectionManager has no section " + std::to_string(i) + ".");
		return;
	}
	AudioPlayer::Instance().Play("change section");

	std::int32_t old = currentSection;
	Section *leaving = SectionAt(old);
	if(leaving) {
		leaving->hide(i > old ? -1 : +1, Section::SlideTime);
		leaving->UnprepareContent();
	}
	currentSection = i;
	next->show(i > old ? +1 : -1, Section::SlideTime);
	next->PrepareContent();
}

void SectionManager::PrepareAll()
{
	for(const auto &section : sections)
		if(section)
			section->hide(+1, 0);
}

// Each point is converted with the camera as it is when the point is taken,
// so a map that panned under the finger changes the measured travel. A press
// that lasted through a camera flight or zoom measures the flight rather than
// the finger, and one made while another finger was down is part of a pinch:
// neither is a swipe.
platform::Sequence SectionManager::SwipeInput()
{
	auto &input = engine().Input();
	auto *camera = platform::Camera::Main();
	if(!camera)
		co_return;
	auto disturbed = [&input] {
		auto *movement = CameraMovement::OnMainCamera();
		return input.TouchCount() > 1 || (movement && movement->Flying());
	};
	platform::Vector2 start = camera->ScreenToWorldPoint(input.MousePosition());
	float held = 0;
	bool spoilt = false;
	// The check comes first in the frame of the press, so that frame counts.
	while(input.GetMouseButton(0)) {
		spoilt = spoilt || disturbed();
		held += engine().DeltaTime();
		co_await platform::WaitForNextFrame();
	}
	camera = platform::Camera::Main();
	if(!camera || spoilt || disturbed())
		co_return;
	platform::Vector2 travel = camera->ScreenToWorldPoint(input.MousePosition()) - start;
	std::int32_t step = ::SwipeInput::Step(travel, held, mouseMinOffset, timeMin);
	if(step == 0 || sections.empty())
		co_return;
	std::int32_t last = static_cast<std::int32_t>(sections.size()) - 1;
	SelectSection(std::clamp(currentSection + step, 0, last));
}

std::optional<std::int32_t> SectionManager::IndexOf(const Section &section) const
{
	for(std::size_t i = 0; i < sections.size(); ++i)
		if(sections[i].Get() == &section)
			return static_cast<std::int32_t>(i);
	return std::nullopt;
}

Section *SectionManager::SectionAt(std::int32_t i) const
{
	if(i < 0 || static_cast<std::size_t>(i) >= sections.size())
		return nullptr;
	return sections[static_cast<std::size_t>(i)].Get();
}
