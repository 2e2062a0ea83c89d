#include "ui/Tutorial.h"

#include "camera/CameraMovement.h"
#include "camera/MapView.h"
#include "core/TimerPanel.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include "platform/Engine.h"
#include "platform/Tween.h"

void Tutorial::Awake()
{
	sectionManager = engine().FindObjectOfType<SectionManager>();
}

void Tutorial::Start()
{
	// Screens may be given after the tutorial was made: they start hidden
	// here, before the first frame draws them.
	for(auto &screen : screens)
		if(screen.group)
			screen.group->alpha = 0;
	if(promptAtStart && !hasShowedAtStart) {
		Prompt();
		hasShowedAtStart = true;
	}
}

void Tutorial::Select(std::int32_t section)
{
	// A scene without sections (a menu) leaves the steps out.
	if(!sectionManager)
		sectionManager = engine().FindObjectOfType<SectionManager>();
	if(sectionManager)
		sectionManager->SelectSection(section);
}

void Tutorial::Prompt()
{
	currentScreen = 0;
	showing = true;
	if(thisIsTheGameScene)
		TimerPanel::SetPause(true);
	StartSequence(ShowScreen(0));
}

void Tutorial::StartTutorial()
{
	Select(SectionManager::TutorialSection);
	currentScreen = 1;
	showing = true;
	if(thisIsTheGameScene)
		TimerPanel::SetPause(true);
	StartSequence(ShowScreen(1));
}

void Tutorial::OnNextButtonClicked()
{
	// Two presses in one transition would both step on when their fade-outs
	// end, leaving the page count behind and, on the last pages, running
	// past the end onto nothing.
	if(transitioning || !showing)
		return;
	StartSequence(NextScreen());
}

void Tutorial::OnCloseTutorialButtonClicked()
{
	FinishTutorial();
}

platform::Sequence Tutorial::NextScreen()
{
	const std::int32_t n = Count();
	if(currentScreen < n - 1) {
		transitioning = true;
		co_await HideScreen(currentScreen);
		++currentScreen;
		co_await ShowScreen(currentScreen);
		transitioning = false;
	}
	else if(currentScreen == n - 1)
		FinishTutorial();
}

platform::TweenHandle Tutorial::Fade(platform::CanvasGroup &group, float to)
{
	return engine().Tweens().Float(group, group.alpha, to, fadeDuration, platform::Ease::Linear,
		[shown = platform::Ref<platform::CanvasGroup>(&group)](float alpha) {
			if(shown)
				shown->alpha = alpha;
		});
}

platform::Sequence Tutorial::ShowScreen(std::int32_t screenIndex)
{
	if(screenIndex < 0 || screenIndex >= Count())
		co_return;
	co_await ProcessCurrentScreen(screenIndex);
	if(auto to = MakeRoom(screenIndex))
		if(platform::Ref<CameraMovement> camera = CameraMovement::OnMainCamera())
			co_await camera->StartSequence(camera->FollowPosition(*to));
	PlaceMarker(screenIndex);
	auto &screen = screens[static_cast<std::size_t>(screenIndex)];
	if(screen.object)
		screen.object->SetActive(true);
	if(auto *group = screen.group.Get()) {
		group->interactable = true;
		group->blocksRaycasts = true;
		// Named, not a temporary of the co_await: a temporary living across
		// the suspension would be destroyed twice if the sequence is stopped there.
		auto fade = Fade(*group, 1);
		co_await fade;
	}
}

platform::Sequence Tutorial::HideScreen(std::int32_t screenIndex)
{
	if(screenIndex < 0 || screenIndex >= Count())
		co_return;
	auto &screen = screens[static_cast<std::size_t>(screenIndex)];
	if(auto *group = screen.group.Get()) {
		// A screen on its way out takes no press: a second tap on its next
		// control would land on the page behind it.
		group->interactable = false;
		group->blocksRaycasts = false;
		auto fade = Fade(*group, 0);
		co_await fade;
	}
	if(screen.object)
		screen.object->SetActive(false);
}

platform::Sequence Tutorial::ProcessCurrentScreen(std::int32_t screenIndex)
{
	const auto &section = screens[static_cast<std::size_t>(screenIndex)].section;
	if(!section)
		co_return;
	Select(*section);
	co_await platform::WaitSeconds(sectionStepWait);
}

void Tutorial::FinishTutorial()
{
	// A transition still running would show its page after the others hid.
	// (Next on the last page finishes from inside its own sequence, which
	// runs no transition and so is not stopped under its feet.)
	if(transitioning)
		StopAllSequences();
	transitioning = false;
	showing = false;
	HideAllScreens();
	if(thisIsTheGameScene)
		TimerPanel::SetPause(false);
	Select(SectionManager::TutorialSection);
}

void Tutorial::HideAllScreens()
{
	for(std::int32_t i = 0; i < Count(); ++i)
		StartSequence(HideScreen(i));
}

void Tutorial::HidePrompt()
{
	StartSequence(HideScreen(0));
}

namespace {

const Property *PlayerCastle(const platform::Engine &engine)
{
	auto *registry = engine.FindObjectOfType<PropertyManager>();
	if(!registry || !engine.FindObjectOfType<StartingKingdomController>())
		return nullptr;
	for(const auto &property : registry->Propriedades)
		if(property && property->dominated && property->mainProperty)
			return property.Get();
	return nullptr;
}

bool Overlap(platform::Rect a, platform::Rect b)
{
	return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

platform::Rect Padded(platform::Rect rect, float padding)
{
	return {rect.x - padding, rect.y - padding, rect.width + 2 * padding, rect.height + 2 * padding};
}

} // namespace

std::optional<platform::Rect> Tutorial::TargetOf(const Screen &screen, std::optional<platform::Vector2> cameraAt) const
{
	if(!screen.pointWidget.empty()) {
		// The first shown widget of that name on the game screen, not one of
		// the tutorial's own.
		for(auto *rect : engine().FindObjectsOfType<platform::RectTransform>()) {
			const auto &object = rect->gameObject();
			if(object.Name() != screen.pointWidget || !object.ActiveInHierarchy())
				continue;
			bool ours = false;
			for(const auto *at = &object; at && !ours; at = at->Parent())
				ours = at == &gameObject();
			if(!ours)
				return rect->ScreenRect();
		}
		return std::nullopt;
	}
	if(!screen.pointCastle)
		return std::nullopt;
	auto *camera = platform::Camera::Main();
	const Property *castle = PlayerCastle(engine());
	if(!camera || !castle)
		return std::nullopt;
	const auto &object = castle->gameObject();
	platform::Vector2 size{1, 1};
	if(const auto *picture = object.GetComponent<platform::SpriteRenderer>())
		size = {picture->size->x * std::abs(object.WorldScale().x), picture->size->y * std::abs(object.WorldScale().y)};
	const float perUnit = camera->PixelsPerUnit();
	platform::Vector2 shift = cameraAt ? camera->Position() - *cameraAt : platform::Vector2{};
	platform::Vector2 centre = camera->WorldToScreenPoint(object.WorldPosition().XY() + shift);
	return platform::Rect{centre.x - size.x * perUnit / 2, centre.y - size.y * perUnit / 2, size.x * perUnit,
		size.y * perUnit};
}

std::optional<platform::Vector2> Tutorial::MakeRoom(std::int32_t screenIndex)
{
	if(screenIndex < 0 || screenIndex >= Count())
		return std::nullopt;
	auto &screen = screens[static_cast<std::size_t>(screenIndex)];
	auto *card = screen.card.Get();
	if(!card || (screen.pointWidget.empty() && !screen.pointCastle))
		return std::nullopt;
	card->anchoredPosition = screen.cardHome;
	const platform::Rect visible = MapView::Visible(engine());
	const auto *movement = CameraMovement::OnMainCamera();
	const platform::Camera *camera = movement ? movement->Cam() : nullptr;
	const Property *castle = screen.pointCastle ? PlayerCastle(engine()) : nullptr;
	// The middle of the larger part of the map above or below the card.
	auto aim = [&]() -> std::optional<platform::Vector2> {
		if(!castle || !camera)
			return std::nullopt;
		platform::Rect at = card->ScreenRect();
		float above = at.y - visible.y, below = visible.y + visible.height - (at.y + at.height);
		platform::Rect free = above >= below ? platform::Rect{visible.x, visible.y, visible.width, std::max(0.0f, above)}
			: platform::Rect{visible.x, at.y + at.height, visible.width, std::max(0.0f, below)};
		return movement->Clamped(
			MapView::CameraPositionShowing(*camera, castle->gameObject().WorldPosition().XY(), free.Center()));
	};
	std::optional<platform::Vector2> flight = aim();
	auto target = TargetOf(screen, flight);
	if(target && Overlap(Padded(*target, markerPadding), card->ScreenRect())) {
		// To the other end of the free map, as far from its edge as the card
		// was from this one.
		platform::Rect at = card->ScreenRect();
		float topGap = at.y - visible.y, bottomGap = visible.y + visible.height - (at.y + at.height);
		bool toTop = at.Center().y > visible.Center().y;
		float shift = toTop ? visible.y + bottomGap - at.y : visible.y + visible.height - topGap - (at.y + at.height);
		float scale = card->sizeDelta->y > 0 ? at.height / card->sizeDelta->y : 1;
		card->anchoredPosition += platform::Vector2{0, scale > 0 ? shift / scale : shift};
		flight = aim();
	}
	return flight;
}

void Tutorial::PlaceMarker(std::int32_t screenIndex)
{
	if(screenIndex < 0 || screenIndex >= Count())
		return;
	auto &screen = screens[static_cast<std::size_t>(screenIndex)];
	auto *marker = screen.marker.Get();
	if(!marker)
		return;
	auto target = TargetOf(screen);
	marker->gameObject().SetActive(target.has_value());
	if(!target) {
		if(!screen.pointWidget.empty() || screen.pointCastle)
			platform::Log::Warning("Tutorial: page " + std::to_string(screenIndex) + " points at '"
				+ (screen.pointCastle ? std::string("playerCastle") : screen.pointWidget)
				+ "', which the screen does not show; the page points at nothing.");
		return;
	}
	// The outline lives in the page's own rectangle: place it there at the
	// target's spot, both in reference pixels.
	const auto *parent = marker->gameObject().Parent();
	const auto *parentRect = parent ? parent->GetComponent<platform::RectTransform>() : nullptr;
	platform::Rect area = parentRect ? parentRect->ScreenRect() : platform::RectTransform::ReferenceScreen();
	marker->anchorMin = {0, 0};
	marker->anchorMax = {0, 0};
	marker->pivot = {0, 0};
	marker->anchoredPosition = {target->x - markerPadding - area.x, target->y - markerPadding - area.y};
	marker->sizeDelta = {target->width + 2 * markerPadding, target->height + 2 * markerPadding};
	// The hand points up from below at a target in the upper half of the
	// screen; lower down the card leaves it no room, and the outline says
	// enough.
	if(auto *hand = marker->gameObject().FindChild("hand"))
		hand->SetActive(target->Center().y < platform::RectTransform::ReferenceScreen().Center().y);
}
