/*
 * Puts one question at a time, with `asking` as the state the other methods test. Ask fills the
 * texts, stores the step and shows the window; Confirm and Cancel both end in Close, which resets
 * the state, and only Confirm then runs the step. Blocking looks at the state of every window in
 * the scene.
 */
#include "ui/ConfirmationWindow.h"

#include "audio/AudioPlayer.h"
#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"

ConfirmationWindow *ConfirmationWindow::InScene(platform::Engine &engine)
{
	return engine.FindObjectOfType<ConfirmationWindow>();
}

bool ConfirmationWindow::Blocking(platform::Engine &engine)
{
	// The frame of the answer counts too: `asking` is already false by then, yet code that runs
	// later in the frame can still see the same key or touch.
	for(auto *window : engine.FindObjectsOfType<ConfirmationWindow>())
		if(window->asking || window->answeredFrame == engine.FrameCount())
			return true;
	return false;
}

void ConfirmationWindow::Start()
{
	// Hidden until asked, whatever the layout says.
	if(auto *shown = group.Get()) {
		shown->alpha = 0;
		shown->interactable = false;
		shown->blocksRaycasts = false;
	}
}

void ConfirmationWindow::Update()
{
	if(asking && engine().Input().GetKeyDown(platform::Key::Back))
		Cancel();
}

void ConfirmationWindow::Ask(Question question, std::vector<Fill> fills, std::function<void()> confirmed)
{
	// Must come before the new step is stored, since Close clears onConfirm; the earlier step is
	// dropped without running.
	if(asking)
		Close(cancelSound);
	const auto language = TranslationManager::GameLanguage();
	auto fill = [&](const char *key) {
		std::string text = texts.Get(key, language);
		for(const auto &[name, value] : fills) {
			const std::string mark = "{" + name + "}";
			const std::string &by = language == Language::Portuguese ? value.portuguese : value.english;
			// The search goes on behind the inserted text, so a value that contains its own mark
			// cannot be replaced for ever.
			for(auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
				text.replace(at, mark.size(), by);
		}
		return text;
	};
	if(title)
		title->text = fill(question.title);
	if(message)
		message->text = fill(question.message);
	if(confirmLabel)
		confirmLabel->text = fill(question.confirm);
	onConfirm = std::move(confirmed);
	asking = true;
	Show(true);
	AudioPlayer::Instance().Play(openSound);
	StopAllSequences();
	if(autoAnswer)
		StartSequence(AnswerUnattended());
}

void ConfirmationWindow::Confirm()
{
	if(!asking)
		return;
	// Taken before closing: the step may ask again.
	auto confirmed = std::move(onConfirm);
	Close(confirmSound);
	if(confirmed)
		confirmed();
}

void ConfirmationWindow::Cancel()
{
	if(asking)
		Close(cancelSound);
}

void ConfirmationWindow::Close(const std::string &sound)
{
	asking = false;
	onConfirm = nullptr;
	answeredFrame = engine().FrameCount();
	StopAllSequences();
	Show(false);
	AudioPlayer::Instance().Play(sound);
}

// Takes touches at once when shown and lets go of them at once when closed;
// only the look fades.
void ConfirmationWindow::Show(bool shown)
{
	auto *window = group.Get();
	if(!window)
		return;
	window->interactable = shown;
	window->blocksRaycasts = shown;
	// Two fades must not write alpha together. The new one starts from the current alpha, so a
	// window caught at 0.4 goes on from 0.4.
	fade.Kill();
	fade = engine().Tweens().Float(*this, window->alpha, shown ? 1.0f : 0.0f, fadeTime, platform::Ease::OutQuad,
		[window = group](float alpha) {
			// The group may be gone before the fade ends, so the reference is tested at each step.
			if(window)
				window->alpha = alpha;
		});
}

platform::Sequence ConfirmationWindow::AnswerUnattended()
{
	co_await platform::WaitSeconds(1);
	// Read again after the wait, so a change made meanwhile counts; an emptied setting cancels.
	if(autoAnswer == Answer::Confirm)
		Confirm();
	else
		Cancel();
}

std::string ConfirmationWindow::ShownTitle() const
{
	return asking && title ? title->text.Get() : std::string();
}

std::string ConfirmationWindow::ShownMessage() const
{
	return asking && message ? message->text.Get() : std::string();
}
