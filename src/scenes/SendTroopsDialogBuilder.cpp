/*
 * Builds the send-troops dialog from a private copy of its layout and wires it to two components
 * on the same root. SendTroopsBox gets the step, confirm, cancel and all buttons and the count,
 * while SendTroopsCaption gets the title, route and facts and a pointer to the box. The widget
 * tree has to be built before the step row is filled and the tables are bound, since both look for
 * widgets under the root. Texts come from the catalogue, with the caption's own defaults behind
 * them.
 */
#include "scenes/SendTroopsDialogBuilder.h"

#include "i18n/TranslationManager.h"
#include "ui/SendTroopsCaption.h"
#include "ui/UiLayout.h"
#include "ui/UiStates.h"
#include "warfare/SendTroopsStep.h"

#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

using enum WidgetNeed;

// The steps row has a kind but no member: MakeSteps finds it by name and fills it, and the box
// needs no reference to it.
const WidgetTable<SendTroopsBox> SendTroopsDialogBuilder::BoxWidgets = {
	{"numberOfSoldiersText", &SendTroopsBox::numberOfSoldiersText, Required},
	{Steps, WidgetKind::Object, Required},
	{"confirmButton", OnTap<&SendTroopsBox::ConfirmSoldiers>, Required},
	{"cancelButton", OnTap<&SendTroopsBox::CancelOperation>, Required},
	{"allButton", OnTap<&SendTroopsBox::SendAll>, Required},
};

const WidgetTable<SendTroopsCaption> SendTroopsDialogBuilder::CaptionWidgets = {
	{"title", &SendTroopsCaption::title, Required},
	{"route", &SendTroopsCaption::route, Required},
	{"facts", &SendTroopsCaption::facts, Required},
};

namespace {

// Gives -10 as a minus sign and "10", 5 as "+5" and 0 as "+0". The step is widened to 64 bits
// before it is negated, because the lowest 32-bit value has no positive counterpart in 32 bits.
std::string Signed(std::int32_t step)
{
	// A true minus sign, as wide as the plus, reads better than a hyphen.
	return step < 0 ? "\u2212" + std::to_string(-static_cast<std::int64_t>(step)) : "+" + std::to_string(step);
}

// One button per step, in the order of the list, in the layout's repeated
// row; negative steps take the "negative" look.
void MakeSteps(const UiLayout &layout, platform::GameObject &root, const std::vector<std::int32_t> &steps,
	const TextCatalog &texts)
{
	auto made = layout.RepeatItems(root, SendTroopsDialogBuilder::Steps, steps.size(), texts);
	// Runs over the buttons that were made, not over the steps, so a layout that yields no row
	// simply gives no buttons. Button i takes steps[i].
	for(std::size_t i = 0; i < made.size(); ++i) {
		auto &object = *made[i];
		const std::int32_t step = steps[i];
		object.SetName("Step " + Signed(step));
		auto &stepper = object.AddComponent<SendTroopsStep>();
		stepper.step = step;
		if(auto *button = object.GetComponent<platform::Button>())
			button->onClick.Subscribe<&SendTroopsStep::OnClick>(&stepper);
		if(auto *label = object.GetComponentInChildren<platform::Text>())
			label->text = Signed(step);
		if(step < 0)
			UiStates::Show(object, "negative");
	}
}

// Looks the key up without inserting it. The result is returned by value, so a caller may pass the
// very field it is about to assign as the fallback.
TextCatalog::Entry Words(const TextCatalog &texts, const std::string &key, const TextCatalog::Entry &fallback)
{
	auto found = texts.Entries().find(key);
	return found != texts.Entries().end() ? found->second : fallback;
}

} // namespace

SendTroopsBox &SendTroopsDialogBuilder::Build(platform::Engine &engine, platform::GameObject &canvasHUD,
	const SendTroopsDesign &design, const TroopsDesign &troops, const TextCatalog &texts)
{
	// A copy, because the design is const and its root alpha is changed below.
	UiLayout layout = design.layout;
	// Closed at first whatever the layout says: the dialog fades itself in.
	layout.root.groupAlpha = 0.0f;

	auto &root = engine.CreateObject("SendTroopsBox", &canvasHUD);
	layout.Build(root, texts);
	if(!layout.root.hasRect) {
		platform::Log::Warning("send-troops.json: the dialog has no rectangle; it covers the screen.");
		root.AddComponent<platform::RectTransform>().Stretch();
	}

	auto &box = root.AddComponent<SendTroopsBox>();
	box.fadeDuration = troops.fadeDuration;
	MakeSteps(layout, root, troops.steps, texts);
	BoxWidgets.Bind(box, root);

	auto &caption = root.AddComponent<SendTroopsCaption>();
	caption.box = &box;
	CaptionWidgets.Bind(caption, root);
	// Keeps the font size and width the layout gave the route, so the caption knows the original
	// measures even if the label is changed later. Without a route label the caption's defaults
	// stay.
	if(auto *route = caption.route.Get()) {
		caption.routeFontSize = route->fontSize;
		if(auto *rect = route->gameObject().GetComponent<platform::RectTransform>())
			caption.routeWidth = rect->sizeDelta->x;
	}
	// Each call passes the field's present value as the fallback, so a key the catalogue lacks
	// leaves that text as it was.
	caption.sendTitle = Words(texts, "sendTroops.title.send", caption.sendTitle);
	caption.recallTitle = Words(texts, "sendTroops.title.recall", caption.recallTitle);
	caption.closedTitle = Words(texts, "sendTroops.title.closed", caption.closedTitle);
	caption.routeJoin = Words(texts, "sendTroops.routeJoin", caption.routeJoin);
	caption.sendFacts = Words(texts, "sendTroops.facts.send", caption.sendFacts);
	caption.recallFacts = Words(texts, "sendTroops.facts.recall", caption.recallFacts);
	// Comes after the titles are set, so that the caption already holds the catalogue's words when
	// it is asked for one. The battle title is the one shown at first.
	if(auto *title = caption.title.Get())
		title->text = caption.TitleFor(ArrowType::Battle, TranslationManager::GameLanguage());
	return box;
}
