// Writing a whole file so that nobody else's file is ever written: the bytes go to a
// fresh temporary file made exclusively beside the name, which is then renamed over it.
// A link or a FIFO planted at the name is replaced, never followed, and a failed write
// leaves whatever was there untouched. Every file the game saves goes through here.
#pragma once
#include <sys/types.h>

#include <cstddef>

// Replaces path with size bytes of data, synced to disk before the rename.
// The new file gets freshMode, unless path already names a regular file of this user,
// whose permission bits are kept (the owner's choice; a link's target is never looked
// at). A regular file the user made read-only is left as it is.
// 0 on success; -1 when path cannot be written (read-only file, folder or rename
// refused); -2 when the bytes could not all be written (a full disk). *error (when
// given) receives the errno of the step that failed.
int SafeWriteFile(const char* path, const void* data, size_t size, mode_t freshMode, int* error = nullptr);
