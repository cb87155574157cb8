#pragma once
// What the diary tells of one journey, gathered day by day as it happens: each day's
// date, weather and miles, the landmarks reached, each event with the choice taken and
// its outcome, the journal's new lines, the members' conditions, the deaths and the
// graves passed; and where the wagon stood at the end of every day, for the route's
// picture. The controller notes; diary_html.hpp writes it out. Pure.

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_state.hpp"

namespace wayfarrow::journey {

struct DiaryEvent {
  std::string title;
  std::string narrative;
  std::string choice;
  std::string outcome;
  friend bool operator==(const DiaryEvent&, const DiaryEvent&) = default;
};

// What the party did with a day.
enum class DayKind { TRAVEL, REST, HUNT };

struct DiaryDay {
  std::int64_t day = 1;
  state::CalendarDate date;
  std::string weather;
  std::int64_t miles = 0;        // made this day
  std::int64_t total_miles = 0;  // at the day's end
  DayKind kind = DayKind::TRAVEL;
  std::vector<std::string> landmarks;
  std::vector<DiaryEvent> events;
  std::vector<std::string> journal;
  std::vector<std::string> conditions;  // "Mary: fever"
  std::vector<std::string> deaths;      // "Tom died of cholera." / "Tom died."
  std::vector<std::string> graves_passed;
};

class JourneyDiary {
 public:
  // A new journey: the departure day, with nothing made yet.
  void start(const state::GameState& s);

  // The day just ended: its weather, miles and conditions.
  void note_day(const state::GameState& s, std::int64_t miles_before, DayKind kind);
  void note_landmark(const state::GameState& s, std::string name);
  void note_event(const state::GameState& s, DiaryEvent event);
  void note_death(const state::GameState& s, std::string words);
  void note_grave_passed(const state::GameState& s, std::string words);
  // The journal lines written since the last call.
  void note_journal(const state::GameState& s);

  const std::vector<DiaryDay>& days() const { return days_; }
  state::CalendarDate departure() const { return departure_; }

 private:
  // The entry of the state's current day, made when it has none yet.
  DiaryDay& today(const state::GameState& s);

  std::vector<DiaryDay> days_;
  state::CalendarDate departure_;
  std::size_t journal_lines_seen_ = 0;
};

}  // namespace wayfarrow::journey
