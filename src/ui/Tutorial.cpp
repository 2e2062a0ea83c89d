#include "ui/Tutorial.h"

#include "core/TimerPanel.h"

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
