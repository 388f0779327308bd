// The desktop's FlushSavedFiles: SaveTextFile already synced the file to disk.
#include "platform/saved_files.h"

void FlushSavedFiles() {}
