// The host tests' small X client (find a window by title, send WM_DELETE_WINDOW),
// compiled into this test program too.
#include "host/x11_client.cpp"
