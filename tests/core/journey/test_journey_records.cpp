// The records as the controller keeps them across journeys: a death leaves a grave that
// a later journey passes (log line, console line), the score and the best ten at the
// end, a damaged file giving an empty list and one console line, and the epitaph typed
// on the game-over screen, where every key is text but Return and Escape.

#include "core/journey/journey_records.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/journey/epitaph.hpp"
#include "core/runner/game_controller.hpp"
#include "support/file_contents.hpp"
#include "support/console_capture.hpp"
#include "support/temp_dir.hpp"

namespace wayfarrow::journey {
namespace {

using runner::GameController;
using runner::GameMode;
using runner::Key;

using wayfarrow::testing::file_contents;

std::shared_ptr<gateway::GeminiGateway> offline_gateway() {
  return std::make_shared<gateway::GeminiGateway>(std::nullopt, gateway::GeminiClientLibrary{});
}

bool console_has(const testing::ConsoleCapture& console, const std::string& line) {
  const auto lines = console.lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool log_has(const GameController& game, const std::string& text) {
  const auto& entries = game.event_log().entries();
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.text == text; });
}

class JourneyRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = std::make_unique<GameController>(offline_gateway(), runner::ControllerServices{});
    game_->keep_records_in(folder_.path());
  }

  // Travels `days` days of 15 miles with no event.
  void travel(int days) {
    for (int i = 0; i < days && game_->mode() == GameMode::TRAVEL; ++i) game_->advance_travel(15, 0.99);
  }

  // Everyone but the first dies today, John of cholera; then the first too.
  void lose_the_party() {
    auto& party = game_->game_state().party;
    party[1].health = 0;
    party[1].cause_of_death = "cholera";
    party[3].health = 0;
    travel(1);
    party[0].health = 0;
    party[2].health = 0;
    travel(1);
  }

  testing::ConsoleCapture console_;
  testing::TempDir folder_;
  std::unique_ptr<GameController> game_;
};

TEST_F(JourneyRecordsTest, ADeathLeavesAGraveThatTheNextJourneyPassesInRouteOrder) {
  travel(10);  // mile 150, June... no: May 11
  lose_the_party();
  ASSERT_EQ(game_->mode(), GameMode::GAME_OVER);
  const auto& graves = game_->records().journey_graves();
  ASSERT_EQ(graves.size(), 4u);
  EXPECT_EQ(graves[0].name, "John");
  EXPECT_EQ(graves[0].cause, "cholera");
  EXPECT_EQ(graves[0].mile, 165);
  EXPECT_EQ(graves[0].date, (state::CalendarDate{1850, 5, 12}));
  EXPECT_EQ(graves[1].name, "Tom");
  EXPECT_EQ(graves[1].cause, "");
  EXPECT_EQ(graves[2].mile, 180);
  // Kept in the folder at once.
  EXPECT_EQ(parse_graves(file_contents(folder_.path() / GRAVES_FILE))->size(), 4u);
  EXPECT_TRUE(console_has(console_, "[Score] 180 points."));

  game_->handle_key(Key::R);
  console_.clear();
  travel(11);
  const std::string john = "A grave by the trail: \"John, died of cholera, May 12. Gone ahead to the valley.\"";
  EXPECT_TRUE(log_has(*game_, john));
  EXPECT_TRUE(console_has(console_, "[Trail] " + john)) << console_.text();
  const auto lines = console_.lines();
  const auto at = [&](const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_LT(at("[Trail] A grave by the trail: \"John"), at("[Trail] A grave by the trail: \"Tom"))
      << "same mile: in the order they died";
  EXPECT_FALSE(log_has(*game_, "A grave by the trail: \"Sarah, died May 13. Rest easy.\"")) << "mile 180 not yet";
  travel(1);
  EXPECT_TRUE(log_has(*game_, "A grave by the trail: \"Sarah, died May 13. Rest easy.\""));
  EXPECT_EQ(game_->records().earlier_graves().size(), 4u);
}

TEST_F(JourneyRecordsTest, TheBestTenKeepTheJourneyAndMarkItsRow) {
  lose_the_party();
  ASSERT_EQ(game_->records().best_row(), 0u);
  game_->handle_key(Key::R);
  travel(5);
  lose_the_party();
  // 105 miles against 30: the new journey on top, the old one below.
  EXPECT_EQ(game_->records().best_row(), 0u);
  const auto kept = parse_best_journeys(file_contents(folder_.path() / BEST_JOURNEYS_FILE));
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 2u);
  EXPECT_EQ((*kept)[0].score, 105);
  EXPECT_EQ((*kept)[1].score, 30);
  EXPECT_EQ((*kept)[0].survivors, 0);
  EXPECT_EQ((*kept)[0].days, 8);
}

TEST_F(JourneyRecordsTest, DamagedOrOversizedFilesGiveEmptyListsAndOneLineEach) {
  const testing::TempDir other;
  std::ofstream(other.path() / BEST_JOURNEYS_FILE) << "wayfarrow best journeys 1\nnonsense\n";
  std::ofstream(other.path() / GRAVES_FILE) << std::string(config::MAX_PREFERENCE_FILE_BYTES + 1, 'x');
  GameController game(offline_gateway(), runner::ControllerServices{});
  console_.clear();
  game.keep_records_in(other.path());
  EXPECT_TRUE(game.records().best().empty());
  EXPECT_TRUE(game.records().earlier_graves().empty());
  // The first event's request prints from its worker meanwhile: only the records' lines count.
  std::vector<std::string> records_lines;
  for (const std::string& line : console_.lines()) {
    if (line.rfind("[Records]", 0) == 0) records_lines.push_back(line);
  }
  EXPECT_EQ(records_lines,
            (std::vector<std::string>{"[Records] Best journeys file not used (damaged); the list starts empty",
                                      "[Records] Graves file not used (damaged); no graves by the trail"}));
}

TEST_F(JourneyRecordsTest, WhileAnEpitaphIsTypedEveryKeyIsTextButReturnAndEscape) {
  lose_the_party();
  ASSERT_EQ(game_->mode(), GameMode::GAME_OVER);
  game_->type_text("ignored");  // typing has not begun
  EXPECT_FALSE(game_->records().typing());
  game_->handle_key(Key::DOWN);
  EXPECT_EQ(game_->records().grave_row(), 1u);
  game_->handle_key(Key::E);
  ASSERT_TRUE(game_->records().typing());
  const runner::SoundLevel sound = game_->sound_level();
  for (Key key : {Key::M, Key::MINUS, Key::EQUALS, Key::R, Key::Q, Key::D, Key::E, Key::SPACE, Key::UP}) {
    game_->handle_key(key);
  }
  EXPECT_EQ(game_->sound_level(), sound) << "M, Minus and Equals are text";
  EXPECT_TRUE(game_->running()) << "Q is text";
  EXPECT_EQ(game_->mode(), GameMode::GAME_OVER) << "R is text";
  EXPECT_EQ(game_->records().diary_note(), "") << "D is text";
  game_->type_text("Mqr-=d ");
  game_->type_text("gone\x01 on");
  game_->handle_key(Key::BACKSPACE);
  EXPECT_EQ(game_->records().typed(), "Mqr-=d gone o");
  game_->type_text(std::string(60, 'z'));
  EXPECT_EQ(game_->records().typed().size(), MAX_EPITAPH_CHARS);
  game_->handle_key(Key::RETURN);
  EXPECT_FALSE(game_->records().typing());
  const std::string typed = "Mqr-=d gone o" + std::string(27, 'z');
  EXPECT_EQ(game_->records().journey_graves()[1].epitaph, typed);
  EXPECT_EQ(parse_graves(file_contents(folder_.path() / GRAVES_FILE))->at(1).epitaph, typed);

  // Escape keeps the offered words, even over a typed epitaph.
  const std::string offered = offered_epitaph(3);
  game_->begin_epitaph(1);
  game_->type_text("never kept");
  game_->handle_key(Key::ESCAPE);
  EXPECT_FALSE(game_->records().typing());
  EXPECT_EQ(game_->records().journey_graves()[1].epitaph, offered);
  // Out of typing the keys act again.
  game_->handle_key(Key::Q);
  EXPECT_FALSE(game_->running());
}

TEST_F(JourneyRecordsTest, DSavesTheDiaryInTheDocumentsFolderAndSaysWhere) {
  const testing::TempDir documents;
  game_->records().set_documents_folder(documents.path());
  travel(3);
  lose_the_party();
  // The journey's requests print from their worker: let them finish before the count.
  ASSERT_TRUE(game_->mailbox().wait_for_workers(std::chrono::seconds(30)));
  console_.clear();
  game_->handle_key(Key::D);
  game_->handle_key(Key::D);
  const std::string first = (documents.path() / "wayfarrow-diary-1850-05-01-to-1850-05-06.html").string();
  const std::string second = (documents.path() / "wayfarrow-diary-1850-05-01-to-1850-05-06-2.html").string();
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[Diary] Saved to " + first, "[Diary] Saved to " + second}));
  EXPECT_EQ(game_->records().diary_note(), "Diary saved to " + second);
  const std::string html = file_contents(first);
  EXPECT_NE(html.find("John died of cholera."), std::string::npos);
  EXPECT_NE(html.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace wayfarrow::journey
