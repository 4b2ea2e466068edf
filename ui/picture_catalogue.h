// The built-in pictures, one row each: the asset key that layouts and
// controls name a picture by, the stored file's format and pixel size (the
// catalogue's own pixels; icons hold several sizes, listed as 0 x 0), and a
// few words of what it shows, for a screen reader. The generator
// (assets/generate.py) draws exactly these; a test holds the two alike.
#pragma once

#include <array>
#include <string_view>

namespace zorvane::ui {

struct CataloguePicture {
  std::string_view key;
  std::string_view format;  // "bmp", "jpg" or "ico": the file is <key>.<format>
  int width;
  int height;
  std::string_view words;
};

inline constexpr std::array kPictureCatalogue{
    CataloguePicture{"icon_main", "ico", 0, 0, "the game's icon"},
    CataloguePicture{"icon_entry", "ico", 0, 0, "a ladybird icon"},
    CataloguePicture{"piece_beetle", "jpg", 48, 48, "an olive-green beetle"},
    CataloguePicture{"piece_ladybird", "jpg", 50, 50, "a ladybird"},
    CataloguePicture{"cell_point", "bmp", 18, 18, "a board point"},
    CataloguePicture{"turn_arrow", "bmp", 32, 22, "an arrow"},
    CataloguePicture{"back_two_player", "bmp", 587, 446, "background"},
    CataloguePicture{"partner_logo_small", "bmp", 273, 110, "Kelvoth Labs logo"},
    CataloguePicture{"back_vs_computer", "jpg", 574, 458, "background"},
    CataloguePicture{"trophy", "jpg", 50, 50, "a trophy"},
    CataloguePicture{"back_winner", "bmp", 320, 246, "background"},
    CataloguePicture{"back_entry_card", "bmp", 323, 123, "background"},
    CataloguePicture{"entry_piece1", "bmp", 44, 42, "a red winged insect"},
    CataloguePicture{"entry_piece2", "bmp", 50, 48, "a green grasshopper"},
    CataloguePicture{"entry_piece3", "bmp", 47, 45, "a red ladybird with black spots"},
    CataloguePicture{"entry_piece4", "bmp", 51, 49, "a blue dragonfly"},
    CataloguePicture{"entry_piece5", "bmp", 47, 44, "a grey spider"},
    CataloguePicture{"maker_logo", "bmp", 337, 285, "Quarvel Games logo"},
    CataloguePicture{"partner_logo", "jpg", 345, 214, "Ondrilla logo"},
    CataloguePicture{"emblem_strip", "bmp", 93, 36, "Quarvel Games emblem"},
    CataloguePicture{"title_banner", "bmp", 302, 109, "Zorvane, the game"},
    CataloguePicture{"emblem", "bmp", 75, 60, "Quarvel Games emblem"},
    CataloguePicture{"menu_piece2", "jpg", 50, 50, "a dark weevil"},
    CataloguePicture{"menu_piece3", "jpg", 50, 50, "a green metallic beetle"},
    CataloguePicture{"menu_piece4", "jpg", 48, 48, "a cartoon bee"},
    CataloguePicture{"menu_alt1", "jpg", 253, 253, "a painted portrait"},
    CataloguePicture{"menu_alt2", "jpg", 282, 283, "a painted portrait"},
    CataloguePicture{"menu_alt3", "jpg", 135, 135, "a painted portrait"},
    CataloguePicture{"menu_alt4", "jpg", 302, 316, "a painted portrait"},
    CataloguePicture{"close_button", "jpg", 30, 30, "close"},
    CataloguePicture{"back_menu", "bmp", 457, 343, "background"},
};

// The row of a key, or nullptr for a key that is not built in.
constexpr const CataloguePicture* cataloguePicture(std::string_view key) {
  for (const CataloguePicture& p : kPictureCatalogue) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

}  // namespace zorvane::ui
