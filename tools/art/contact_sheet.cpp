// contact_sheet: renders every SVG sprite under a folder into one PNG, each with its file name
// under it, on a checkerboard so that white and transparent parts show.
//
//   contact_sheet <sprites dir> <out.png> [filter substring] [cell px]
//
// Sprites are scaled down to fit a cell (never up), so relative sizes inside a cell row show
// which sprites are large; the label gives "folder/file.svg" and the sprite's own size in px.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A sprite that could not be rendered keeps a null img but stays in the list, so its cell and
// label still appear. If not even its own size could be read, the label says 0x0.
struct Item {
  std::string rel;
  SDL_Surface* img = nullptr;
  int natW = 0;
  int natH = 0;
};

void fillRect(SDL_Surface* s, int x, int y, int w, int h, Uint32 c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, c);
}

}  // namespace

// Returns 2 for wrong usage, and 1 when the set-up, the search or the writing fails or a sprite
// was unreadable.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <sprites dir> <out.png> [filter] [cell px]\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  const std::string out = argv[2];
  const std::string filter = argc > 3 ? argv[3] : "";
  // The lower limit keeps room for a picture: a cell of 48 leaves 48 - 8 - 26 = 14 px of height
  // above the label. Text that is not a number becomes 0 in atoi and so ends up at 48.
  const int cell = argc > 4 ? std::max(48, std::atoi(argv[4])) : 160;
  const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The two calls report success differently: IMG_Init returns the formats it has ready, TTF_Init
  // returns 0.
  if (IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "init failed: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(fontPath, 11);
  if (font == nullptr) {
    std::fprintf(stderr, "font %s: %s\n", fontPath, TTF_GetError());
    return 1;
  }

  std::vector<Item> items;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
    // The filter is matched against the path below the root, with forward slashes, so a folder
    // name selects as well as a file name.
    std::string rel = fs::relative(e.path(), root).generic_string();
    if (!filter.empty() && rel.find(filter) == std::string::npos) continue;
    items.push_back({rel});
  }
  // Directory iteration has no fixed order; sorting keeps the sheet the same from run to run.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rel < b.rel; });
  if (items.empty()) {
    std::fprintf(stderr, "no sprites under %s matching '%s'\n", root.c_str(), filter.c_str());
    return 1;
  }

  int failures = 0;
  for (auto& it : items) {
    const std::string p = (root / it.rel).string();
    SDL_RWops* rw = SDL_RWFromFile(p.c_str(), "rb");
    // The first load only finds the natural size. The file is then read again at the final size,
    // so the drawing is rasterised there instead of having its pixels scaled.
    SDL_Surface* nat = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (nat == nullptr) {
      std::fprintf(stderr, "cannot load %s: %s\n", p.c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    it.natW = nat->w;
    it.natH = nat->h;
    SDL_FreeSurface(nat);
    const int box = cell - 8;
    // The 26 px are kept free for the label. With a cell of 160 the picture may take 152 x 126, so
    // a sprite of 304 x 100 gets k = min(1, 0.5, 1.26) = 0.5 and becomes 152 x 50.
    const double k = std::min(1.0, std::min(double(box) / it.natW, double(box - 26) / it.natH));
    // A very thin sprite could round down to 0 px, which is no usable size.
    const int w = std::max(1, int(it.natW * k));
    const int h = std::max(1, int(it.natH * k));
    rw = SDL_RWFromFile(p.c_str(), "rb");
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (s == nullptr) {
      ++failures;
      continue;
    }
    it.img = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
  }

  const int n = int(items.size());
  // The sheet is at most about 2400 px wide: cells of 160 give 15 columns, and 40 sprites then
  // need (40 + 14) / 15 = 3 rows. A cell wider than 2400 still gets one column.
  const int cols = std::max(1, std::min(n, 2400 / cell));
  const int rows = (n + cols - 1) / cols;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_ARGB8888);
  const Uint32 a = SDL_MapRGB(sheet->format, 236, 236, 242);
  const Uint32 b = SDL_MapRGB(sheet->format, 214, 216, 226);
  const Uint32 line = SDL_MapRGB(sheet->format, 160, 160, 176);
  SDL_FillRect(sheet, nullptr, a);
  // Only the second tint is painted, over the first; odd rows start 12 px further right, which
  // makes the checkerboard.
  for (int y = 0; y < sheet->h; y += 12)
    for (int x = (y / 12) % 2 ? 12 : 0; x < sheet->w; x += 24) fillRect(sheet, x, y, 12, 12, b);
  const SDL_Color ink{30, 26, 48, 255};
  for (int i = 0; i < n; ++i) {
    const int cx = (i % cols) * cell;
    const int cy = (i / cols) * cell;
    // Top and left edges are enough, as the neighbouring cells draw the other two.
    fillRect(sheet, cx, cy, cell, 1, line);
    fillRect(sheet, cx, cy, 1, cell, line);
    const Item& it = items[i];
    if (it.img) {
      SDL_SetSurfaceBlendMode(it.img, SDL_BLENDMODE_BLEND);
      SDL_Rect dst{cx + (cell - it.img->w) / 2, cy + 4 + (cell - 30 - it.img->h) / 2, it.img->w,
                   it.img->h};
      SDL_BlitSurface(it.img, nullptr, sheet, &dst);
    }
    const std::string label =
        it.rel + "  " + std::to_string(it.natW) + "x" + std::to_string(it.natH);
    // A long path wraps inside the cell, and what goes beyond 27 px of height is cut off below.
    SDL_Surface* t = TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), ink, Uint32(cell - 4));
    if (t) {
      SDL_Rect dst{cx + 3, cy + cell - 28, t->w, std::min(t->h, 27)};
      SDL_Rect src{0, 0, t->w, std::min(t->h, 27)};
      // The light band is painted after the sprite and before the text, so the label stays
      // readable.
      fillRect(sheet, cx + 1, cy + cell - 29, cell - 1, 28,
               SDL_MapRGB(sheet->format, 250, 250, 252));
      SDL_BlitSurface(t, &src, sheet, &dst);
      SDL_FreeSurface(t);
    }
  }
  if (IMG_SavePNG(sheet, out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%d sprites (%d unreadable) -> %s (%dx%d)\n", n, failures, out.c_str(), sheet->w,
              sheet->h);
  // SDL_FreeSurface ignores null, so sprites that failed need no check.
  for (auto& it : items) SDL_FreeSurface(it.img);
  SDL_FreeSurface(sheet);
  TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  // The sheet is written even if some sprites failed; the exit code tells a calling script about
  // them.
  return failures == 0 ? 0 : 1;
}
