/*
 * Builds the send-troops dialog under the HUD canvas from design files: one for the layout and the
 * look of the step buttons, one for the steps and the fade time, one for the texts. The object
 * tree comes first, because the box, the step row and the caption are then wired to parts looked
 * up in it by name. The helpers answer bad or missing data with a fallback or null rather than
 * stopping the build, so callers must allow for a part that is not there.
 */
#include "ui/SendTroopsDialog.h"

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

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Failure gives an empty object, never null or an array, so callers can look up keys at once and
// each lookup ends in its default.
json ReadFile(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	if(!in) {
		platform::Log::Error("Send-troops dialog: " + file.string() + " cannot be read; using the built-in values.");
		return json::object();
	}
	// With exceptions turned off, a syntax error comes back as a discarded value, which the next
	// test catches.
	auto data = json::parse(in, nullptr, false);
	if(data.is_discarded() || !data.is_object()) {
		platform::Log::Error("Send-troops dialog: " + file.string() + " is not a JSON object; using the built-in values.");
		return json::object();
	}
	return data;
}

// A missing key gives the fallback silently; only a value that will not convert is logged. If
// `data` is not an object, find returns end(), so that gives the fallback too.
template <class T>
T Value(const json &data, const std::string &key, T fallback, const std::string &where)
{
	auto found = data.find(key);
	if(found == data.end())
		return fallback;
	try {
		return found->get<T>();
	}
	catch(const json::exception &) {
		platform::Log::Warning("Send-troops dialog: " + where + " '" + key + "' has the wrong kind of value; using "
			"the default.");
		return fallback;
	}
}

// Reads "#rrggbb" as three hex pairs starting at characters 1, 3 and 5, with alpha fixed at 1.
// "#82291c" gives 130, 41 and 28 over 255, about 0.51, 0.16 and 0.11. An empty text takes the
// fallback without a warning; a pair that stoi rejects throws, and the empty catch lets it fall
// through to the warning below.
platform::Color Colour(const json &data, const std::string &key, platform::Color fallback)
{
	std::string text = Value<std::string>(data, key, "", "send-troops.json stepButtons");
	if(text.empty())
		return fallback;
	if(text.size() == 7 && text[0] == '#') {
		try {
			auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
			return {channel(1), channel(3), channel(5), 1};
		}
		catch(const std::exception &) {
		}
	}
	platform::Log::Warning("Send-troops dialog: send-troops.json stepButtons '" + key + "' must read \"#rrggbb\".");
	return fallback;
}

// The steps of troops.json, and its fade into fadeDuration; a bad list
// gives the usual four, and a step of 0 (which does nothing) is left out.
std::vector<std::int32_t> ReadSteps(const std::filesystem::path &contentFolder, float &fadeDuration)
{
	const std::vector<std::int32_t> fallback{-10, -1, 1, 10};
	auto data = ReadFile(contentFolder / "warfare" / "troops.json");
	auto dialog = data.value("sendTroops", json::object());
	// The caller's present value serves as the default, so fadeDuration changes only when the file
	// has a usable number.
	fadeDuration = Value<float>(dialog, "fadeDuration", fadeDuration, "troops.json sendTroops");
	auto steps = Value<std::vector<std::int32_t>>(dialog, "steps", fallback, "troops.json sendTroops");
	// Zeros go before the empty test, so a list of nothing but zeros also ends as the usual four,
	// while -5, 0, 5 becomes -5, 5.
	std::erase(steps, 0);
	if(steps.empty()) {
		platform::Log::Warning("Send-troops dialog: troops.json sendTroops has no steps; using -10, -1, +1, +10.");
		steps = fallback;
	}
	return steps;
}

// Widened to 64 bits before the negation, since the lowest 32-bit value has no positive
// counterpart in 32 bits.
std::string Signed(std::int32_t step)
{
	// A true minus sign, as wide as the plus, reads better than a hyphen.
	return step < 0 ? "\u2212" + std::to_string(-static_cast<std::int64_t>(step)) : "+" + std::to_string(step);
}

// Null when the object is missing or carries no Text; both cases log the same warning.
platform::Text *TextNamed(platform::GameObject &root, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	auto *text = object ? object->GetComponent<platform::Text>() : nullptr;
	if(!text)
		platform::Log::Warning(std::string("Send-troops dialog: the layout has no text named '") + name
			+ "'; the dialog goes without it.");
	return text;
}

// Null works as in TextNamed, so a caller must test the result before subscribing to onClick.
platform::Button *ButtonNamed(platform::GameObject &root, const char *name)
{
	auto *object = UiLayout::Find(root, name);
	auto *button = object ? object->GetComponent<platform::Button>() : nullptr;
	if(!button)
		platform::Log::Warning(std::string("Send-troops dialog: the layout has no button named '") + name
			+ "'; the dialog goes without it.");
	return button;
}

// Makes one button for each step, with the picture and the label colour chosen by its sign.
// `steps` must not be empty; ReadSteps sees to that.
void MakeSteps(platform::Engine &engine, platform::GameObject &row, const std::vector<std::int32_t> &steps,
	const json &look)
{
	const std::string where = "send-troops.json stepButtons";
	// The size is taken as a pair: a list of any other length is dropped whole, so size[0] and
	// size[1] below always exist.
	auto size = Value<std::vector<float>>(look, "size", {132, 96}, where);
	if(size.size() != 2)
		size = {132, 96};
	const float gap = Value<float>(look, "gap", 24, where);
	const float fontSize = Value<float>(look, "fontSize", 46, where);
	const std::string minusPicture = Value<std::string>(look, "minusPicture", "ui/send-troops/step-minus.svg", where);
	const std::string plusPicture = Value<std::string>(look, "plusPicture", "ui/send-troops/step-plus.svg", where);
	const platform::Color minusColour = Colour(look, "minusColor", {0.51f, 0.16f, 0.11f, 1});
	const platform::Color plusColour = Colour(look, "plusColor", {0.18f, 0.48f, 0.16f, 1});

	// Centred as a group in the row, in the order of the list.
	const float count = static_cast<float>(steps.size());
	// One gap fewer than there are buttons: four at 132 with gaps of 24 take 528 + 72 = 600.
	const float width = count * size[0] + (count - 1) * gap;
	for(std::size_t i = 0; i < steps.size(); ++i) {
		const std::int32_t step = steps[i];
		auto &object = engine.CreateObject("Step " + Signed(step), &row);
		// The centre of button i, measured from the row's middle. For that width of 600 the
		// centres fall at -234, -78, 78 and 234.
		const float x = -width / 2 + static_cast<float>(i) * (size[0] + gap) + size[0] / 2;
		object.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {x, 0}, {size[0], size[1]});
		auto &image = object.AddComponent<platform::Image>();
		image.picture = step < 0 ? minusPicture : plusPicture;
		auto &stepper = object.AddComponent<SendTroopsStep>();
		stepper.step = step;
		auto &button = object.AddComponent<platform::Button>();
		button.targetGraphic = &image;
		button.onClick.Subscribe<&SendTroopsStep::OnClick>(&stepper);

		auto &label = engine.CreateObject("Label", &object);
		label.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, -4}, {size[0], size[1]});
		auto &text = label.AddComponent<platform::Text>();
		text.text = Signed(step);
		text.fontSize = fontSize;
		text.bold = true;
		text.wrap = false;
		text.color = step < 0 ? minusColour : plusColour;
	}
}

// Returns a copy, because Build assigns the result to the very entry it passes as the fallback. A
// key the catalog lacks keeps the caption's built-in words.
TextCatalog::Entry Words(const TextCatalog &texts, const std::string &key, const TextCatalog::Entry &fallback)
{
	if(texts.Entries().empty())
		return fallback; // already logged: the file is missing
	const auto *entry = texts.Find(key);
	return entry ? *entry : fallback;
}

} // namespace

// The returned box is a component of the new root object, which hangs under canvasHUD.
SendTroopsBox &SendTroopsDialog::Build(platform::Engine &engine, platform::GameObject &canvasHUD,
	const std::filesystem::path &contentFolder)
{
	auto design = ReadFile(contentFolder / "ui" / "send-troops.json");
	UiLayout layout;
	// The layout sits inside a larger file, so its part is turned back into text for the parser.
	// Without it `layout` stays as constructed and the steps below still run.
	if(auto found = design.find("layout"); found != design.end())
		layout = UiLayout::Parse(found->dump(), "send-troops.json layout");
	else
		platform::Log::Error("Send-troops dialog: send-troops.json has no \"layout\"; the dialog is left bare.");
	// Closed at first whatever the layout says: the dialog fades itself in.
	layout.root.groupAlpha = 0.0f;
	TextCatalog texts;
	if(auto file = contentFolder / "texts" / "send-troops.json"; std::filesystem::exists(file))
		texts.Read(file);
	else
		platform::Log::Error("Send-troops dialog: " + file.string() + " cannot be read; its texts are the built-in ones.");

	auto &root = engine.CreateObject("SendTroopsBox", &canvasHUD);
	layout.Build(root, texts);
	// Only a layout without a rectangle of its own gets this default one.
	if(!layout.root.hasRect)
		root.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0, -246}, {660, 470});

	auto &box = root.AddComponent<SendTroopsBox>();
	// The box must exist by now, since its own fadeDuration is both the default and the place the
	// file's value goes.
	const auto steps = ReadSteps(contentFolder, box.fadeDuration);
	box.numberOfSoldiersText = TextNamed(root, "numberOfSoldiersText");

	auto *row = UiLayout::Find(root, "steps");
	// The buttons then centre on the root itself, so the steps are still offered.
	if(!row) {
		platform::Log::Warning("Send-troops dialog: the layout has no 'steps' row; the step buttons go on the panel.");
		row = &root;
	}
	MakeSteps(engine, *row, steps, design.value("stepButtons", json::object()));

	if(auto *confirm = ButtonNamed(root, "confirmButton"))
		confirm->onClick.Subscribe<&SendTroopsBox::ConfirmSoldiers>(&box);
	if(auto *cancel = ButtonNamed(root, "cancelButton"))
		cancel->onClick.Subscribe<&SendTroopsBox::CancelOperation>(&box);

	auto &caption = root.AddComponent<SendTroopsCaption>();
	caption.box = &box;
	caption.title = TextNamed(root, "title");
	caption.route = TextNamed(root, "route");
	if(auto *route = caption.route.Get()) {
		// Taken from the layout now, because the caption's Update overwrites the label's fontSize
		// with a fitted one and needs the design size as its upper limit. At size 27 and width
		// 600, a route of 33 letters keeps 27, while one of 40 is set at about 22.7.
		caption.routeFontSize = route->fontSize;
		if(auto *rect = route->gameObject().GetComponent<platform::RectTransform>())
			caption.routeWidth = rect->sizeDelta.x;
	}
	// The words are filled in before the title is set below, which reads them through TitleFor.
	caption.sendTitle = Words(texts, "sendTroops.title.send", caption.sendTitle);
	caption.recallTitle = Words(texts, "sendTroops.title.recall", caption.recallTitle);
	caption.closedTitle = Words(texts, "sendTroops.title.closed", caption.closedTitle);
	caption.routeJoin = Words(texts, "sendTroops.routeJoin", caption.routeJoin);
	// The caption's Update writes nothing until the box has an arrow, so the title starts with the
	// words for sending, which is what Battle selects.
	if(auto *title = caption.title.Get())
		title->text = caption.TitleFor(ArrowType::Battle, TranslationManager::GameLanguage());
	return box;
}
