/*
 * Builds the diary's list of days as the game reports them. Every note goes through today(), which
 * opens an entry when the state's day number differs from the last entry's, so notes made at any
 * point of a day land in one entry and a day with no notes gets none. note_journal copies only the
 * journal lines added since its last copy, tracked by a count into the state's journal.
 */
#include "core/journey/journey_diary.hpp"

#include <utility>

namespace wayfarrow::journey {

void JourneyDiary::start(const state::GameState& s) {
  days_.clear();
  departure_ = s.departure;
  // Lines already in the journal when the journey starts are counted as seen, so they never reach
  // the diary.
  journal_lines_seen_ = s.run_history_summary.size();
  today(s);
}

DiaryDay& JourneyDiary::today(const state::GameState& s) {
  // The departure can still change on day 1, at the camp, after the journey began.
  departure_ = s.departure;
  // Keeps day 1's date in step with a departure changed after its entry was made.
  if (!days_.empty() && days_.front().day == 1) days_.front().date = s.departure;
  // Only the last entry is compared, so a new entry opens whenever the day number differs from it.
  if (days_.empty() || days_.back().day != s.day) {
    DiaryDay day;
    day.day = s.day;
    day.date = s.date();
    day.weather = std::string(state::to_string(s.weather));
    day.total_miles = s.miles_traveled;
    days_.push_back(std::move(day));
  }
  return days_.back();
}

void JourneyDiary::note_day(const state::GameState& s, std::int64_t miles_before, DayKind kind) {
  DiaryDay& day = today(s);
  day.weather = std::string(state::to_string(s.weather));
  // Miles come from the difference, so a rest or hunting day that moved nowhere shows 0.
  day.miles = s.miles_traveled - miles_before;
  day.total_miles = s.miles_traveled;
  day.kind = kind;
  // Cleared first, so a second note_day for the same day replaces the list instead of doubling it.
  day.conditions.clear();
  for (const auto& member : s.party) {
    if (!member.is_alive()) continue;
    for (const auto& condition : member.status_conditions) day.conditions.push_back(member.name + ": " + condition);
  }
  note_journal(s);
}

void JourneyDiary::note_landmark(const state::GameState& s, std::string name) {
  today(s).landmarks.push_back(std::move(name));
}

void JourneyDiary::note_event(const state::GameState& s, DiaryEvent event) {
  today(s).events.push_back(std::move(event));
  note_journal(s);
}

void JourneyDiary::note_death(const state::GameState& s, std::string words) {
  today(s).deaths.push_back(std::move(words));
}

void JourneyDiary::note_grave_passed(const state::GameState& s, std::string words) {
  today(s).graves_passed.push_back(std::move(words));
}

void JourneyDiary::note_journal(const state::GameState& s) {
  const auto& journal = s.run_history_summary;
  // A journal now shorter than the count pulls the count back, so lines added after that are still
  // copied.
  if (journal_lines_seen_ > journal.size()) journal_lines_seen_ = journal.size();
  // With nothing new, no entry is opened for the day.
  if (journal_lines_seen_ == journal.size()) return;
  DiaryDay& day = today(s);
  for (std::size_t i = journal_lines_seen_; i < journal.size(); ++i) day.journal.push_back(journal[i]);
  journal_lines_seen_ = journal.size();
}

}  // namespace wayfarrow::journey
