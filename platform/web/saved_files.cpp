// The browser's FlushSavedFiles: hands over to the page's script (web/storage.js), which
// owns the IndexedDB mount and reports a refused flush once.
#include "platform/saved_files.h"

#include <emscripten.h>

void FlushSavedFiles() {
  EM_ASM({ Module.zorblatFlushSaves(); });
}
