// The desktop icon: the player's yellow tank on a round green badge, drawn at each
// size the desktop's icon theme asks for, and at the sizes a web page's manifest names.
#pragma once
#include <string>

namespace assets {

// Writes <folder>/<size>x<size>/apps/zorblat.png for 32, 64, 128 and 256 pixels:
// the hicolor theme's own layout, so the folder installs as it stands.
void writeAppIcons(const std::string& folder);

// Writes <folder>/icon-192.png and <folder>/icon-512.png: the installed web page's
// icons, the sizes browsers ask of an installable page (web/manifest.webmanifest).
void writeWebIcons(const std::string& folder);

}  // namespace assets
