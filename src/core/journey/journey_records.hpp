#pragma once
// What journeys leave behind, kept across journeys and runs: the score of the journey
// just ended, the best ten journeys, the graves by the trail and this journey's diary.
// The controller tells it what happens (a day ended, an outcome applied, the journey
// ended, a new one began); it notices the deaths and makes their graves, finds the
// graves of earlier companies a day passes, and keeps the game-over screen's desk: the
// grave row chosen, the epitaph being typed, the diary saved.
//
// With a folder (keep_in), the best ten and the graves are read from it at once (a
// damaged file gives an empty list and one console line) and written to it through the
// careful writer whenever they change; a failed write is tried again at the next chance
// (each day, each change, the end of the journey) and at quit. Without one (tests,
// benchmarks) nothing is read or written. Main thread only, like the controller.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/preference_file.hpp"
#include "core/journey/best_journeys.hpp"
#include "core/journey/graves.hpp"
#include "core/journey/journey_diary.hpp"
#include "core/journey/score.hpp"
#include "core/state/game_state.hpp"
#include "core/trail/landmarks.hpp"

namespace wayfarrow::journey {

inline constexpr std::string_view BEST_JOURNEYS_FILE = "best_journeys.txt";
inline constexpr std::string_view GRAVES_FILE = "graves.txt";

class JourneyRecords {
 public:
  // Reads the best ten and the graves from `folder` and keeps them there from now on.
  void keep_in(const std::filesystem::path& folder);
  // Where the diary goes instead of the documents folder (tests).
  void set_documents_folder(std::filesystem::path folder) { documents_ = std::move(folder); }

  // A journey begins: every grave so far lies by the trail for it to pass.
  void begin_journey(const state::GameState& s);
  // A day ended (on the trail or in camp): its deaths, the landmarks and graves it
  // passed, its diary entry. Gives the log lines of the graves passed; their console
  // lines are printed here.
  std::vector<std::string> after_day(const state::GameState& s, std::int64_t miles_before, DayKind kind,
                                     const trail::Route& route);
  // An event's outcome was applied: the diary's entry and any death it caused.
  void after_outcome(const state::GameState& s, DiaryEvent event);
  // The journey ended: its score (printed), its place in the best ten (kept).
  void journey_ended(const state::GameState& s);

  // The ended journey's score; nothing before the end.
  const std::optional<JourneyScore>& score() const { return score_; }
  const std::vector<BestJourney>& best() const { return best_; }
  // This journey's row in the best ten, when it made the list.
  std::optional<std::size_t> best_row() const { return best_row_; }
  // The graves this journey left, in the order of the deaths.
  const std::vector<Grave>& journey_graves() const { return journey_graves_; }
  // The graves of earlier companies this journey may pass (all graves kept when it began).
  const std::vector<Grave>& earlier_graves() const { return earlier_graves_; }
  const JourneyDiary& diary() const { return diary_; }

  // The game-over desk. The chosen grave row, whether its epitaph is being typed, and
  // what was typed so far.
  std::size_t grave_row() const { return grave_row_; }
  bool typing() const { return typing_; }
  const std::string& typed() const { return typed_; }
  void select_grave_row(std::size_t row);
  // Typing begins on the chosen row (E), or on `row` (a click); nothing without graves.
  void begin_epitaph();
  void begin_epitaph(std::size_t row);
  void type_text(std::string_view text);
  void erase_char();
  // Return: what was typed becomes the epitaph (nothing typed keeps the one there).
  void finish_epitaph();
  // Escape: the offered epitaph stays (or comes back).
  void keep_offered_epitaph();

  // Writes the diary of the ended journey to a new file in the documents folder; its
  // absolute path, printed and shown, or nothing when it failed (one console line).
  std::optional<std::filesystem::path> save_diary(const state::GameState& end, const trail::Route& route);
  // What the screen says of the last diary saved ("Diary saved to ..."); empty before.
  const std::string& diary_note() const { return diary_note_; }

  // Changes whenever the game-over desk or the records change, for the screen's redraw.
  std::uint64_t revision() const { return revision_; }

  // Tries the writes still owed; true when none is.
  bool retry_writes();
  // At quit: the same.
  bool flush() { return retry_writes(); }
  bool writes_owed() const;

 private:
  void note_deaths(const state::GameState& s);
  void save_graves();
  void save_best();
  std::vector<Grave> all_graves() const;

  std::unique_ptr<config::PreferenceFile> best_file_;
  std::unique_ptr<config::PreferenceFile> graves_file_;
  std::optional<std::filesystem::path> documents_;
  std::vector<BestJourney> best_;
  // Graves of journeys before this one (oldest first) and this journey's own.
  std::vector<Grave> graves_;
  std::vector<Grave> earlier_graves_;
  std::vector<Grave> journey_graves_;
  // Offered epitaph of each of this journey's graves.
  std::vector<std::string> offered_;
  // Party members (by place) whose death is noted.
  std::vector<bool> dead_noted_;
  JourneyDiary diary_;
  std::optional<JourneyScore> score_;
  std::optional<std::size_t> best_row_;
  std::size_t grave_row_ = 0;
  bool typing_ = false;
  std::string typed_;
  std::string diary_note_;
  std::uint64_t revision_ = 0;
};

}  // namespace wayfarrow::journey
