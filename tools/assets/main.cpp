// zorblat_assets: writes the game's whole data folder (pictures, fonts, sound
// effects, song and instruments), or draws the contact sheet of a data folder.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "app_icon.h"
#include "catalogue.h"
#include "contact_sheet.h"

int main(int argc, char** argv) {
  try {
    // The usage line lists the png path before the folder, so argv[3] (the data folder) is passed
    // first and argv[2] (the png to write) second.
    if (argc == 4 && std::string(argv[1]) == "--contact-sheet") {
      assets::writeContactSheet(argv[3], argv[2]);
      return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--icons") {
      assets::writeAppIcons(argv[2]);
      return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--web-icons") {
      assets::writeWebIcons(argv[2]);
      return 0;
    }
    // Any other argument count or flag ends up here. A lone argument that starts with '-' is taken
    // as an unknown option, not as a folder name. Exit status 2 marks a usage error, apart from 1
    // for a failed run.
    if (argc != 2 || argv[1][0] == '-') {
      std::fprintf(stderr,
                   "usage: %s <data-folder>                  write every asset below the folder\n"
                   "       %s --contact-sheet <png> <data-folder>  draw the folder's contact sheet\n"
                   "       %s --icons <folder>                 draw the desktop icons below the folder\n"
                   "       %s --web-icons <folder>             draw the web page's icons into the folder\n",
                   argv[0], argv[0], argv[0], argv[0]);
      return 2;
    }
    // The steady clock times the generation, so changes to the wall clock cannot distort the
    // reported duration.
    auto start = std::chrono::steady_clock::now();
    assets::generateAll(argv[1]);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("zorblat_assets: wrote %s in %.2f s\n", argv[1], seconds);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorblat_assets: %s\n", e.what());
    return 1;
  }
}
