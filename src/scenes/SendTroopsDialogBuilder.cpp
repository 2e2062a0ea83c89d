#include "scenes/SendTroopsDialogBuilder.h"

#include "i18n/TranslationManager.h"
#include "ui/SendTroopsCaption.h"
#include "ui/UiLayout.h"
#include "warfare/SendTroopsStep.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Signed(std::int32_t step)
{
	// A true minus sign, as wide as the plus, reads better than a hyphen.
	return step < 0 ? "\u2212" + std::to_string(-static_cast<std::int64_t>(step)) : "+" + std::to_string(step);
}

platform::Text *TextNamed(platform::GameObject &root, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	return object ? object->GetComponent<platform::Text>() : nullptr;
}

platform::Button *ButtonNamed(platform::GameObject &root, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	return object ? object->GetComponent<platform::Button>() : nullptr;
}

void MakeSteps(platform::Engine &engine, platform::GameObject &row, const std::vector<std::int32_t> &steps,
	const SendTroopsDesign::StepButtons &look)
{
	// Centred as a group in the row, in the order of the list.
	const float count = static_cast<float>(steps.size());
	const float width = count * look.size.x + (count - 1) * look.gap;
	for(std::size_t i = 0; i < steps.size(); ++i) {
		const std::int32_t step = steps[i];
		auto &object = engine.CreateObject("Step " + Signed(step), &row);
		const float x = -width / 2 + static_cast<float>(i) * (look.size.x + look.gap) + look.size.x / 2;
		object.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {x, 0}, look.size);
		auto &image = object.AddComponent<platform::Image>();
		image.picture = step < 0 ? look.minusPicture : look.plusPicture;
		auto &stepper = object.AddComponent<SendTroopsStep>();
		stepper.step = step;
		auto &button = object.AddComponent<platform::Button>();
		button.targetGraphic = &image;
		button.onClick.Subscribe<&SendTroopsStep::OnClick>(&stepper);

		auto &label = engine.CreateObject("Label", &object);
		label.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, -4}, look.size);
		auto &text = label.AddComponent<platform::Text>();
		text.text = Signed(step);
		text.fontSize = look.fontSize;
		text.bold = true;
		text.wrap = false;
		text.color = step < 0 ? look.minusColor : look.plusColor;
	}
}

TextCatalog::Entry Words(const TextCatalog &texts, const std::string &key, const TextCatalog::Entry &fallback)
{
	auto found = texts.Entries().find(key);
	return found != texts.Entries().end() ? found->second : fallback;
}

} // namespace

SendTroopsBox &SendTroopsDialogBuilder::Build(platform::Engine &engine, platform::GameObject &canvasHUD,
	const SendTroopsDesign &design, const TroopsDesign &troops, const TextCatalog &texts)
{
	UiLayout layout = design.layout;
	// Closed at first whatever the layout says: the dialog fades itself in.
	layout.root.groupAlpha = 0.0f;

	auto &root = engine.CreateObject("SendTroopsBox", &canvasHUD);
	layout.Build(root, texts);
	if(!layout.root.hasRect)
		root.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -246}, {660, 470});

	auto &box = root.AddComponent<SendTroopsBox>();
	box.fadeDuration = troops.fadeDuration;
	box.numberOfSoldiersText = TextNamed(root, "numberOfSoldiersText");

	auto *row = UiLayout::Find(root, "steps");
	if(!row) {
		platform::Log::Warning("Send-troops dialog: the layout has no 'steps' row; the step buttons go on the panel.");
		row = &root;
	}
	MakeSteps(engine, *row, troops.steps, design.stepButtons);

	if(auto *confirm = ButtonNamed(root, "confirmButton"))
		confirm->onClick.Subscribe<&SendTroopsBox::ConfirmSoldiers>(&box);
	if(auto *cancel = ButtonNamed(root, "cancelButton"))
		cancel->onClick.Subscribe<&SendTroopsBox::CancelOperation>(&box);

	auto &caption = root.AddComponent<SendTroopsCaption>();
	caption.box = &box;
	caption.title = TextNamed(root, "title");
	caption.route = TextNamed(root, "route");
	if(auto *route = caption.route.Get()) {
		caption.routeFontSize = route->fontSize;
		if(auto *rect = route->gameObject().GetComponent<platform::RectTransform>())
			caption.routeWidth = rect->sizeDelta.x;
	}
	caption.sendTitle = Words(texts, "sendTroops.title.send", caption.sendTitle);
	caption.recallTitle = Words(texts, "sendTroops.title.recall", caption.recallTitle);
	caption.closedTitle = Words(texts, "sendTroops.title.closed", caption.closedTitle);
	caption.routeJoin = Words(texts, "sendTroops.routeJoin", caption.routeJoin);
	if(auto *title = caption.title.Get())
		title->text = caption.TitleFor(ArrowType::Battle, TranslationManager::GameLanguage());
	return box;
}
