// draw_text: wrapping, anchoring, the fallback face for emoji and symbols, and texts
// that must never break the game.
#include <gtest/gtest.h>

#include <string>

#include "shell/game_ui.hpp"
#include "support/ui_fixture.hpp"

namespace wayfarrow::ui {
namespace {

using testing::BACKGROUND;
using testing::count_colour;
using testing::ink_bounds;

class DrawTextTest : public testing::UiTest {
 protected:
  int line(FontRole font = FontRole::TINY) { return ui().line_height(font); }
  int width(std::string_view text, FontRole font = FontRole::TINY) { return ui().text_width(font, text); }
  // Where the drawn ink of the frame lies, anywhere in the window.
  Rect ink() { return ink_bounds(frame(), Rect{0, 0, ui().width(), ui().height()}); }
};

TEST_F(DrawTextTest, ReturnsTheLineCountTimesTheLineHeight) {
  const std::string two_words = "Wagon rolls";
  struct Case {
    const char* name;
    std::string text;
    int max_width;
    int lines;
  };
  const Case cases[] = {
      {"no wrapping", "The wagon rolls west across the plains", 0, 1},
      {"no wrapping even for a text far wider than the window", std::string(3000, 'W'), 0, 1},
      {"wide enough for everything", "The wagon rolls west", 2000, 1},
      {"exactly as wide as two words", two_words + " west", width(two_words), 2},
      {"one pixel short of two words", two_words, width(two_words) - 1, 2},
      {"a word wider than the limit stands alone", "a " + std::string(40, 'W') + " b", 100, 3},
      {"the empty text is one empty line", "", 300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(ui().renderer(), BACKGROUND);
    EXPECT_EQ(ui().draw_text(c.text, FontRole::TINY, OFF_WHITE, 20, 30, TextAnchor::TOP_LEFT, c.max_width),
              c.lines * line());
  }
}

TEST_F(DrawTextTest, WrappedLinesStepDownByTheLineHeight) {
  const FontRole font = FontRole::BODY;
  const std::string first = "Fording";
  const std::string text = first + " the river";
  const int used = ui().draw_text(text, font, OFF_WHITE, 100, 200, TextAnchor::TOP_LEFT, width(first + " the", font) - 1);
  ASSERT_EQ(used, 2 * line(font));
  const FrameImage f = frame();
  // Ink in both line bands, nothing below the second.
  EXPECT_GT(count_colour(f, Rect{100, 200, 400, line(font)}, OFF_WHITE), 0);
  EXPECT_GT(count_colour(f, Rect{100, 200 + line(font), 400, line(font)}, OFF_WHITE), 0);
  const Rect drawn = ink();
  EXPECT_GE(drawn.y, 200);
  EXPECT_LE(drawn.y + drawn.h, 200 + 2 * line(font) + 2);
  EXPECT_GE(drawn.x, 100);
}

TEST_F(DrawTextTest, AnchorsTheLineAtItsLeftRightOrCentre) {
  const std::string text = "Oregon City";
  const int w = width(text, FontRole::HEADING);
  const int h = line(FontRole::HEADING);

  ui().draw_text(text, FontRole::HEADING, BRIGHT_YELLOW, 400, 300);
  Rect drawn = ink();
  EXPECT_NEAR(drawn.x, 400, 3);
  EXPECT_NEAR(drawn.x + drawn.w, 400 + w, 3);
  EXPECT_GE(drawn.y, 300);
  EXPECT_LE(drawn.y + drawn.h, 300 + h + 1);

  fill(ui().renderer(), BACKGROUND);
  ui().draw_text(text, FontRole::HEADING, BRIGHT_YELLOW, 400, 300, TextAnchor::TOP_RIGHT);
  drawn = ink();
  EXPECT_NEAR(drawn.x + drawn.w, 400, 3);
  EXPECT_NEAR(drawn.x, 400 - w, 3);
  EXPECT_GE(drawn.y, 300);

  fill(ui().renderer(), BACKGROUND);
  ui().draw_text(text, FontRole::HEADING, BRIGHT_YELLOW, 400, 300, TextAnchor::CENTER);
  drawn = ink();
  EXPECT_NEAR(drawn.x + drawn.w / 2, 400, 3);
  EXPECT_GE(drawn.y, 300 - h / 2);
  EXPECT_LE(drawn.y + drawn.h, 300 - h / 2 + h + 1);
}

TEST_F(DrawTextTest, CentredWrappedTextHangsDownFromTheFirstLinesCentre) {
  const int h = line(FontRole::BODY);
  const int used = ui().draw_text("Rivers ahead", FontRole::BODY, OFF_WHITE, 800, 500, TextAnchor::CENTER,
                                  width("Rivers", FontRole::BODY));
  ASSERT_EQ(used, 2 * h);
  const FrameImage f = frame();
  const Rect first = ink_bounds(f, Rect{0, 500 - h / 2, 1600, h});
  const Rect second = ink_bounds(f, Rect{0, 500 - h / 2 + h, 1600, h});
  EXPECT_NEAR(first.x + first.w / 2, 800, 3);
  EXPECT_NEAR(second.x + second.w / 2, 800, 3);
  EXPECT_GT(second.w, 0);
  EXPECT_GE(ink().y, 500 - h / 2);
}

TEST_F(DrawTextTest, TextIsDrawnInTheRequestedColourOnNoBackground) {
  ui().draw_text("WEST", FontRole::TITLE, GREEN, 100, 100);
  const FrameImage f = frame();
  const Rect area{90, 90, width("WEST", FontRole::TITLE) + 20, line(FontRole::TITLE) + 20};
  EXPECT_GT(count_colour(f, area, GREEN), 50);
  // Around the letters the frame is untouched: no box behind the text.
  EXPECT_EQ(f.at(100, 100), BACKGROUND);
}

TEST_F(DrawTextTest, EmojiAndSymbolsComeFromTheFallbackFace) {
  for (const char* symbol : {"\xF0\x9F\x8E\xB2", "\xE2\x8F\xB1", "\xF0\x9F\x94\x92", "\xF0\x9F\x8E\x89",
                             "\xF0\x9F\x92\x80", "\xF0\x9F\x93\x8A", "\xF0\x9F\x93\x85", "\xF0\x9F\x97\xBA",
                             "\xF0\x9F\x91\xA5", "\xF0\x9F\x8E\x92", "\xE2\x9C\x93"}) {
    SCOPED_TRACE(symbol);
    fill(ui().renderer(), BLACK);
    EXPECT_GT(width(symbol, FontRole::BODY), 0);
    ui().draw_text(symbol, FontRole::BODY, RED, 200, 200);
    // Symbola's glyphs are fine line drawings: count every inked pixel, each a shade
    // of the text's red over black.
    const FrameImage f = frame();
    int inked = 0;
    for (int y = 180; y < 260; ++y) {
      for (int x = 190; x < 270; ++x) {
        const Rgba p = f.at(x, y);
        if (p == BLACK) continue;
        ++inked;
        EXPECT_GE(p.r, p.g);
        EXPECT_GE(p.r, p.b);
      }
    }
    EXPECT_GT(inked, 20);
  }
}

TEST_F(DrawTextTest, VariationSelectorsAndJoinersTakeNoRoom) {
  const int plain = width("\xE2\x8F\xB1 5:00");
  EXPECT_EQ(width("\xE2\x8F\xB1\xEF\xB8\x8F 5:00"), plain);
  EXPECT_EQ(width("\xE2\x8F\xB1\xE2\x80\x8D 5:00"), plain);
  // Mixed runs measure as the sum of their parts.
  EXPECT_EQ(width("\xF0\x9F\x8E\xB2 Roll"), width("\xF0\x9F\x8E\xB2") + width(" Roll"));
}

TEST_F(DrawTextTest, AccentsAndSymbolsKeepTheLineOnOneBaseline) {
  // The last letter's bottom row is where the baseline is; a tall accent or a symbol
  // before it must not push it down.
  auto bottom_of_last_e = [this](const std::string& prefix) {
    fill(ui().renderer(), BACKGROUND);
    ui().draw_text(prefix + "E", FontRole::HEADING, OFF_WHITE, 100, 100);
    const int left = 100 + width(prefix, FontRole::HEADING);
    const Rect e = ink_bounds(frame(), Rect{left + 1, 60, width("E", FontRole::HEADING) - 2, 120});
    return e.y + e.h;
  };
  const int plain = bottom_of_last_e("E");
  EXPECT_EQ(bottom_of_last_e("\xC3\x89"), plain);  // É
  EXPECT_EQ(bottom_of_last_e("\xC3\x85"), plain);  // Å
  EXPECT_EQ(bottom_of_last_e("\xF0\x9F\x8E\xB2"), plain);
}

TEST_F(DrawTextTest, HostileTextsNeverBreakDrawing) {
  std::string long_words;
  for (int i = 0; i < 20000; ++i) long_words += "word ";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"invalid UTF-8", "\xFF\xFE\xC0\xAF\xED\xA0\x80 ok \xE2\x82"},
      {"control characters", std::string("a\0b\x01\x02\t\n\r\x1B[31m\x7F", 14)},
      {"only a variation selector", "\xEF\xB8\x8F"},
      {"a lone combining accent", "\xCC\x81"},
      {"characters no face has", "\xE4\xB8\xAD\xE6\x96\x87"},
      {"100,000 characters without a space", std::string(100000, 'W')},
      {"100,000 characters of words", long_words},
      {"a word wider than the window", "Go " + std::string(400, 'M') + " west"},
      {"the empty text", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TextAnchor anchor : {TextAnchor::TOP_LEFT, TextAnchor::TOP_RIGHT, TextAnchor::CENTER}) {
      EXPECT_EQ(ui().draw_text(c.text, FontRole::TINY, OFF_WHITE, 800, 20, anchor), line());
      EXPECT_GE(ui().draw_text(c.text, FontRole::TINY, OFF_WHITE, 800, 20, anchor, 743), line());
    }
    EXPECT_GE(width(c.text), 0);
  }
  // Text far off the window is clipped, not drawn somewhere else.
  fill(ui().renderer(), BACKGROUND);
  ui().draw_text("Off screen", FontRole::BODY, RED, -5000, -5000);
  ui().draw_text("Off screen", FontRole::BODY, RED, 50000, 50000);
  EXPECT_EQ(ink().w, 0);
}

TEST_F(DrawTextTest, AVeryLongLineShowsItsVisiblePart) {
  // Right-anchored at the window's right edge: the end of the line is what shows.
  // Appended, not added: GCC 12 warns wrongly about `std::string&& + "..."` at -O2.
  std::string text(5000, 'W');
  text += "END";
  ui().draw_text(text, FontRole::BODY, GREEN, 1600, 100, TextAnchor::TOP_RIGHT);
  const FrameImage f = frame();
  EXPECT_GT(count_colour(f, Rect{1500, 90, 100, 60}, GREEN), 20);
  EXPECT_GT(count_colour(f, Rect{0, 90, 100, 60}, GREEN), 20);
}

TEST_F(DrawTextTest, LinesCutByTheWindowEdgeShowTheirVisiblePart) {
  const int h = line(FontRole::TITLE);
  ui().draw_text("TOP", FontRole::TITLE, GREEN, 100, -h / 2);
  ui().draw_text("BOTTOM", FontRole::TITLE, GREEN, 100, 1000 - h / 2);
  ui().draw_text("CENTRE", FontRole::TITLE, GREEN, 600, 0, TextAnchor::CENTER);
  const FrameImage f = frame();
  EXPECT_GT(count_colour(f, Rect{90, 0, 300, h / 2}, GREEN), 0);
  EXPECT_GT(count_colour(f, Rect{90, 1000 - h / 2, 400, h / 2}, GREEN), 0);
  EXPECT_GT(count_colour(f, Rect{400, 0, 400, h / 2}, GREEN), 0);
}

TEST_F(DrawTextTest, ALineBreakStartsANewLineAndNeverFusesWords) {
  const FontRole font = FontRole::BODY;
  // Wrapped: two lines, the second starting at the left edge.
  EXPECT_EQ(ui().draw_text("river.\nThe water", font, OFF_WHITE, 100, 200, TextAnchor::TOP_LEFT, 1000),
            2 * line(font));
  FrameImage f = frame();
  const Rect first = ink_bounds(f, Rect{0, 200, 1600, line(font)});
  const Rect second = ink_bounds(f, Rect{0, 200 + line(font), 1600, line(font)});
  EXPECT_NEAR(first.w, width("river.", font), 3);
  EXPECT_NEAR(second.w, width("The water", font), 3);
  EXPECT_NEAR(second.x, 100, 3);
  // "\r\n" is one break, and "\n\n" leaves an empty line between.
  EXPECT_EQ(ui().draw_text("a\r\nb", font, OFF_WHITE, 0, 0, TextAnchor::TOP_LEFT, 1000), 2 * line(font));
  EXPECT_EQ(ui().draw_text("a\n\nb", font, OFF_WHITE, 0, 0, TextAnchor::TOP_LEFT, 1000), 3 * line(font));
  // On one line a break or a tab reads as a blank.
  EXPECT_EQ(width("river.\nThe", font), width("river. The", font));
  EXPECT_EQ(width("river.\r\nThe", font), width("river. The", font));
  EXPECT_EQ(width("river.\tThe", font), width("river. The", font));
}

TEST_F(DrawTextTest, FittedTextKeepsToItsBox) {
  const FontRole font = FontRole::BODY;
  // A text that fits draws exactly as draw_text draws it.
  const std::string short_text = "The ferry held. You crossed without losing a thing.";
  ui().draw_text(short_text, font, OFF_WHITE, 100, 100, TextAnchor::TOP_LEFT, 300);
  const FrameImage plain = frame();
  fill(ui().renderer(), BACKGROUND);
  EXPECT_EQ(ui().draw_text_fitted(short_text, font, OFF_WHITE, 100, 100, TextAnchor::TOP_LEFT, 300, 9),
            ui().draw_text(short_text, font, OFF_WHITE, 2000, 2000, TextAnchor::TOP_LEFT, 300));
  EXPECT_EQ(frame().pixels, plain.pixels);

  // A long one stops at its last line and its width, the cut marked.
  fill(ui().renderer(), BACKGROUND);
  std::string long_text;
  for (int i = 0; i < 200; ++i) long_text += "westward ";
  EXPECT_EQ(ui().draw_text_fitted(long_text, font, OFF_WHITE, 100, 100, TextAnchor::TOP_LEFT, 300, 3), 3 * line(font));
  const Rect drawn = ink();
  EXPECT_GE(drawn.x, 100);
  EXPECT_LE(drawn.x + drawn.w, 400);
  EXPECT_LE(drawn.y + drawn.h, 100 + 3 * line(font) + 2);
  // A box of no lines draws nothing.
  fill(ui().renderer(), BACKGROUND);
  EXPECT_EQ(ui().draw_text_fitted(long_text, font, OFF_WHITE, 100, 100, TextAnchor::TOP_LEFT, 300, 0), 0);
  EXPECT_EQ(ink().w, 0);
  // The measured height is what draw_text uses.
  EXPECT_EQ(ui().text_height(long_text, font, 300), ui().draw_text(long_text, font, OFF_WHITE, 0, 2000,
                                                                    TextAnchor::TOP_LEFT, 300));
  EXPECT_EQ(ui().text_height(long_text, font), line(font));
}

TEST_F(DrawTextTest, DrawingTheSameTextAgainDrawsTheSamePixels) {
  ui().draw_text("Day 12: fording the river", FontRole::SMALL, ORANGE, 300, 300);
  const FrameImage first = frame();
  fill(ui().renderer(), BACKGROUND);
  ui().draw_text("Day 12: fording the river", FontRole::SMALL, ORANGE, 300, 300);
  EXPECT_EQ(frame().pixels, first.pixels);
  // The same words in another colour are not taken from the first drawing.
  fill(ui().renderer(), BACKGROUND);
  ui().draw_text("Day 12: fording the river", FontRole::SMALL, GREEN, 300, 300);
  const FrameImage green = frame();
  EXPECT_EQ(count_colour(green, Rect{290, 290, 600, 60}, ORANGE), 0);
  EXPECT_GT(count_colour(green, Rect{290, 290, 600, 60}, GREEN), 0);
}

}  // namespace
}  // namespace wayfarrow::ui
