/*
 * Holds each species' constant data, its traits and its pixel art, and hands it out by species.
 * Each animal's art is a body grid and two leg grids. make_sprite stacks the body over each leg
 * grid, so the two frames share the body and differ only in the legs. TRAITS and the sprite array
 * are both indexed by the Species value, so their entries must stay in the enum's order: bison,
 * antelope, deer, elk, rabbit, grouse. shade_colour joins the two tables, turning a cell's shade
 * into that species' colour.
 */
#include "core/hunt/species.hpp"

#include <vector>

namespace wayfarrow::hunt {

namespace {

using namespace ui;

// Shaggy, dark and heavy, the head low before a high hump.
const std::vector<std::string_view> BISON_BODY = {
    "..........ddddd.......",  //
    "........ddddddddd.....",  //
    "....bbbbbddddddddd....",  //
    "..bbbbbbbbdddddddddl..",  //
    ".bbbbbbbbbbddddddddddl",  //
    "bbbbbbbbbbbbddddddeddd",  //
    "dbbbbbbbbbbbbddddddddd",  //
    ".bbbbbbbbbbbbbdddddddd",  //
    ".bbbbbbbbbbbbbbdddddd.",  //
    "..bbbbbbbbbbbbbbddd...",  //
};
// The legs under frame 0. Each leg row keeps the body's 22 columns, because the sprite's width is
// taken from the body's first row and cells past the end of a shorter row read as empty.
const std::vector<std::string_view> BISON_LEGS_A = {
    "..bb.bb.....bb.bb.....",  //
    "..dd.dd.....dd.dd.....",  //
    "..dd.dd.....dd.dd.....",  //
};
// The legs under frame 1, with the same three rows as frame 0's, since the sprite's height is
// counted from frame 0 only.
const std::vector<std::string_view> BISON_LEGS_B = {
    "...bbb.......bbb......",  //
    "..dd..dd....dd..dd....",  //
    ".dd....dd..dd....dd...",  //
};

// Light and long-legged, white below, two short horns.
const std::vector<std::string_view> ANTELOPE_BODY = {
    "............d.d.",  //
    "............d.d.",  //
    "...........bbbb.",  //
    "...........bbebd",  //
    "..........bbb...",  //
    "..bbbbbbbbbbb...",  //
    ".dbbbbbbbbbbb...",  //
    "..bbbbbbbbbbl...",  //
    "..lllllllllll...",  //
};
const std::vector<std::string_view> ANTELOPE_LEGS_A = {
    "...l.l....l.l...",  //
    "...l.l....l.l...",  //
    "...d.d....d.d...",  //
};
const std::vector<std::string_view> ANTELOPE_LEGS_B = {
    "...l..l..l..l...",  //
    "..l....ll....l..",  //
    "..d....dd....d..",  //
};

// Brown with a pale rump and belly, antlers up.
const std::vector<std::string_view> DEER_BODY = {
    "...........d...d",  //
    "...........dd.dd",  //
    "............ddd.",  //
    "...........bbbb.",  //
    "...........bbebd",  //
    "..........bbbb..",  //
    "..........bbb...",  //
    ".lbbbbbbbbbbb...",  //
    "llbbbbbbbbbbb...",  //
    ".bbbbbbbbbbbb...",  //
    "..llllllllllb...",  //
};
const std::vector<std::string_view> DEER_LEGS_A = {
    "..b.b.....b.b...",  //
    "..b.b.....b.b...",  //
    "..d.d.....d.d...",  //
};
const std::vector<std::string_view> DEER_LEGS_B = {
    "..b..b...b..b...",  //
    ".b....b.b....b..",  //
    ".d....d.d....d..",  //
};

// Big and pale with a dark neck and a wide rack.
const std::vector<std::string_view> ELK_BODY = {
    "..............d...d.",  //
    "..............d.d.dd",  //
    "...............ddd.d",  //
    "..............d.dd..",  //
    "...............dddd.",  //
    "..............dddedd",  //
    ".............dddd...",  //
    "............dddd....",  //
    "..bbbbbbbbbbdddd....",  //
    ".lbbbbbbbbbbbddd....",  //
    "llbbbbbbbbbbbbdd....",  //
    ".lbbbbbbbbbbbbb.....",  //
    "..bbbbbbbbbbbbb.....",  //
};
const std::vector<std::string_view> ELK_LEGS_A = {
    "..dd.dd.....dd.dd...",  //
    "..dd.dd.....dd.dd...",  //
    "..dd.dd.....dd.dd...",  //
    "..dd.dd.....dd.dd...",  //
};
const std::vector<std::string_view> ELK_LEGS_B = {
    "...dd.dd...dd.dd....",  //
    "..dd...dd.dd...dd...",  //
    ".dd.....ddd.....dd..",  //
    ".dd.....dd......dd..",  //
};

// A crouched rabbit with long ears; it hops.
const std::vector<std::string_view> RABBIT_BODY = {
    "......d..",  //
    ".....bd..",  //
    "....bbbe.",  //
    ".bbbbbbbb",  //
    "lbbbbbbb.",  //
};
const std::vector<std::string_view> RABBIT_LEGS_A = {
    ".bbbbbb..",  //
    ".ll..bb..",  //
};
const std::vector<std::string_view> RABBIT_LEGS_B = {
    "bbbbbbb..",  //
    "l.....bb.",  //
};

// A round, speckled ground bird.
const std::vector<std::string_view> GROUSE_BODY = {
    "......bb.",  //
    ".....bbed",  //
    "dd..bbbb.",  //
    "ddbdbdbb.",  //
    ".bbbbbbb.",  //
    "..lllll..",  //
};
const std::vector<std::string_view> GROUSE_LEGS_A = {
    "...d.d...",  //
};
const std::vector<std::string_view> GROUSE_LEGS_B = {
    "..d...d..",  //
};

// Copies the body's rows and appends the legs' rows below them. The views still point into the
// string literals, which last as long as the program.
std::vector<std::string_view> joined(const std::vector<std::string_view>& body,
                                     const std::vector<std::string_view>& legs) {
  std::vector<std::string_view> rows = body;
  rows.insert(rows.end(), legs.begin(), legs.end());
  return rows;
}

// The height comes from frame 0 and the width from the body's first row, so `body` must have at
// least one row. Extra rows in frame 1 would never be drawn, and missing ones read as empty.
// Bison: 10 body rows plus 3 leg rows give 13 rows of 22 columns, which at 5 pixels a cell is 110
// by 65 canvas pixels.
Sprite make_sprite(int cell, const std::vector<std::string_view>& body, const std::vector<std::string_view>& legs_a,
                   const std::vector<std::string_view>& legs_b) {
  Sprite s;
  s.cell = cell;
  s.frames[0] = joined(body, legs_a);
  s.frames[1] = joined(body, legs_b);
  s.rows = static_cast<int>(s.frames[0].size());
  s.columns = static_cast<int>(body.front().size());
  return s;
}

// Fields in the struct's order: name, meat, walk and flee speeds, smallest and largest group,
// grazes, darts, then the body, dark, light and eye colours. Bison gives 900 lb, walks at 32 and
// flees at 120 pixels a second, crosses 3 to 6 together and grazes. Only rabbit and grouse dart.
const std::array<SpeciesTraits, SPECIES_COUNT> TRAITS{{
    {"bison", 900, 32.0, 120.0, 3, 6, true, false, DARK_BROWN, BLACK, TAN, OFF_WHITE},
    {"antelope", 70, 150.0, 330.0, 1, 3, false, false, ORANGE, BLACK, OFF_WHITE, BLACK},
    {"deer", 130, 70.0, 260.0, 1, 2, true, false, BROWN, DARK_BROWN, TAN, BLACK},
    {"elk", 450, 55.0, 200.0, 2, 4, true, false, TAN, DARK_BROWN, OFF_WHITE, BLACK},
    {"rabbit", 3, 120.0, 250.0, 1, 1, false, true, GRAY, DARK_GRAY, OFF_WHITE, BLACK},
    {"grouse", 2, 90.0, 300.0, 1, 3, false, true, BROWN, DARK_BROWN, TAN, BLACK},
}};

}  // namespace

// Reads the table at the species' enum value, so the table's order is the enum's.
const SpeciesTraits& traits(Species species) { return TRAITS[static_cast<std::size_t>(species)]; }

const Sprite& sprite(Species species) {
  // Built once, on the first call, and kept for the rest of the program. Bison is drawn at 5
  // pixels a cell and every other species at 4.
  static const std::array<Sprite, SPECIES_COUNT> sprites{
      make_sprite(5, BISON_BODY, BISON_LEGS_A, BISON_LEGS_B),
      make_sprite(4, ANTELOPE_BODY, ANTELOPE_LEGS_A, ANTELOPE_LEGS_B),
      make_sprite(4, DEER_BODY, DEER_LEGS_A, DEER_LEGS_B),
      make_sprite(4, ELK_BODY, ELK_LEGS_A, ELK_LEGS_B),
      make_sprite(4, RABBIT_BODY, RABBIT_LEGS_A, RABBIT_LEGS_B),
      make_sprite(4, GROUSE_BODY, GROUSE_LEGS_A, GROUSE_LEGS_B),
  };
  return sprites[static_cast<std::size_t>(species)];
}

// NONE leaves the switch and falls through to the body colour, as would any value outside the five
// shades. sprite_rects never yields NONE rectangles, so that colour shows only when a caller asks
// for it directly.
ui::Rgba shade_colour(Species species, Shade shade) {
  const SpeciesTraits& t = traits(species);
  switch (shade) {
    case Shade::BODY: return t.body;
    case Shade::DARK: return t.dark;
    case Shade::LIGHT: return t.light;
    case Shade::EYE: return t.eye;
    case Shade::NONE: break;
  }
  return t.body;
}

}  // namespace wayfarrow::hunt
