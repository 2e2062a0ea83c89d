/*
 * Checks the game language and the elements that show it. The language and its subscribers are
 * static, so the fixture clears both around each test. ChangeLanguage flips between the two
 * languages and notifies the subscribers before it returns: main menu elements change then, while
 * the others keep what they took from the language in their first frame. The last two tests load
 * text catalogs from disk, the shipped one and a faulty one.
 */
#include "TestWorld.h"
#include "i18n/TextCatalog.h"
#include "i18n/ToggleLanguage.h"
#include "i18n/TranslatedImageBehaviour.h"
#include "i18n/TranslatedSpriteBehaviour.h"
#include "i18n/TranslatedTextBehaviour.h"
#include "i18n/TranslationManager.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class TranslationTest : public TestWorld {
protected:
	TranslationTest()
	{
		TranslationManager::ResetLanguage();
		TranslationManager::UnsubscribeDelegates();
	}
	// Subscribers left behind would point at components of this test's world, and the next test's
	// switch would call them.
	~TranslationTest() override
	{
		TranslationManager::ResetLanguage();
		TranslationManager::UnsubscribeDelegates();
	}

	struct Listener : platform::Component {
		void Heard() { ++heard; }
		int heard = 0;
	};

	// The fields are filled before any frame runs, because the label picks its text when it
	// starts. Callers run Frames(1) before they read the text; mainMenu decides whether it follows
	// later switches.
	TranslatedTextBehaviour &Label(bool mainMenu)
	{
		auto &object = Create("Label");
		object.AddComponent<platform::Text>();
		auto &label = object.AddComponent<TranslatedTextBehaviour>();
		label.portugueseText = "Novo jogo";
		label.englishText = "New game";
		label.mainMenu = mainMenu;
		return label;
	}
};

TEST_F(TranslationTest, RunStartsInPortugueseAndEachSwitchFlipsAndNotifies)
{
	auto &listener = Create("Listener").AddComponent<Listener>();
	TranslationManager::OnLanguageChanged.Subscribe<&Listener::Heard>(&listener);
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::Portuguese);
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::English);
	EXPECT_EQ(listener.heard, 1);
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::Portuguese);
	EXPECT_EQ(listener.heard, 2);

	TranslationManager::UnsubscribeDelegates();
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::English);
	EXPECT_EQ(listener.heard, 2);
}

TEST_F(TranslationTest, OnlyMainMenuElementsFollowASwitchAtOnce)
{
	auto &menuLabel = Label(true);
	auto &gameLabel = Label(false);
	auto &imageObject = Create("Flag");
	imageObject.AddComponent<platform::Image>();
	auto &image = imageObject.AddComponent<TranslatedImageBehaviour>();
	image.portugueseSprite = "ui/title-pt.svg";
	image.englishSprite = "ui/title-en.svg";
	image.mainMenu = true;
	auto &spriteObject = Create("Banner");
	spriteObject.AddComponent<platform::SpriteRenderer>();
	// No mainMenu is set here, so the banner stands with the game label among the elements that
	// keep their first language.
	auto &sprite = spriteObject.AddComponent<TranslatedSpriteBehaviour>();
	sprite.portugueseSprite = "map/sign-pt.svg";
	sprite.englishSprite = "map/sign-en.svg";
	Frames(1);
	EXPECT_EQ(menuLabel.text->text, "Novo jogo");
	EXPECT_EQ(gameLabel.text->text, "Novo jogo");
	EXPECT_EQ(image.imageComponent->picture, "ui/title-pt.svg");
	EXPECT_EQ(sprite.spriteRenderer->sprite, "map/sign-pt.svg");

	// No frame runs between the switch and the checks, so the new texts can only come from the
	// notification itself.
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(menuLabel.text->text, "New game");
	EXPECT_EQ(image.imageComponent->picture, "ui/title-en.svg");
	EXPECT_EQ(gameLabel.text->text, "Novo jogo");
	EXPECT_EQ(sprite.spriteRenderer->sprite, "map/sign-pt.svg");

	// Started again with the language now English, every element shows it.
	auto &laterLabel = Label(false);
	Frames(1);
	EXPECT_EQ(laterLabel.text->text, "New game");
}

TEST_F(TranslationTest, ChangeTextWithAnUnknownLanguageChangesNothing)
{
	auto &label = Label(false);
	Frames(1);
	label.ChangeText(static_cast<Language>(5));
	EXPECT_EQ(label.text->text, "Novo jogo");
}

TEST_F(TranslationTest, DestroyedMenuElementsAreNotCalledAfterTheirScene)
{
	auto &label = Label(true);
	Frames(1);
	// The frame after Destroy lets the removal finish. If the label stayed subscribed, the switch
	// would call a dead object; getting past that call is the real test, and the final check only
	// shows that the switch happened.
	engine->Destroy(label.gameObject());
	Frames(1);
	TranslationManager::ChangeLanguage();
	EXPECT_EQ(TranslationManager::GameLanguage(), Language::English);
}

TEST_F(TranslationTest, LanguageToggleShowsTheCurrentLanguageAsCheckedAndKeepsIt)
{
	for(Language language : {Language::Portuguese, Language::English}) {
		if(TranslationManager::GameLanguage() != language)
			TranslationManager::ChangeLanguage();
		auto &object = Create("Language Toggle");
		auto &background = Create("Background", &object).AddComponent<platform::Image>();
		auto &checkmark = Create("Checkmark", &object).AddComponent<platform::Image>();
		auto &toggle = object.AddComponent<ToggleLanguage>();
		toggle.background = &background;
		toggle.checkmark = &checkmark;
		toggle.portuguese = "ui/flag-pt.svg";
		toggle.english = "ui/flag-en.svg";
		Frames(1);
		bool portuguese = language == Language::Portuguese;
		EXPECT_EQ(checkmark.picture, portuguese ? "ui/flag-pt.svg" : "ui/flag-en.svg");
		EXPECT_EQ(background.picture, portuguese ? "ui/flag-en.svg" : "ui/flag-pt.svg");
		// The toggle chooses its pictures when it starts, so a later switch leaves the checkmark
		// on the language it began with.
		TranslationManager::ChangeLanguage();
		EXPECT_EQ(checkmark.picture, portuguese ? "ui/flag-pt.svg" : "ui/flag-en.svg");
		engine->Destroy(object);
		Frames(1);
	}
}

TEST_F(TranslationTest, ShippedTextsHaveBothLanguages)
{
	platform::DesignReport report;
	auto catalog = TextCatalog::Load(std::filesystem::path(FB_CONTENT_DIR) / "texts", "texts", report);
	// The message is built only when the check fails, and then there is at least one problem, so
	// front() has something to return.
	EXPECT_TRUE(report.Empty()) << report.Problems().front().Describe();
	EXPECT_FALSE(catalog.Entries().empty());
	for(const auto &[key, entry] : catalog.Entries()) {
		EXPECT_FALSE(entry.portuguese.empty()) << key;
		EXPECT_FALSE(entry.english.empty()) << key;
	}
}

TEST_F(TranslationTest, CatalogFillsAMissingLanguageFromTheOtherAndSaysSo)
{
	// One entry for each case: both languages, one language, neither, an unknown third language,
	// and a value that is not an object. The stream is a temporary, closed at the end of this
	// statement, so the file is complete before Read opens it.
	std::ofstream(dataFolder / "texts.json") << R"({"ok": {"pt": "Sim", "en": "Yes"}, "half": {"pt": "Só"},
		"none": {}, "odd": {"pt": "a", "en": "b", "fr": "c"}, "bad": 3})";
	platform::LogCapture log;
	TextCatalog catalog;
	catalog.Read(dataFolder / "texts.json");
	EXPECT_EQ(catalog.Get("ok", Language::English), "Yes");
	EXPECT_EQ(catalog.Get("ok", Language::Portuguese), "Sim");
	EXPECT_EQ(catalog.Get("half", Language::English), "Só");
	EXPECT_EQ(catalog.Find("none"), nullptr);
	// Get answers an unknown key with the key itself, so a gap shows on screen, while Find gives
	// null. These lookups together may log only one error.
	EXPECT_EQ(catalog.Get("missing", Language::English), "missing");
	EXPECT_EQ(catalog.Get("missing", Language::Portuguese), "missing");
	EXPECT_EQ(catalog.Find("missing"), nullptr);
	EXPECT_TRUE(log.Contains("lacks its English version"));
	EXPECT_TRUE(log.Contains("texts.json: odd.fr: unknown language (pt or en)"));
	EXPECT_EQ(log.Count(platform::Log::Level::Error, "There is no text 'missing' in content/texts."), 1)
		<< "once, however often it is asked for";
}

} // namespace
