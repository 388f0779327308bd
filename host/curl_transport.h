// CurlTransport: HttpTransport over libcurl (http and https), one worker thread that
// takes requests from a queue and puts replies in another, so the frame loop never
// waits on the network. Each request has its own timeout.
#pragma once
#include <memory>

#include "host/http_transport.h"

// A transport for this process, or null when libcurl could not be started.
std::unique_ptr<HttpTransport> MakeCurlTransport();
