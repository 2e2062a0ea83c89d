/*
 * Makes the tutorial's prompt and pages as hidden screens under one stretched root and records
 * them in the Tutorial component, which their buttons call. Each page starts as a copy of a shared
 * layout, gets its own text keys and picture while still a layout, and is then built and bound.
 * The prompt goes in first and the pages follow in design order, so a screen's place in the list
 * is part of what the code relies on.
 */
#include "scenes/TutorialBuilder.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <string>

using enum WidgetNeed;

// The start button carries two handlers: one starts the tutorial and the other hides the prompt.
const WidgetTable<Tutorial> TutorialBuilder::PromptWidgets = {
	{"startButton", OnTap<&Tutorial::StartTutorial, &Tutorial::HidePrompt>, Required},
	{"closeButton", OnTap<&Tutorial::OnCloseTutorialButtonClicked>, Required},
};

// Title, body and next label are checked for their kind but not bound, because their words are put
// into the layout before it is built.
const WidgetTable<Tutorial> TutorialBuilder::PageWidgets = {
	{"title", WidgetKind::Text, Required},
	{"body", WidgetKind::Text, Required},
	{"nextButton", OnTap<&Tutorial::OnNextButtonClicked>, Required},
	{"nextLabel", WidgetKind::Text, Required},
	{"closeButton", OnTap<&Tutorial::OnCloseTutorialButtonClicked>, Required},
};

const WidgetTable<TutorialBuilder::PageParts> TutorialBuilder::PagePartWidgets = {
	{"marker", &PageParts::marker, Optional},
	{"card", &PageParts::card, Optional},
	{"picture", &PageParts::picture, Required},
};

namespace {

// Searches depth first, the node itself before its children, and returns the first match, so a
// repeated name hides the later ones. Gives null when nothing matches.
UiLayout::Node *FindNode(UiLayout::Node &node, const std::string &name)
{
	if(node.name == name)
		return &node;
	for(auto &child : node.children)
		if(auto *found = FindNode(child, name))
			return found;
	return nullptr;
}

// A page's own words and picture in a copy of its layout, so that the
// layout's builder makes their labels follow the language like any other.
UiLayout PageLayout(const TutorialDesign &design, const TutorialDesign::Page &page, std::size_t number, bool last)
{
	// A page that belongs to a section or points at something uses the section layout, others the
	// plain one. The copy keeps one page's words out of the next.
	UiLayout layout = page.section || page.Points() ? design.sectionPage : design.page;
	// Sets a key, not finished words. A node that is missing or has no text is passed over.
	auto text = [&layout](const char *name, const std::string &key) {
		if(auto *node = FindNode(layout.root, name); node && node->text)
			node->text->key = key;
	};
	text("title", page.title);
	text("body", page.body);
	if(last)
		text("nextLabel", "tutorial.finish");
	// This label has a literal value instead of a key: the second of five pages reads "2 / 5".
	if(auto *node = FindNode(layout.root, "pageNumber"); node && node->text)
		node->text->value = std::to_string(number) + " / " + std::to_string(design.pages.size());
	if(auto *node = FindNode(layout.root, "picture"); node && node->image)
		node->image->picture = page.picture;
	return layout;
}

// Builds one hidden screen, appends its record to tutorial.screens and binds its buttons. Callers
// may rely on the new record being the last in the list.
platform::GameObject &MakeScreen(platform::GameObject &root, const std::string &name, const UiLayout &layout,
	const TextCatalog &texts, Tutorial &tutorial, const WidgetTable<Tutorial> &widgets)
{
	auto &object = root.engine().CreateObject(name, &root);
	layout.Build(object, texts);
	if(!object.GetComponent<platform::RectTransform>())
		object.AddComponent<platform::RectTransform>().Stretch();
	// The Tutorial keeps a pointer to this group in the screen's record, so one is added when the
	// layout has none.
	auto *group = object.GetComponent<platform::CanvasGroup>();
	if(!group)
		group = &object.AddComponent<platform::CanvasGroup>();
	group->alpha = 0;
	// Inactive until shown: a hidden screen would still catch the presses
	// meant for the game screen.
	object.SetActive(false);
	tutorial.screens.push_back({&object, group, std::nullopt, {}, false, {}, {}, {}});
	widgets.Bind(tutorial, object);
	return object;
}

} // namespace

Tutorial &TutorialBuilder::Build(platform::GameObject &canvasHUD, const TutorialDesign &design, const TextCatalog &texts,
	bool promptAtStart)
{
	auto &root = canvasHUD.engine().CreateObject("Tutorial", &canvasHUD);
	root.AddComponent<platform::RectTransform>().Stretch();
	auto &tutorial = root.AddComponent<Tutorial>();
	tutorial.promptAtStart = promptAtStart;
	tutorial.fadeDuration = design.fadeDuration;
	tutorial.sectionStepWait = design.sectionStepWait;

	// Takes index 0 in tutorial.screens, so page i of the design ends up at index i + 1.
	MakeScreen(root, "TutorialPrompt", design.prompt, texts, tutorial, PromptWidgets);
	for(std::size_t i = 0; i < design.pages.size(); ++i) {
		const auto &page = design.pages[i];
		// Pages are numbered from 1. With three pages, i = 2 gives number 3, which equals the page
		// count and marks the last page.
		auto layout = PageLayout(design, page, i + 1, i + 1 == design.pages.size());
		auto &screen = MakeScreen(root, "TutorialPage" + std::to_string(i + 1), layout, texts, tutorial, PageWidgets);
		// This reference points into a growing list and holds until the next MakeScreen call adds
		// a record, so it must not be kept beyond this pass.
		auto &made = tutorial.screens.back();
		made.section = page.section;
		made.pointWidget = page.pointWidget;
		made.pointCastle = page.pointCastle;
		PageParts parts;
		PagePartWidgets.Bind(parts, screen);
		if(auto *marker = parts.marker.Get()) {
			made.marker = marker;
			marker->gameObject().SetActive(false);
		}
		// The card, on the pages that have one, moves aside for what they
		// point at; it starts each showing where its layout puts it.
		if(auto *card = parts.card.Get()) {
			made.card = card;
			made.cardHome = card->anchoredPosition;
		}
		// The widget exists on a page without a picture too, so it is hidden there instead of
		// being shown empty.
		if(auto *picture = parts.picture.Get(); picture && page.picture.empty())
			picture->SetActive(false);
	}
	return tutorial;
}
