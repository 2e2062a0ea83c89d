#pragma once

#include "i18n/TextCatalog.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/ui/Text.h"

#include <array>
#include <map>
#include <optional>
#include <string>

// A short notice across the game screen when saving or loading went wrong,
// or for about a second when a save the player asked for is written, in the
// player's language; it goes away by itself and asks for nothing, so no run
// ever waits on it. It stands low on the screen, below the pause menu's
// panel, so that it covers neither the menu's title nor the top bar. Every
// notice is written to the log as well.
class SaveNotice : public platform::Component {
public:
	// What the player reads is the text `key` of content/texts; the log gets
	// its own line, which needs no content (a notice may come before any
	// scene that could show it).
	struct Message {
		const char *key;
		const char *logLine;
		// How long it shows; 0: the notice's own time.
		float seconds;
	};
	static constexpr Message CouldNotSave{"saveNotice.couldNotSave", "The game could not be saved.", 0};
	static constexpr Message CouldNotRead{"saveNotice.couldNotRead", "The saved game could not be read.", 0};
	static constexpr Message ReadTheBackup{"saveNotice.readTheBackup",
		"The saved game could not be read. The game goes on from the previous save.", 0};
	static constexpr Message Saved{"saveNotice.saved", "The game was saved.", 1.2f};
	// Every message, for the content check and the builder.
	static constexpr std::array Messages{CouldNotSave, CouldNotRead, ReadTheBackup, Saved};

	// Shows the message on the scene's notice; with no notice in the scene
	// it is only logged.
	static void Show(Message message);
	// Keeps the message for the notice of the next scene (the scene is about
	// to be replaced).
	static void ShowInNextScene(Message message);

	void Start() override;
	void Display(Message message);
	bool Showing() const;
	std::string ShownText() const;

	float seconds = 5;
	// The messages' texts by key, copied from the catalogue by the builder;
	// one missing (the content check says so) shows its log line.
	std::map<std::string, TextCatalog::Entry> texts;
	platform::Ref<platform::GameObject> panel;
	platform::Ref<platform::Text> label;

private:
	platform::Sequence HideLater(float after);

	static inline std::optional<Message> nextScene;
};
