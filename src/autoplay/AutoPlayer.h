#pragma once

#include "autoplay/AutoPlayRecord.h"
#include "autoplay/AutoPlaySettings.h"
#include "autoplay/Planner.h"
#include "autoplay/PlayerHands.h"

#include "platform/Component.h"

#include <cstdint>
#include <memory>
#include <optional>

// The computer player of the player's kingdom (--autoplay). Once at the
// start of every day the clock runs it makes its strategy's moves, and it
// answers every happening window as it opens; everything through
// PlayerHands, the operations a player's fingers have. It waits whenever
// the clock is stopped by something else (battles, loading, a menu). When
// the game ends, or the day limit comes, it writes its record and, after a
// few seconds of the end screen, ends the run; a run ended otherwise (the
// window closed, a signal, the last of --frames) writes it as undecided.
class AutoPlayer : public platform::Component {
public:
	void Start() override;
	void Update() override;
	void OnApplicationQuit() override;

	void Configure(const AutoPlaySettings &wanted);
	const AutoPlayRecord &Record() const { return record; }
	// The record was asked for and could not be written: the run has failed.
	bool RecordLost() const { return recordLost; }

	static std::unique_ptr<Planner> MakePlanner(AutoPlayStrategy strategy);

private:
	void AnswerHappening();
	void Finish(std::int32_t day);

	AutoPlaySettings settings;
	std::unique_ptr<Planner> planner;
	std::optional<PlayerHands> hands;
	AutoPlayRecord record;
	std::int32_t firstDay = 0;
	std::int32_t lastPlayedDay = 0;
	bool playedOnce = false;
	bool recordLost = false;
	float secondsSinceEnd = 0;
};
