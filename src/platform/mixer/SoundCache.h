#pragma once

#include "platform/design/DesignReport.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes the WAV of a sound recipe, keeping it in the user's cache folder so a
// later start reads it instead of synthesising it again (seconds of CPU for
// the music). A file is named by a hash of what made it: the recipe's bytes,
// the sample rate and the synthesiser's own source, so changing any of them
// makes the sound afresh. The file is a plain WAV with one more chunk that
// holds all of that in full: a file of another recipe under the same hash is
// told apart, not played.
//
// The cache never costs a sound: a folder that cannot be written, a file cut
// short or damaged, or one of another recipe each fall back to synthesis, and
// say so in a note. It runs on the sound worker, which logs nothing, so the
// notes wait for the main thread (TakeNotes).
class SoundCache {
public:
	// An empty folder keeps nothing: every sound is synthesised.
	explicit SoundCache(std::filesystem::path folder);

	// FIVEBANNERS_CACHE_DIR, otherwise XDG_CACHE_HOME/fivebanners, otherwise
	// ~/.cache/fivebanners; the sounds go in its "sounds" folder. Empty in a
	// web page, whose files last no longer than the page.
	static std::filesystem::path DefaultFolder();

	const std::filesystem::path &Folder() const { return folder; }

	// The recipe's sound as a WAV (what Wav::Encode makes of the synthesiser's
	// samples), from the cache or synthesised and kept. The recipe is read
	// either way, so its faults reach `report` on every start. Empty when the
	// recipe cannot be made or `stop` was set before the sound was.
	std::string Make(const std::filesystem::path &recipe, DesignReport &report, const std::atomic<bool> &stop);

	// The notes for the log since the last call, each a whole sentence.
	std::vector<std::string> TakeNotes();

	// The file that holds, or would hold, the sound made from `recipeBytes`.
	std::filesystem::path FileOf(std::string_view recipeBytes) const;

private:
	static std::string KeyOf(std::string_view recipeBytes);
	// The kept WAV, or none (with a note when a file was there but unusable).
	std::optional<std::string> Load(const std::filesystem::path &file, const std::string &key);
	void Store(const std::filesystem::path &file, const std::string &key, const std::string &wav);
	void Note(std::string note);

	std::filesystem::path folder;
	std::mutex mutex;
	std::vector<std::string> notes;
	bool storeFailed = false; // said once; later sounds are not tried
};

} // namespace platform
