// The save file's reader on arbitrary bytes. Nothing may crash, hang or read
// out of bounds; a file it accepts must write back to a file that reads the
// same again, so the reader and the writer never disagree.
#include "save/SaveFileReader.h"
#include "save/SaveFileWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string_view bytes(reinterpret_cast<const char *>(data), size);
	auto read = SaveFileReader::Read(bytes);
	if(!read.data)
		return 0;
	std::string written = SaveFileWriter::Write(*read.data);
	auto again = SaveFileReader::Read(written);
	if(!again.data || SaveFileWriter::Write(*again.data) != written)
		std::abort();
	return 0;
}
