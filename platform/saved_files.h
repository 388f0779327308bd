// Making written files outlast the program. On the desktop a completed write is already
// on disk; in the browser the file system lives in memory and is copied to the page's
// persistent storage (IndexedDB) only when asked, which this asks for.
#pragma once

// Starts copying every file written so far to persistent storage and returns without
// waiting. A storage that refuses (a private window, a full disk) is said once on the
// console; the files stay readable for the rest of the run either way.
void FlushSavedFiles();
