// The block logo of the title screen: a lightning bolt inside the round frame of an alternator,
// standing on the skid of a generator set.

#include "menu/title_logo.h"

namespace planka {

namespace {

// Drawn as '#' full block, 'u' lower half block, 'n' upper half block, so the picture stays
// readable here; the blocks are code page 437 characters 219, 220 and 223.
constexpr std::array<std::string_view, kLogoRows> kLogoDrawing = {
      "                 uuu######uuu                  ",
      "           uu#nnn            nnn#uu            ",
      "        u#n                  uuu   n#u         ",
      "      u#n                 u###n      n#u       ",
      "     #n                u###n           n#      ",
      "    #n              u####n              n#     ",
      "   #n            u#####n                 n#    ",
      "   #          u########uuuuuuu            #    ",
      "   #         nnnnnnnnnnnnn####n           #    ",
      "   #u                   u###n            u#    ",
      "    #u                u##n              u#     ",
      "     #u             u#n                u#      ",
      "      n#u         u#n                u#n       ",
      "        n#uu     #n               uu#n         ",
      "           nn#uu#uuuuuuuuuuuuuuu#nn            ",
      "  ##########################################   ",
      "  n##nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn##n  ",
};

std::uint8_t blockFor(char c) {
  switch (c) {
    case '#': return 219;
    case 'u': return 220;
    case 'n': return 223;
    default: return ' ';
  }
}

}  // namespace

const std::array<std::string, kLogoRows>& titleLogo() {
  static const std::array<std::string, kLogoRows> logo = [] {
    std::array<std::string, kLogoRows> rows;
    for (int r = 0; r < kLogoRows; ++r) {
      for (char c : kLogoDrawing[r]) rows[r].push_back(static_cast<char>(blockFor(c)));
    }
    return rows;
  }();
  return logo;
}

}  // namespace planka
