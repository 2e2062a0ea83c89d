#include "save/SaveNotice.h"

#include "i18n/TranslationManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

SaveNotice &SaveNotice::Build(platform::GameObject &canvas)
{
	auto &engine = platform::Engine::Current();
	auto &holder = engine.CreateObject("SaveNotice", &canvas);
	// Below the top bar, over the map, where nothing the player taps is hidden for long.
	holder.AddComponent<platform::RectTransform>().Place({0.5f, 0}, {0, 270}, {640, 130});
	auto &notice = holder.AddComponent<SaveNotice>();

	auto &panel = engine.CreateObject("Panel", &holder);
	panel.AddComponent<platform::RectTransform>().Stretch();
	auto &background = panel.AddComponent<platform::Image>();
	background.color = {0.12f, 0.1f, 0.09f, 0.88f};
	background.raycastTarget = false;
	auto &text = engine.CreateObject("Text", &panel);
	text.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 120});
	auto &label = text.AddComponent<platform::Text>();
	label.fontSize = 30;
	label.color = {1, 0.96f, 0.88f, 1};
	panel.SetActive(false);

	notice.panel = &panel;
	notice.label = &label;
	return notice;
}

void SaveNotice::Show(Message message)
{
	platform::Log::Plain(std::string("Notice: ") + message.english);
	if(auto *notice = platform::Engine::Current().FindObjectOfType<SaveNotice>())
		notice->Display(message);
}

void SaveNotice::ShowInNextScene(Message message)
{
	platform::Log::Plain(std::string("Notice: ") + message.english);
	nextScene = message;
}

void SaveNotice::Start()
{
	if(nextScene) {
		Display(*nextScene);
		nextScene.reset();
	}
}

void SaveNotice::Display(Message message)
{
	if(!label || !panel)
		return;
	bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
	label->text = portuguese ? message.portuguese : message.english;
	panel->SetActive(true);
	StopAllSequences();
	StartSequence(HideLater());
}

platform::Sequence SaveNotice::HideLater()
{
	co_await platform::WaitSeconds(seconds);
	if(panel)
		panel->SetActive(false);
}

bool SaveNotice::Showing() const
{
	return panel && panel->ActiveSelf();
}

std::string SaveNotice::ShownText() const
{
	return Showing() && label ? label->text : std::string();
}
