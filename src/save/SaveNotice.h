#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

// A short notice across the game screen when saving or loading went wrong,
// in the player's language; it fades away by itself after a few seconds and
// asks for nothing, so no run ever waits on it. Every notice is written to
// the log as well.
class SaveNotice : public platform::Component {
public:
	struct Message {
		const char *portuguese;
		const char *english;
	};
	static constexpr Message CouldNotSave{"Não foi possível salvar o jogo.", "The game could not be saved."};
	static constexpr Message CouldNotRead{"O jogo salvo não pôde ser lido.", "The saved game could not be read."};
	static constexpr Message ReadTheBackup{"O jogo salvo não pôde ser lido. O jogo continua do salvamento anterior.",
		"The saved game could not be read. The game goes on from the previous save."};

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
	platform::Ref<platform::GameObject> panel;
	platform::Ref<platform::Text> label;

private:
	platform::Sequence HideLater();

	static inline std::optional<Message> nextScene;
};
