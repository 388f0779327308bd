// The readers under fuzzing open files by name, so each input is written to a file in
// a private RAM-backed folder first; the name's extension picks the reader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input to "<private folder>/input<extension>" and returns that path.
std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* extension);
