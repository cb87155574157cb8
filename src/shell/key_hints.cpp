/*
 * Builds each screen's hint line as pieces of text, each with or without a key, and turns one line
 * into two things from the same measurements: the boxes a click is tested against (hint_buttons)
 * and the drawn text (draw_hint_line). Both callers go through piece_boxes, so a box stays on its
 * text. The Controls panel is laid out on its own, from three tables read by the same column
 * index. Its button box runs from the key label's top to the action's bottom.
 */
#include "shell/key_hints.hpp"

#include "shell/primitives.hpp"
#include "shell/screens/loading_screen.hpp"

namespace wayfarrow::ui {

using runner::Key;

namespace {

// The three tables are read with the same column index. An entry moved in one must move in the
// other two. CONTROL_KEY_CODES[i] is the key a click on column i sends, and the key compared with
// the hovered hint.
constexpr std::array<std::string_view, CONTROL_COUNT> CONTROL_KEYS{"[SPACE]", "[I]", "[C]", "[M]", "[Q]"};
constexpr std::array<std::string_view, CONTROL_COUNT> CONTROL_ACTIONS{"Travel", "Inventory", "Camp", "Sound", "Quit"};
constexpr std::array<Key, CONTROL_COUNT> CONTROL_KEY_CODES{Key::SPACE, Key::I, Key::C, Key::M, Key::Q};
// Index 3 of the tables above is [M] and Sound; control_action shows Muted there instead.
constexpr std::size_t SOUND_COLUMN = 3;
constexpr int CONTROL_KEY_DOWN = 70;      // the key label's centre below the panel's top
constexpr int CONTROL_ACTION_DOWN = 95;   // the action's centre
constexpr int UNDERLINE_RAISE = 3;        // the hover line's distance above a box's bottom

// Returns one box per piece, in the order of line.pieces, so boxes[i] belongs to pieces[i] in both
// callers. Each piece is measured in the line's font, with that font's line height passed as the
// height.
std::vector<Rect> piece_boxes(const GameUI& ui, const HintLine& line) {
  std::vector<int> widths;
  widths.reserve(line.pieces.size());
  for (const HintPiece& piece : line.pieces) widths.push_back(ui.text_width(line.font, piece.text));
  return centred_piece_boxes(line.centre, widths, ui.line_height(line.font));
}

void underline(GameUI& ui, Rgba colour, Rect box) {
  // For a box at y 100 that is 30 high, the line sits at y 127. It ends at box.x + box.w - 1, the
  // last column inside the box.
  const int y = box.y + box.h - UNDERLINE_RAISE;
  draw_line(ui.renderer(), colour, Point{box.x, y}, Point{box.x + box.w - 1, y}, 2);
}

// Rebuilds the box of text drawn with TextAnchor::CENTER so an underline can be placed under it.
// Integer halving rounds down: a width of 41 at centre.x 100 gives x 80.
Rect centred_box(const GameUI& ui, FontRole font, std::string_view text, Point centre) {
  const int width = ui.text_width(font, text);
  const int height = ui.line_height(font);
  return Rect{centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

// The whole text is a single Escape button, centred across the canvas at y 650.
HintLine wait_hint_line(int width, std::string_view hint) {
  return HintLine{{{hint, Key::ESCAPE}}, FontRole::BODY, Point{width / 2, 650}, LOADING_HINT_COLOUR};
}

// Both lines begin with the same plain navigation text; only the second piece is a button.
HintLine event_hint_line(const EventScreenLayout& layout, bool every_choice_locked) {
  // With nothing to confirm, the way on is Escape.
  if (every_choice_locked) {
    return HintLine{{{"[UP/DOWN] Navigate  |  ", std::nullopt}, {"[ESC] Move on", Key::ESCAPE}},
                    FontRole::BODY, layout.hint_centre, LIGHT_GRAY};
  }
  return HintLine{{{"[UP/DOWN] Navigate  |  ", std::nullopt}, {"[ENTER] Confirm", Key::RETURN}},
                  FontRole::BODY, layout.hint_centre, LIGHT_GRAY};
}

HintLine resolution_hint_line(int width) {
  return HintLine{{{"[SPACE] Continue Journey", Key::SPACE}}, FontRole::HEADING, Point{width / 2, 685}, OFF_WHITE};
}

// Five pieces give three buttons: the bullets have no key, so hint_buttons skips them.
HintLine game_over_hint_line(int width) {
  return HintLine{{{"[R] Restart", Key::R},
                   {"  \u2022  ", std::nullopt},
                   {"[D] Save the Diary", Key::D},
                   {"  \u2022  ", std::nullopt},
                   {"[Q] Quit", Key::Q}},
                  FontRole::HEADING, Point{width / 2, 918}, BRIGHT_YELLOW};
}

HintLine camp_hint_line(Point centre) {
  return HintLine{{{"[UP/DOWN] Choose  \u2022  [LEFT/RIGHT] Change  \u2022  [ENTER] Select  \u2022  ", std::nullopt},
                   {"[ESC] Back to the Trail", Key::ESCAPE}},
                  FontRole::BODY, centre, OFF_WHITE};
}

HintLine hunt_hint_line(Point centre, bool finished) {
  if (finished) return HintLine{{{"[ENTER] Back to the Trail", Key::RETURN}}, FontRole::BODY, centre, OFF_WHITE};
  return HintLine{{{"[ARROWS/MOUSE/STICK] Aim  \u2022  [SPACE/CLICK/A] Fire  \u2022  ", std::nullopt},
                   {"[ESC] End the Hunt", Key::ESCAPE}},
                  FontRole::BODY, centre, OFF_WHITE};
}

HintLine store_hint_line(Point centre) {
  return HintLine{{{"[UP/DOWN] Choose  \u2022  [LEFT/RIGHT] Amount  \u2022  ", std::nullopt},
                   {"[ENTER] Buy", Key::RETURN},
                   {"  \u2022  ", std::nullopt},
                   {"[ESC] Leave the Store", Key::ESCAPE}},
                  FontRole::BODY, centre, OFF_WHITE};
}

HintLine inventory_hint_line(int width) {
  return HintLine{{{"[ESC] Return to Trail", Key::ESCAPE}}, FontRole::BODY, Point{width / 2, 750}, OFF_WHITE};
}

// Any other colour comes back unchanged, and then only the underline marks the hover.
Rgba hover_shade(Rgba colour) {
  if (colour == BRIGHT_YELLOW) return GOLD;
  if (colour == OFF_WHITE || colour == LIGHT_GRAY) return WHITE;
  return colour;
}

// Pieces without a key give no button, so the result can be shorter than line.pieces or empty. The
// buttons keep left-to-right order.
std::vector<HintButton> hint_buttons(const GameUI& ui, const HintLine& line) {
  const std::vector<Rect> boxes = piece_boxes(ui, line);
  std::vector<HintButton> buttons;
  for (std::size_t i = 0; i < line.pieces.size(); ++i) {
    if (line.pieces[i].key) buttons.push_back(HintButton{boxes[i], *line.pieces[i].key});
  }
  return buttons;
}

// Returns before measuring anything when there is no renderer.
void draw_hint_line(GameUI& ui, const HintLine& line) {
  if (ui.renderer() == nullptr) return;
  const std::vector<Rect> boxes = piece_boxes(ui, line);
  const std::optional<Key> hovered = ui.hovered_hint();
  for (std::size_t i = 0; i < line.pieces.size(); ++i) {
    const HintPiece& piece = line.pieces[i];
    // The piece.key test is needed: without it, a keyless piece's empty optional would equal an
    // empty hovered_hint, and every plain piece would light up when nothing is hovered.
    const bool hover = piece.key && piece.key == hovered;
    const Rgba colour = hover ? hover_shade(line.colour) : line.colour;
    ui.draw_text(piece.text, line.font, colour, boxes[i].x, boxes[i].y);
    if (hover) underline(ui, colour, boxes[i]);
  }
}

// column must be below CONTROL_COUNT, because std::array's [] does not check it.
std::string_view control_action(std::size_t column, bool sound_muted) {
  if (column == SOUND_COLUMN && sound_muted) return "Muted";
  return CONTROL_ACTIONS[column];
}

std::array<HintButton, CONTROL_COUNT> controls_buttons(const GameUI& ui, const StatusPanelsLayout& layout) {
  std::array<HintButton, CONTROL_COUNT> buttons{};
  const int column_width = layout.control_column_width;
  // Example: with a SMALL line height of 20 and a TINY one of 16, top is controls.y + 60 and
  // bottom is controls.y + 95 - 8 + 16 = controls.y + 103. The box is then 43 high.
  const int top = layout.controls.y + CONTROL_KEY_DOWN - ui.line_height(FontRole::SMALL) / 2;
  const int bottom = layout.controls.y + CONTROL_ACTION_DOWN - ui.line_height(FontRole::TINY) / 2 +
                     ui.line_height(FontRole::TINY);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int centre = layout.control_column_centres[i];
    buttons[i] = HintButton{Rect{centre - column_width / 2, top, column_width, bottom - top}, CONTROL_KEY_CODES[i]};
  }
  return buttons;
}

void draw_controls_hints(GameUI& ui, const StatusPanelsLayout& layout) {
  if (ui.renderer() == nullptr) return;
  const std::optional<Key> hovered = ui.hovered_hint();
  for (std::size_t i = 0; i < CONTROL_KEYS.size(); ++i) {
    const int x = layout.control_column_centres[i];
    // An empty hovered never equals a key, so no column is lit while nothing is hovered.
    const bool hover = hovered == CONTROL_KEY_CODES[i];
    const Rgba key_colour = hover ? hover_shade(BRIGHT_YELLOW) : BRIGHT_YELLOW;
    const Rgba action_colour = hover ? hover_shade(OFF_WHITE) : OFF_WHITE;
    const Point action_centre{x, layout.controls.y + CONTROL_ACTION_DOWN};
    ui.draw_text(CONTROL_KEYS[i], FontRole::SMALL, key_colour, x, layout.controls.y + CONTROL_KEY_DOWN,
                 TextAnchor::CENTER);
    const std::string_view action = control_action(i, ui.sound_muted());
    ui.draw_text(action, FontRole::TINY, action_colour, action_centre.x, action_centre.y, TextAnchor::CENTER);
    // Only the action gets the underline, measured from the text actually shown ("Muted" or
    // "Sound").
    if (hover) underline(ui, action_colour, centred_box(ui, FontRole::TINY, action, action_centre));
  }
}

}  // namespace wayfarrow::ui
