// Runs every file of the fuzzer's corpus through its target once, in the
// ordinary build: what the fuzzer found stays tested without the fuzzer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv)
{
	int files = 0;
	for(int i = 1; i < argc; ++i)
		for(const auto &entry : std::filesystem::directory_iterator(argv[i])) {
			std::ifstream in(entry.path(), std::ios::binary);
			std::string bytes{std::istreambuf_iterator<char>(in), {}};
			LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
			++files;
		}
	std::cout << files << " files replayed\n";
	return files > 0 ? 0 : 1;
}
