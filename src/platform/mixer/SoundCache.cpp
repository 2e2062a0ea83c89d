/*
 * Turns a recipe file into WAV bytes, reading them from the cache folder when a matching file is
 * there and synthesising them otherwise. Make drives it: it parses the recipe, tries Load, then
 * renders, encodes and hands the result to Store. A kept file is the encoded WAV followed by a
 * chunk with the full key, which Load checks and cuts off again. Notes and the storeFailed flag
 * are shared between threads under the mutex.
 */
#include "platform/mixer/SoundCache.h"

#include "platform/Files.h"
#include "platform/mixer/synth/SoundRecipe.h"
#include "platform/mixer/synth/Synthesizer.h"
#include "platform/mixer/synth/Wav.h"
#include "platform/web/WebPage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#ifndef FB_SYNTH_DIGEST
#error "FB_SYNTH_DIGEST, the digest of the synthesiser's source, comes from src/platform/CMakeLists.txt"
#endif

namespace platform {
namespace {

// The chunk after the samples that names what made them.
constexpr std::string_view KeyChunk = "fbky";
// The RIFF header takes 12 bytes, the format chunk 24 and the data chunk's name and size 8; the
// samples follow.
constexpr std::size_t HeaderBytes = 44;
// The longest music is well under a minute: 5 MB of samples.
constexpr std::size_t LargestFile = 64 << 20;

// Writes the low byte first, as RIFF sizes are stored: 0x0124 becomes 24 01 00 00 in hex. The four
// bytes must already exist in the string.
void Put32(std::string &out, std::size_t at, std::uint32_t value)
{
	for(int i = 0; i < 4; ++i)
		out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t Get32(std::string_view in, std::size_t at)
{
	std::uint32_t value = 0;
	// Without the unsigned char cast, a byte of 0x80 or more could be sign-extended and spoil the
	// higher bits.
	for(int i = 0; i < 4; ++i)
		value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
	return value;
}

// FNV-1a: enough to spread names; the key kept in the file settles the rest.
std::uint64_t Hash(std::string_view bytes)
{
	std::uint64_t hash = 14695981039346656037ull;
	for(char byte : bytes) {
		hash ^= static_cast<unsigned char>(byte);
		hash *= 1099511628211ull;
	}
	return hash;
}

// Read as every design file is, so that what refuses it says why.
std::optional<std::string> ReadRecipe(const std::filesystem::path &recipe)
{
	Files::Reading reading = Files::ReadRegular(recipe, DesignNode::MaxBytes);
	if(reading.outcome != Files::Reading::Outcome::Read)
		return std::nullopt;
	return std::move(reading.bytes);
}

std::string FromEnvironment(const char *name)
{
	const char *value = std::getenv(name);
	return value ? value : "";
}

} // namespace

SoundCache::SoundCache(std::filesystem::path folder) : folder(std::move(folder)) {}

std::filesystem::path SoundCache::DefaultFolder()
{
	if(WebPage::InPage)
		return {};
	std::filesystem::path base;
	// A variable that is set but empty counts as unset and the next one is tried.
	if(std::string chosen = FromEnvironment("FIVEBANNERS_CACHE_DIR"); !chosen.empty())
		base = chosen;
	else if(std::string xdg = FromEnvironment("XDG_CACHE_HOME"); !xdg.empty())
		base = std::filesystem::path(xdg) / "fivebanners";
	else if(std::string home = FromEnvironment("HOME"); !home.empty())
		base = std::filesystem::path(home) / ".cache" / "fivebanners";
	else
		return {};
	return base / "sounds";
}

std::string SoundCache::KeyOf(std::string_view recipeBytes)
{
	return "Five Banners sound 1\nsynthesiser " FB_SYNTH_DIGEST "\nrate " + std::to_string(Synthesizer::SampleRate)
		+ "\nrecipe\n" + std::string(recipeBytes);
}

std::filesystem::path SoundCache::FileOf(std::string_view recipeBytes) const
{
	char name[32];
	// Sixteen hex digits, ".wav" and the terminator take 21 of the 32 characters.
	std::snprintf(name, sizeof name, "%016llx.wav", static_cast<unsigned long long>(Hash(KeyOf(recipeBytes))));
	return folder / name;
}

std::string SoundCache::Make(const std::filesystem::path &recipe, DesignReport &report, const std::atomic<bool> &stop)
{
	std::string name = recipe.lexically_normal().generic_string();
	auto bytes = ReadRecipe(recipe);
	if(!bytes) {
		// Read through the recipe's own loader, which says why in the report.
		SoundRecipe::Load(recipe, name, report);
		return {};
	}
	// Parses the same bytes that make the key, so an edit to the file meanwhile cannot store one
	// recipe's sound under another's key.
	auto root = DesignNode::Parse(*bytes, name, report);
	auto design = root ? SoundRecipe::Read(*root) : std::nullopt;
	if(!design)
		return {};

	std::filesystem::path file;
	std::string key;
	if(!folder.empty()) {
		file = FileOf(*bytes);
		key = KeyOf(*bytes);
		if(auto kept = Load(file, key))
			return std::move(*kept);
	}
	std::vector<float> samples = Synthesizer::Render(*design, &stop);
	// An empty render is not stored, so a stopped one leaves no file behind.
	if(samples.empty())
		return {};
	std::string wav = Wav::Encode(samples, Synthesizer::SampleRate);
	if(!folder.empty())
		Store(file, key, wav);
	return wav;
}

std::optional<std::string> SoundCache::Load(const std::filesystem::path &file, const std::string &key)
{
	// Not there yet, or its folder is not (a file in the folder's way is told by Store).
	std::error_code error;
	if(std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found)
		return std::nullopt;
	Files::Reading reading = Files::ReadRegular(file, LargestFile);
	// The file may have been removed since the check above; that is no fault and earns no note.
	if(reading.outcome == Files::Reading::Outcome::Missing)
		return std::nullopt;
	auto unusable = [&](const std::string &why) -> std::optional<std::string> {
		Note("The kept sound " + file.string() + " " + why + "; it is synthesised again.");
		return std::nullopt;
	};
	if(reading.outcome != Files::Reading::Outcome::Read)
		return unusable(reading.problem);

	std::string_view bytes = reading.bytes;
	// Everything before the samples is what Encode writes for this rate.
	std::string header = Wav::Encode({}, Synthesizer::SampleRate);
	// Compares bytes 8 to 39 with a fresh header. The two sizes, at 4 and 40, are left out because
	// they depend on the length.
	if(bytes.size() < HeaderBytes || bytes.substr(0, 4) != "RIFF"
		|| bytes.substr(8, HeaderBytes - 12) != std::string_view(header).substr(8, HeaderBytes - 12))
		return unusable(bytes.size() < HeaderBytes ? "is cut short" : "is not a sound of this game");
	// With 1000 bytes of samples the key chunk starts at 1044.
	std::size_t keyAt = HeaderBytes + Get32(bytes, 40);
	if(bytes.size() < keyAt + 8)
		return unusable("is cut short");
	if(bytes.substr(keyAt, 4) != KeyChunk)
		return unusable("is not a sound of this game");
	std::size_t keySize = Get32(bytes, keyAt + 4);
	// RIFF chunks are padded to an even length, but their size leaves the pad out. A 301-byte key
	// at 1044 ends at 1044 + 8 + 301 + 1 = 1354, and the RIFF size must then be 1346.
	std::size_t end = keyAt + 8 + keySize + keySize % 2;
	if(bytes.size() < end)
		return unusable("is cut short");
	if(bytes.size() > end || Get32(bytes, 4) != end - 8)
		return unusable("is not a sound of this game");
	if(bytes.substr(keyAt + 8, keySize) != key)
		return unusable("was made from another recipe under the same name");

	// Drops the key chunk and puts the RIFF size back, 1036 in the example, to match the WAV
	// without a key. The bytes view is not used past this point.
	reading.bytes.resize(keyAt);
	Put32(reading.bytes, 4, static_cast<std::uint32_t>(keyAt - 8));
	return std::move(reading.bytes);
}

void SoundCache::Store(const std::filesystem::path &file, const std::string &key, const std::string &wav)
{
	{
		std::lock_guard lock(mutex);
		if(storeFailed)
			return;
	}
	std::string bytes = wav;
	bytes += KeyChunk;
	// Room for the chunk's size, filled in on the next line.
	bytes.append(4, '\0');
	Put32(bytes, bytes.size() - 4, static_cast<std::uint32_t>(key.size()));
	bytes += key;
	if(key.size() % 2)
		bytes.push_back('\0');
	// The RIFF size covers all but its own first 8 bytes, so it has to be set after the key and
	// its pad are added.
	Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));

	// Written beside its place and renamed over it, so a reader (another
	// start, at the same time) sees the whole file or none. Nothing is
	// flushed: a file lost to a crash is only made again.
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	auto temporary = file;
	// The process id keeps two running games from writing into the same temporary file.
	temporary += "." + std::to_string(::getpid()) + ".part";
	if(!error) {
		// Cleared so that an old errno is not reported as the reason; if the stream sets none,
		// io_error stands in.
		errno = 0;
		std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
		// The flush brings out a failed write while the rename can still be skipped.
		if(!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
			error = errno ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
	}
	if(!error)
		std::filesystem::rename(temporary, file, error);
	if(!error)
		return;
	// A separate code, so that removing the leftover does not overwrite the reason the note gives.
	std::error_code ignored;
	std::filesystem::remove(temporary, ignored);
	{
		// The lock ends with this block because Note takes the same mutex, which cannot be locked
		// twice by one thread.
		std::lock_guard lock(mutex);
		storeFailed = true;
	}
	Note("Sounds cannot be kept in " + folder.string() + " (" + error.message()
		+ "); they are synthesised at every start.");
}

void SoundCache::Note(std::string note)
{
	std::lock_guard lock(mutex);
	notes.push_back(std::move(note));
}

std::vector<std::string> SoundCache::TakeNotes()
{
	std::lock_guard lock(mutex);
	return std::exchange(notes, {});
}

} // namespace platform
