// Data paths: the program names its files "corvid://data/..." and the like; the
// scheme is mapped onto a folder below the working directory only when opening.
#pragma once
#include <cstdio>
#include <string>

#include "runtime/string.h"

// Puts "corvid://data/" in front of a relative asset name.
String rt_data_FixDataPath(const String& path);

// Maps the scheme and opens the file; null when it cannot be opened or the
// "corvid://" scheme is unknown.
FILE* fopenFile(const String& path, const String& mode);

// The UTF-8 bytes of a 16-bit path, for the C library's open calls.
std::string PathToUtf8(const String& path);
