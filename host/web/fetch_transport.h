// FetchTransport: HttpTransport over the browser's fetch, for the page's world board.
// The browser makes each exchange and calls back on the page's own thread between
// frames; nothing waits.
#pragma once
#include <memory>

#include "host/http_transport.h"

std::unique_ptr<HttpTransport> MakeFetchTransport();
