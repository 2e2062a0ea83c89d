/*
 * Measures the texts of the shipped screens with the font the window uses and compares each with
 * its box. A test brings up a screen and calls CheckEveryShape, which goes through the shapes and
 * both languages and calls Check; that reads the draw list and has TextMeasure render each text.
 * Texts that are too large are gathered in a set, so one run reports them all, but only if the
 * test ends with ExpectNoOverflow. Each test first asserts HasFont, because measuring needs a font
 * file. Viewport and language are shared state that the fixture resets.
 */
#include "ScreenShapes.h"
#include "TestWorld.h"

#include "core/BattleInformation.h"
#include "core/GameManager.h"
#include "events/HappeningWindow.h"
#include "events/KEventManager.h"
#include "events/KHappeningManager.h"
#include "i18n/TranslationManager.h"
#include "map/PropertyManager.h"
#include "map/Property.h"
#include "save/SaveNotice.h"
#include "save/SaveRanges.h"
#include "save/SaveSystem.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneList.h"
#include "ui/ConfirmationWindow.h"
#include "ui/EventPanel.h"
#include "ui/MainMenu.h"
#include "ui/PauseMenu.h"
#include "ui/PropertyWindow.h"
#include "ui/Questions.h"
#include "ui/Section.h"
#include "ui/SectionManager.h"
#include "ui/Tutorial.h"
#include "warfare/BattleArrowController.h"
#include "warfare/BattleWindow.h"
#include "warfare/SendTroopsBox.h"

#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Viewport.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The size a text takes as the window draws it: the same font, the same
// pixel size, wrapped at the same width.
class TextMeasure {
public:
	TextMeasure()
	{
		// Must come before any font is opened; the destructor's TTF_Quit is its counterpart. The
		// bold file is sought only when a regular one was found, since it is looked up from that.
		TTF_Init();
		regular = platform::FontLocator::Find({});
		bold = regular ? platform::FontLocator::BoldOf(*regular) : std::nullopt;
	}
	~TextMeasure()
	{
		// The map owns the fonts it holds, and they have to be closed while SDL_ttf is still
		// running, so before TTF_Quit.
		for(auto &[key, font] : fonts)
			TTF_CloseFont(font);
		TTF_Quit();
	}
	// A precondition of Size: Font reads the regular file without testing that there is one.
	bool HasFont() const { return regular.has_value(); }

	// Width and height in window pixels.
	std::pair<int, int> Size(const std::string &text, int pixelSize, bool wantBold, int wrapWidth)
	{
		TTF_Font *font = Font(pixelSize, wantBold);
		if(!font)
			return {0, 0};
		// Rendering is what gives the true wrapped size. A width of 0 breaks the text at its own
		// newlines only. The max keeps a negative width from turning into a huge one when cast to
		// unsigned.
		SDL_Surface *surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
			static_cast<Uint32>(std::max(0, wrapWidth)));
		if(!surface)
			return {0, 0};
		// The size is copied out before the surface is freed, as the surface is gone after that.
		std::pair size{surface->w, surface->h};
		SDL_FreeSurface(surface);
		return size;
	}

private:
	TTF_Font *Font(int pixelSize, bool wantBold)
	{
		// The reference points into the map, so the assignment below fills the cache and the next
		// call with the same size and weight finds the open font. A new key starts as null, which
		// leads to the opening.
		auto &font = fonts[{pixelSize, wantBold}];
		if(!font) {
			const auto &file = wantBold && bold ? *bold : *regular;
			font = TTF_OpenFont(file.c_str(), pixelSize);
			// Without a bold file the regular one is opened and thickened by SDL_ttf. The style
			// sticks to that font, which is why regular and bold are separate entries in the cache
			// even when they come from one file.
			if(font && wantBold && !bold)
				TTF_SetFontStyle(font, TTF_STYLE_BOLD);
		}
		return font;
	}

	std::optional<std::filesystem::path> regular, bold;
	std::map<std::pair<int, bool>, TTF_Font *> fonts;
};

// Every text the shipped screens show fits the box it is laid out in, in
// both languages and on each shape a player holds: a text wider than its
// box runs past its edges (and, on a notice, off the screen), one taller
// than its box runs into what lies above and below.
class TextFitTest : public TestWorld {
protected:
	TextFitTest()
	{
		SaveSystem::newGame = true;
		RegisterScenes(*engine, FB_CONTENT_DIR);
	}
	~TextFitTest() override
	{
		// Both settings are static. A test that stops at an ASSERT may leave them in the middle of
		// a round, so they are reset here and not at the end of each test.
		platform::Viewport::SetCurrent(platform::Viewport{});
		TranslationManager::ResetLanguage();
	}

	void Load(const char *scene)
	{
		engine->LoadScene(scene);
		Frames(2);
	}

	// Measures what the screen shows now, in `state`, on every shape in both
	// languages; `show` brings the state back after each change.
	void CheckEveryShape(const std::string &state, const std::function<void()> &show = {})
	{
		for(const ScreenShape &shape : ScreenShapes) {
			platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
			// The language is switched after each look, so two rounds lead back to where they
			// began. Starting in English: look, switch to Portuguese, look, switch to English.
			// Each shape therefore starts in the same language.
			for(int language = 0; language < 2; ++language) {
				// Called once for each language as well as for each shape, so a screen that sets
				// its texts when it opens can be opened again in the new language.
				if(show)
					show();
				Frames(30); // through the fades
				// The name comes from the language in force, not from the loop's index, because
				// the round may start in either one.
				Check(state + " at " + shape.name + " in "
					+ (TranslationManager::GameLanguage() == Language::Portuguese ? "Portuguese" : "English"));
				TranslationManager::ChangeLanguage();
				Frames(1);
			}
		}
	}

	void Check(const std::string &where)
	{
		// Boxes and font sizes in the draw list are in layout units; the scale turns them into the
		// window pixels in which the fonts are measured.
		const float scale = platform::Viewport::Current().scale;
		for(const auto &command : platform::DrawList::Build(*engine).commands) {
			// Skips what no one can see as text: pictures, empty strings, texts faded out to
			// almost nothing and boxes without an area.
			if(command.kind != platform::DrawCommand::Kind::Text || command.text.empty() || command.color.a <= 0.01f
				|| command.rect.width <= 0 || command.rect.height <= 0)
				continue;
			// The font size is rounded and the box is cut down, so a doubtful fraction counts
			// against the text. At a scale of 1.5, a size of 15 gives 22.5 and becomes 23, while a
			// box 101 wide gives 151.5 and becomes 151.
			int pixelSize = static_cast<int>(std::lround(command.fontSize * scale));
			int boxWidth = static_cast<int>(std::floor(command.rect.width * scale));
			int boxHeight = static_cast<int>(std::floor(command.rect.height * scale));
			auto [width, height] = measure.Size(command.text, pixelSize, command.bold, command.wrap ? boxWidth : 0);
			// A text allowed to shrink is judged at the size it is drawn in. The first measurement
			// gives its full width, the text cache's own function finds the smaller size from
			// that, and the second measurement takes its place.
			if(command.shrinkToFit && !command.wrap) {
				pixelSize = platform::SdlTextCache::FittedPixelSize(pixelSize, width, command.rect.width * scale);
				std::tie(width, height) = measure.Size(command.text, pixelSize, command.bold, 0);
			}
			++measured;
			// A pixel of the glyphs' bearing either way is no overflow, nor
			// the leading of a line, which holds no ink.
			const int leading = pixelSize / 5;
			// With a pixel size of 24 the leading is 24 / 5 = 4, so a box of 200x30 takes a text
			// of up to 202x36. The message holds the state, shape and language, and the set keeps
			// one copy of equal messages.
			if(width > boxWidth + 2 || height > boxHeight + leading + 2)
				overflows.insert(where + ": '" + command.text + "' takes " + std::to_string(width) + "x"
					+ std::to_string(height) + " in its " + std::to_string(boxWidth) + "x" + std::to_string(boxHeight)
					+ " box");
		}
	}

	void ExpectNoOverflow()
	{
		// Without a single measured text the set would be empty too, and the test would pass on a
		// blank screen.
		EXPECT_GT(measured, 0);
		std::string all;
		for(const auto &overflow : overflows)
			all += "\n  " + overflow;
		EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts do not fit:" << all;
	}

	TextMeasure measure;
	int measured = 0;
	std::set<std::string> overflows;
	platform::LogCapture quiet;
};

TEST_F(TextFitTest, TheMainMenusTextsFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(MainMenuScene::Name);
	auto *menu = engine->FindObjectOfType<MainMenu>();
	ASSERT_NE(menu, nullptr);
	// The title has to be measured first, since the touch below leads on to the menu.
	CheckEveryShape("the title");
	menu->TouchToStart();
	CheckEveryShape("the menu");
	menu->Options();
	CheckEveryShape("the options");
	// The options must close before the credits open, or the texts of both would be in one draw
	// list.
	menu->GoBackToMenuFromOptions();
	Frames(30);
	menu->Credits();
	CheckEveryShape("the credits");
	ExpectNoOverflow();
}

TEST_F(TextFitTest, TheGameScreensTextsFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto *sections = engine->FindObjectOfType<SectionManager>();
	ASSERT_NE(sections, nullptr);
	// The section is shown again before each look, so each one is measured as the open section in
	// turn.
	for(const auto &section : sections->sections)
		CheckEveryShape("the section " + section->gameObject().Name(), [&] { section->show(1, 0); });

	auto &registry = PropertyManager::Instance();
	Property *held = nullptr, *foreign = nullptr;
	for(const auto &property : registry.Propriedades)
		(property->dominated ? held : foreign) = property.Get();
	for(Property *property : {held, foreign}) {
		ASSERT_NE(property, nullptr);
		CheckEveryShape("the window of " + property->gameObject().Name(), [&] {
			// The window stays open from look to look and is opened only when there is none, which
			// keeps a second one from being laid over it.
			if(!engine->FindObjectOfType<PropertyWindow>())
				PropertyWindow::ShowFor(*property);
		});
		// This has to happen before the next property: the guard above would find the old window
		// still there and never open the new one.
		if(auto *window = engine->FindObjectOfType<PropertyWindow>())
			window->Close();
		Frames(30);
	}

	for(const auto &message : SaveNotice::Messages)
		CheckEveryShape("a save notice", [message] { SaveNotice::Show(message); });

	auto *pause = engine->FindObjectOfType<PauseMenu>();
	ASSERT_NE(pause, nullptr);
	// The pause menu is measured last and closed again before the results are read.
	pause->Pause();
	CheckEveryShape("the pause menu");
	pause->Resume();
	Frames(30);
	ExpectNoOverflow();
}

TEST_F(TextFitTest, TheQuestionsHappeningsAndEndScreensFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto *confirmation = ConfirmationWindow::InScene(*engine);
	ASSERT_NE(confirmation, nullptr);
	// The longest names the questions can hold.
	const std::vector<ConfirmationWindow::Fill> fills{
		{"property", {"Fortaleza do Passo Escarlate", "Fortaleza do Passo Escarlate"}}, {"day", {"1234", "1234"}}};
	// Each question gets the same fills; the answer's callback does nothing because the question
	// is only cancelled.
	for(const auto &question : Questions::All) {
		CheckEveryShape(std::string("the question ") + question.message,
			[&] { confirmation->Ask(question, fills, [] {}); });
		confirmation->Cancel();
		Frames(30);
	}

	auto &happenings = KHappeningManager::Instance();
	ASSERT_FALSE(happenings.KHappenings.empty());
	for(const auto &happening : happenings.KHappenings) {
		CheckEveryShape("the happening " + happening->assetName, [&] {
			if(!engine->FindObjectOfType<HappeningWindow>())
				happenings.FireHappening(happening);
		});
		// The same rule as for the property window: a happening left open would keep the next one
		// from being fired, and its texts would be measured under the wrong name.
		if(auto *window = engine->FindObjectOfType<HappeningWindow>())
			window->DestroyWindow();
		Frames(30);
	}

	auto *game = engine->FindObjectOfType<GameManager>();
	ASSERT_NE(game, nullptr);
	// The screens are looked at in turn and need no `show`, as nothing in between closes them.
	for(auto *screen : {game->GameOverPanel.Get(), game->GameWonPanel.Get()}) {
		ASSERT_NE(screen, nullptr);
		screen->GameFinished();
		CheckEveryShape("the end screen " + screen->gameObject().Name());
	}
	ExpectNoOverflow();
}

// The dialog on each kind of arrow, with the largest garrison a game holds:
// all of it sent, half of it on another order, an attack called back, a
// closed way.
TEST_F(TextFitTest, TheSendTroopsDialogsTextsFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto &dialog = SendTroopsBox::Instance();
	const auto arrows = engine->FindObjectsOfType<BattleArrowController>();
	// Lists the open ways out of one property, of either kind that leads somewhere; closed ways
	// and calls back are left out.
	auto orders = [&](const Property &from) {
		std::vector<BattleArrowController *> found;
		for(auto *arrow : arrows)
			if(arrow->Source() == &from
				&& (arrow->GetTipo() == ArrowType::Battle || arrow->GetTipo() == ArrowType::Arrow))
				found.push_back(arrow);
		return found;
	};
	BattleArrowController *attack = nullptr, *other = nullptr, *closed = nullptr;
	for(auto *arrow : arrows) {
		if(arrow->GetTipo() == ArrowType::Disabled && !closed)
			closed = arrow;
		// The first fitting attack is kept. Later arrows are still walked through, because a
		// closed one may not have turned up yet.
		if(arrow->GetTipo() != ArrowType::Battle || attack)
			continue;
		auto fromThere = orders(*arrow->Source());
		// The attack needs a second way out of the same property, so that half of the garrison can
		// be put on another order. The other is whichever of the first two is not the attack
		// itself: from {attack, x} it takes index 1, from {x, attack} index 0.
		if(fromThere.size() >= 2) {
			attack = arrow;
			other = fromThere[0] == arrow ? fromThere[1] : fromThere[0];
		}
	}
	ASSERT_TRUE(attack && other && closed);
	ASSERT_NE(attack->OpositeArrow(), nullptr);
	// Set before any dialog opens, so that the numbers shown have as many digits as a game can
	// bring about.
	attack->Source()->SetSoldiers(SoldierType::InProperty, SaveRanges::Soldiers.max);
	// Integer division rounds down, so two halves never come to more than the garrison: of 1001
	// soldiers, 500 go on each order.
	const auto half = SaveRanges::Soldiers.max / 2;
	// Confirms a real order and lets it take effect; the dialogs opened afterwards show its
	// result.
	auto order = [&](BattleArrowController &arrow, std::int32_t soldiers) {
		dialog.Activate(&arrow, arrow.OpositeArrow());
		dialog.AddSoldiers(soldiers);
		dialog.ConfirmSoldiers();
		Frames(30);
	};
	// Opens the dialog with all soldiers chosen, measures it and cancels, so looking at one case
	// gives no order that would change the next.
	auto openOn = [&](BattleArrowController &arrow, const std::string &what) {
		dialog.Activate(&arrow, arrow.OpositeArrow());
		dialog.SendAll();
		CheckEveryShape("the send-troops dialog " + what);
		dialog.CancelOperation();
		Frames(30);
	};
	// The order of these steps builds up the cases: first the full garrison, then the attack with
	// half of it on the other order, then, once the attack is ordered, the way to call it back.
	openOn(*other, "sending the whole garrison");
	order(*other, half);
	openOn(*attack, "on an attack");
	order(*attack, half);
	// Ordering the attack turns the arrow opposite it into the one that calls it back. Without
	// that change the next dialog would not be the one its name says.
	ASSERT_EQ(attack->OpositeArrow()->GetTipo(), ArrowType::Abort);
	openOn(*attack->OpositeArrow(), "calling an attack back");
	openOn(*closed, "on a closed way");
	ExpectNoOverflow();
}

// Every step of a battle, the largest armies a game holds on both sides
// over the longest place name, each of the four results in words.
TEST_F(TextFitTest, TheBattleWindowsTextsFitAtEveryStep)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto *window = engine->FindObjectOfType<BattleWindow>();
	ASSERT_NE(window, nullptr);
	const Property *longest = nullptr;
	// Takes the longer of the two titles, since the window is measured in both languages. The size
	// counts bytes, so an accented letter weighs more than a plain one.
	auto length = [](const Property &property) {
		return std::max(property.portugueseTitle.size(), property.englishTitle.size());
	};
	// The null test comes first, as the first property has nothing to be compared with. Of equally
	// long names the first stays.
	for(const auto &property : PropertyManager::Instance().Propriedades)
		if(!longest || length(*property) > length(*longest))
			longest = property.Get();
	ASSERT_NE(longest, nullptr);
	const auto most = SaveRanges::Soldiers.max;
	const BattleInformation record(Kingdom::Blue, Kingdom::Red, most, most);
	for(const ScreenShape &shape : ScreenShapes) {
		platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
		for(int language = 0; language < 2; ++language) {
			// Two sides for the player times two winners gives the four results, each fought from
			// the start on each shape and in each language. CheckEveryShape would not do, because
			// it takes one look at a state and a battle passes through many.
			for(bool playerAttacks : {true, false})
				for(bool attackerWins : {true, false}) {
					window->NamePlace(longest->portugueseTitle, longest->englishTitle);
					// The winner keeps the whole army and the loser ends with 0, so the widest
					// number appears on either side in turn.
					window->Show(most, most, most, most, record, attackerWins ? most : 0, attackerWins ? 0 : most,
						playerAttacks);
					// A look every half second: no step is shorter.
					for(int look = 0; look < 20 && window->CurrentBattle().Running(); ++look) {
						// Two frames of 0.25 seconds make the half second, and 20 looks cover 10
						// seconds of battle.
						Frames(2, 0.25f);
						Check(std::string("the battle window at ") + shape.name + ", "
							+ (playerAttacks ? "attacking" : "defending") + (attackerWins ? ", the attacker winning" : ", the defender winning"));
					}
					// If the battle outlasts those looks, its last steps were not measured, so the
					// test stops instead of passing over them.
					ASSERT_FALSE(window->CurrentBattle().Running());
				}
			TranslationManager::ChangeLanguage();
			Frames(1);
		}
	}
	ExpectNoOverflow();
}

// A row for each event the game can run, at its strongest, in the list of
// running events.
TEST_F(TextFitTest, TheRunningEventsRowsFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto &events = KEventManager::Instance();
	ASSERT_FALSE(events.KEvents.empty());
	// The events are all started at once, so one list holds the rows to be measured.
	for(const auto &event : events.KEvents)
		events.FireEvent(event, Intensity::heavy);
	ASSERT_FALSE(events.KEventsActives.empty());
	// The list's section is found by the panel inside it, so the test does not depend on the order
	// of the sections.
	Section *list = nullptr;
	for(const auto &section : engine->FindObjectOfType<SectionManager>()->sections)
		if(section->gameObject().GetComponentInChildren<EventPanel>())
			list = section.Get();
	ASSERT_NE(list, nullptr);
	auto *panel = list->gameObject().GetComponentInChildren<EventPanel>();
	// The list is shown and its content prepared anew before each look, so the rows are built for
	// the language then in force.
	CheckEveryShape("the running events", [&] {
		list->show(1, 0);
		panel->PrepareContent();
	});
	ExpectNoOverflow();
}

TEST_F(TextFitTest, TheTutorialsTextsFitTheirBoxes)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto *tutorial = engine->FindObjectOfType<Tutorial>();
	ASSERT_NE(tutorial, nullptr);
	tutorial->Prompt();
	CheckEveryShape("the tutorial's prompt");
	tutorial->StartTutorial();
	// The prompt comes before page 1 and was measured above. Each page gets 60 frames to open, and
	// the click that turns it comes only after its check.
	for(int page = 1; page <= 13; ++page) {
		Frames(60);
		CheckEveryShape("tutorial page " + std::to_string(page));
		tutorial->OnNextButtonClicked();
	}
	ExpectNoOverflow();
}

// Each answer of a happening tells under its label what it sets going: that
// line is drawn, over the answer's button and wholly inside it, on every
// shape in both languages (a window takes the language it opens in).
TEST_F(TextFitTest, EachHappeningAnswersOutcomeLineIsDrawnInsideItsButton)
{
	ASSERT_TRUE(measure.HasFont());
	Load(GameScene::Name);
	auto &happenings = KHappeningManager::Instance();
	ASSERT_FALSE(happenings.KHappenings.empty());
	int lines = 0;
	// Here the language is the outer loop, unlike in CheckEveryShape: the window keeps the
	// language it opened in, so each happening is fired once in each language and then taken
	// through the shapes.
	for(int language = 0; language < 2; ++language) {
		const bool portuguese = TranslationManager::GameLanguage() == Language::Portuguese;
		for(const auto &happening : happenings.KHappenings) {
			happenings.FireHappening(happening);
			Frames(30); // through its opening
			auto *window = engine->FindObjectOfType<HappeningWindow>();
			ASSERT_NE(window, nullptr);
			for(const ScreenShape &shape : ScreenShapes) {
				platform::Viewport::SetCurrent(platform::Viewport::Fit(shape.width, shape.height, shape.safeArea));
				Frames(2);
				const std::string where = happening->assetName + " at " + shape.name + " in "
					+ (portuguese ? "Portuguese" : "English");
				// The whole window fits too: the fit check above toggles the
				// language under a window that keeps the one it opened in.
				Check("the happening " + where);
				const float scale = platform::Viewport::Current().scale;
				// A copy of the whole list, because the place of a command in it is used below to
				// tell what is drawn over what.
				const auto commands = platform::DrawList::Build(*engine).commands;
				int answers = 0;
				for(const auto &row : window->answersRoot->Children()) {
					auto *outcome = row->FindChild("outcome");
					if(!row->ActiveInHierarchy() || !outcome)
						continue;
					// Counts only the rows that are shown and have an outcome line, so the first
					// of these is answer 0. This relies on the rows standing in the order of the
					// happening's answers.
					const std::size_t answer = static_cast<std::size_t>(answers++);
					const std::string text = outcome->GetComponent<platform::Text>()->text;
					ASSERT_LT(answer, happening->Answers.size()) << where;
					const auto &started = happening->Answers[answer]->answerEvent;
					// An answer may start no event; its line then has no name to hold but must
					// still be drawn and fit.
					if(started) {
						const auto &name = portuguese ? started->PortugueseExhibitionName : started->EnglishExhibitionName;
						EXPECT_NE(text.find(name), std::string::npos) << where << ": '" << text << "' does not name its event";
					}
					const platform::Rect button = row->GetComponent<platform::RectTransform>()->ScreenRect();
					auto inside = [&button](platform::Rect r) {
						return r.x >= button.x - 0.5f && r.y >= button.y - 0.5f
							&& r.x + r.width <= button.x + button.width + 0.5f
							&& r.y + r.height <= button.y + button.height + 0.5f;
					};
					// The list's size is one past the last index and stands for "not found"; the
					// two assertions after the loop test for it before either is used as an index.
					std::size_t face = commands.size(), line = commands.size();
					for(std::size_t i = 0; i < commands.size(); ++i) {
						const auto &command = commands[i];
						// The button is known by its rectangle, the line by its text. When several
						// commands match, the last one counts, which is the topmost.
						if(command.kind == platform::DrawCommand::Kind::Picture && command.rect == button)
							face = i;
						if(command.kind == platform::DrawCommand::Kind::Text && command.text == text)
							line = i;
					}
					ASSERT_LT(line, commands.size()) << where << ": '" << text << "' is not drawn";
					ASSERT_LT(face, commands.size()) << where << ": the answer's button is not drawn";
					const auto &drawn = commands[line];
					++lines;
					// Commands are drawn in order, so the later one lies on top: with the button
					// at 12 and the line at 15 the text is seen.
					EXPECT_GT(line, face) << where << ": '" << text << "' lies under its button";
					EXPECT_GT(drawn.color.a, 0.9f) << where << ": '" << text << "'";
					EXPECT_TRUE(inside(drawn.rect)) << where << ": the box of '" << text << "' leaves its button";
					// Only a text with a clip can be cut by one. The clip has to hold the whole
					// box, again with half a unit to spare on each side.
					if(const auto &clip = drawn.clip) {
						EXPECT_TRUE(clip->x <= drawn.rect.x + 0.5f && clip->y <= drawn.rect.y + 0.5f
							&& clip->x + clip->width >= drawn.rect.x + drawn.rect.width - 0.5f
							&& clip->y + clip->height >= drawn.rect.y + drawn.rect.height - 0.5f)
							<< where << ": '" << text << "' is cut by its clip";
					}
					// Its glyphs as the window draws them fit that box.
					int pixelSize = static_cast<int>(std::lround(drawn.fontSize * scale));
					// Measured with no wrap width, as the outcome is to stand on one line. The
					// allowances are those of Check: at 20 pixels, a box 30 high takes up to 30 +
					// 4 + 2 = 36.
					auto [width, height] = measure.Size(text, pixelSize, drawn.bold, 0);
					if(drawn.shrinkToFit) {
						pixelSize = platform::SdlTextCache::FittedPixelSize(pixelSize, width, drawn.rect.width * scale);
						std::tie(width, height) = measure.Size(text, pixelSize, drawn.bold, 0);
					}
					EXPECT_LE(width, static_cast<int>(std::floor(drawn.rect.width * scale)) + 2)
						<< where << ": '" << text << "' runs out of its button (" << width << " of " << drawn.rect.width * scale << ")";
					EXPECT_LE(height, static_cast<int>(std::floor(drawn.rect.height * scale)) + pixelSize / 5 + 2)
						<< where << ": '" << text << "'";
				}
				// Catches an answer whose row is missing, hidden or without an outcome line, which
				// the loop above would merely skip.
				EXPECT_EQ(answers, static_cast<int>(happening->Answers.size())) << where;
			}
			window->DestroyWindow();
			Frames(30);
			// The next happening opens on the default viewport, not on the last shape of this one.
			platform::Viewport::SetCurrent(platform::Viewport{});
		}
		TranslationManager::ChangeLanguage();
	}
	// Guards against a run in which no outcome line was found at all.
	EXPECT_GT(lines, 0);
	ExpectNoOverflow();
}

} // namespace
