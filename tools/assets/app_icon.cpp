// The desktop icon, painted as vector shapes in a 64-unit square so every size is
// drawn sharp rather than scaled from another.
#include "app_icon.h"

#include "art.h"
#include "writers.h"

namespace assets {

namespace {

// Shapes use 0 to 64 units; the painter scales by size / 64, so size 256 draws 4 pixels per unit
// and size 32 draws 0.5.
constexpr float kUnits = 64.0f;
const int kIconSizes[] = {32, 64, 128, 256};
const int kWebIconSizes[] = {192, 512};

// Order matters, since later fills cover earlier ones: badge, then the whole tank's shadow, then
// hull, turret and barrel, then treads over them, then four wheels at x 18, 27.3, 36.6 and 45.9 on
// the tread's centre line.
void paintAppIcon(Painter& p) {
  Shape badge = rect(2, 2, 62, 62, 14);
  fillOutlined(p, badge, radial({24, 20}, 52, rgb(96, 196, 96), rgb(28, 96, 40)), rgb(16, 40, 20), 1.5f);

  Color body = tankColor(1);
  Shape treads = rect(12, 36, 52, 48, 6);
  Shape hull = rect(16, 28, 48, 40, 4);
  Shape turret = circle({32, 28}, 9);
  Shape barrel = capsule({32, 28}, {50, 16}, 3);
  Shape tank = unite({treads, hull, turret, barrel});
  dropShadow(p, tank, {1.5f, 2.0f}, 0.45f);
  fillOutlined(p, unite(hull, unite(turret, barrel)), litFrom(body, tank), rgb(40, 32, 8), 1.5f);
  fillOutlined(p, treads, litFrom(rgb(70, 70, 78), treads), rgb(20, 20, 24), 1.5f);
  for (int i = 0; i < 4; ++i) p.fill(circle({18.0f + i * 9.3f, 42}, 2.6f), rgb(150, 150, 160));
}

Image drawAppIcon(int size) {
  Image image(size, size);
  Painter painter(image, 0, 0, static_cast<int>(kUnits), static_cast<int>(kUnits), size / kUnits);
  paintAppIcon(painter);
  return image;
}

}  // namespace

// Each size is drawn from scratch and written to folder/NxN/apps/zorblat.png.
void writeAppIcons(const std::string& folder) {
  for (int size : kIconSizes) {
    std::string side = std::to_string(size);
    writePng(folder + "/" + side + "x" + side + "/apps/zorblat.png", drawAppIcon(size));
  }
}

void writeWebIcons(const std::string& folder) {
  for (int size : kWebIconSizes) writePng(folder + "/icon-" + std::to_string(size) + ".png", drawAppIcon(size));
}

}  // namespace assets
