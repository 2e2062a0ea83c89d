/*
 * Shows a happening as a window and holds the day clock until it is answered. UpdateInfo() writes
 * the texts and builds the answer rows, linking each row back to this window; Start() pauses the
 * clock and plays the opening animation. A chosen row calls DestroyWindow(), which removes the
 * window and lets the clock run again.
 */
#include "events/HappeningWindow.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/HappeningWindowAnswer.h"
#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/ui/CanvasGroup.h"

void HappeningWindow::Start()
{
	// Battle time unpauses the clock right after the window is made: the
	// window's own pause takes hold here, at its first frame.
	TimerPanel::SetPause(true);
	StartSequence(Appear());
	if(autoAnswer > 0)
		StartSequence(AnswerUnattended());
}

platform::Sequence HappeningWindow::Appear()
{
	auto &object = gameObject();
	if(auto *group = object.GetComponent<platform::CanvasGroup>()) {
		group->alpha = 0;
		engine().Tweens().Float(*group, 0, 1, appearTime, platform::Ease::OutQuad,
			[group = platform::Ref<platform::CanvasGroup>(group)](float alpha) {
				if(group)
					group->alpha = alpha;
			});
	}
	// Starts slightly small and grows to full size while the fade runs beside it; OutBack
	// overshoots a little before settling.
	object.transform.localScale = {0.85f, 0.85f, 1};
	co_await engine().Tweens().Scale(object, {1, 1, 1}, appearTime, platform::Ease::OutBack);
}

platform::Sequence HappeningWindow::AnswerUnattended()
{
	co_await platform::WaitSeconds(1);
	// The rows are looked up after the wait, so that those added by UpdateInfo() in the meantime
	// are found.
	auto rows = gameObject().GetComponentsInChildren<HappeningWindowAnswer>();
	if(rows.empty())
		co_return;
	// Turns the 1-based setting into an index and caps it at the last row: 5 with three rows picks
	// index 2. Start() guarantees a setting above 0 here, and the empty case has already returned,
	// so the subtraction cannot wrap.
	auto chosen = std::min<std::size_t>(static_cast<std::size_t>(autoAnswer), rows.size()) - 1;
	rows[chosen]->ActivateEvent();
}

void HappeningWindow::UpdateInfo()
{
	if(!happening)
		return;
	const bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	if(title)
		title->text = portuguese ? happening->PortugueseName : happening->EnglishName;
	if(description)
		description->text = portuguese ? happening->PortugueseDescription : happening->EnglishDescription;
	const auto &rowTemplate = answerTemplate.build ? answerTemplate : GameManager::Instance().happeningAnswerTemplate;
	auto *root = answersRoot ? answersRoot.Get() : &gameObject();
	// Rows are added and none removed, so call this once per window.
	for(const auto &answer : happening->Answers) {
		if(!answer || !rowTemplate.build)
			continue;
		auto &rowObject = engine().Instantiate(rowTemplate, root);
		auto *row = rowObject.GetComponent<HappeningWindowAnswer>();
		if(!row)
			row = &rowObject.AddComponent<HappeningWindowAnswer>();
		row->SetAnswer(*answer);
		row->SetEvent(answer->answerEvent);
		row->SetHappeningWindow(*this);
	}
}

void HappeningWindow::DestroyWindow()
{
	if(closing)
		return;
	// Rows read this through Closing() to ignore a further tap, and a repeated call cannot clear a
	// pause set by something else since.
	closing = true;
	engine().Destroy(gameObject());
	TimerPanel::SetPause(false);
}
