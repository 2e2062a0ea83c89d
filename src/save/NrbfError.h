#pragma once

#include <stdexcept>
#include <string>

// Why a stream was refused: its reason, with the byte offset where the reader
// stood when it can tell. Thrown inside the reader and the save-file mapping
// only; SaveFileReader turns it into a refusal the game can log.
class NrbfError : public std::runtime_error {
public:
	using std::runtime_error::runtime_error;
};
