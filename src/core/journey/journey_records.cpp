/*
 * Ties the diary, the graves and the best-journeys list to the game's course. keep_in loads the
 * two files; begin_journey folds the last journey's graves into the kept list and resets the
 * per-journey state. after_day, after_outcome and journey_ended each call note_deaths, which turns
 * each newly dead member into a grave with an offered epitaph. The game-over desk edits
 * journey_graves_ in place and rewrites the graves file, which holds graves_ together with this
 * journey's graves. Each change bumps revision_.
 */
#include "core/journey/journey_records.hpp"

#include <algorithm>
#include <utility>

#include "core/base/console.hpp"
#include "core/base/printable_text.hpp"
#include "core/journey/diary_file.hpp"
#include "core/journey/diary_html.hpp"
#include "core/journey/epitaph.hpp"

namespace wayfarrow::journey {

using base::console_line;

void JourneyRecords::keep_in(const std::filesystem::path& folder) {
  best_file_ = std::make_unique<config::PreferenceFile>(folder / BEST_JOURNEYS_FILE, "best journeys");
  graves_file_ = std::make_unique<config::PreferenceFile>(folder / GRAVES_FILE, "graves");

  const config::SmallFileReading best = config::read_small_file(best_file_->path());
  std::optional<std::vector<BestJourney>> best_list;
  if (best.text) best_list = parse_best_journeys(*best.text);
  if (best_list) {
    best_ = std::move(*best_list);
  } else {
    best_.clear();
    // A missing file is not damage: the list starts empty without a console line.
    if (!best.missing) console_line("[Records] Best journeys file not used (damaged); the list starts empty");
  }

  const config::SmallFileReading graves = config::read_small_file(graves_file_->path());
  std::optional<std::vector<Grave>> grave_list;
  if (graves.text) grave_list = parse_graves(*graves.text);
  if (grave_list) {
    graves_ = std::move(*grave_list);
  } else {
    graves_.clear();
    if (!graves.missing) console_line("[Records] Graves file not used (damaged); no graves by the trail");
  }
  // The snapshot after_day searches, so graves made during this journey are never passed by it.
  earlier_graves_ = graves_;
  ++revision_;
}

void JourneyRecords::begin_journey(const state::GameState& s) {
  // The ended journey's graves, with whatever epitaphs the desk gave them, join graves_ only now;
  // keep_grave caps the list at MAX_GRAVES.
  for (Grave& grave : journey_graves_) keep_grave(graves_, std::move(grave));
  journey_graves_.clear();
  offered_.clear();
  earlier_graves_ = graves_;
  // Members already dead when the journey begins count as noted, so they get no grave.
  dead_noted_.assign(s.party.size(), false);
  for (std::size_t i = 0; i < s.party.size(); ++i) dead_noted_[i] = !s.party[i].is_alive();
  diary_.start(s);
  score_.reset();
  best_row_.reset();
  grave_row_ = 0;
  typing_ = false;
  typed_.clear();
  diary_note_.clear();
  ++revision_;
}

void JourneyRecords::note_deaths(const state::GameState& s) {
  // A party that grew gets unnoted places for its new members.
  if (dead_noted_.size() != s.party.size()) dead_noted_.resize(s.party.size(), false);
  bool any = false;
  for (std::size_t i = 0; i < s.party.size(); ++i) {
    const state::PartyMember& member = s.party[i];
    if (dead_noted_[i] || member.is_alive()) continue;
    dead_noted_[i] = true;
    any = true;
    Grave grave;
    grave.name = member.name;
    grave.cause = member.cause_of_death;
    grave.date = s.date();
    grave.mile = s.miles_traveled;
    // Chosen by party place: the member at place 5 is offered the line at 5 % 4 = 1.
    grave.epitaph = offered_epitaph(i);
    std::vector<Grave> one;
    // Passing through keep_grave on a one-grave list cleans the texts as the kept list would;
    // offered_ keeps that cleaned epitaph, so keep_offered_epitaph compares like with like.
    keep_grave(one, std::move(grave));
    offered_.push_back(one.front().epitaph);
    diary_.note_death(s, member.name + (member.cause_of_death.empty() ? " died." : " died of " + member.cause_of_death + "."));
    journey_graves_.push_back(std::move(one.front()));
  }
  if (any) {
    // The file is rewritten at once on any death, not only at the journey's end.
    save_graves();
    ++revision_;
  }
}

std::vector<std::string> JourneyRecords::after_day(const state::GameState& s, std::int64_t miles_before, DayKind kind,
                                                   const trail::Route& route) {
  // Writes that failed earlier are tried again at each day's end.
  retry_writes();
  std::vector<std::string> lines;
  diary_.note_day(s, miles_before, kind);
  for (const trail::Landmark* landmark : route.reached_between(miles_before, s.miles_traveled)) {
    diary_.note_landmark(s, landmark->name);
  }
  for (const Grave* grave : graves_passed(earlier_graves_, miles_before, s.miles_traveled)) {
    std::string line = grave_passed_line(*grave);
    console_line("[Trail] " + line);
    diary_.note_grave_passed(s, grave_words(*grave));
    lines.push_back(std::move(line));
  }
  note_deaths(s);
  return lines;
}

void JourneyRecords::after_outcome(const state::GameState& s, DiaryEvent event) {
  diary_.note_event(s, std::move(event));
  note_deaths(s);
}

void JourneyRecords::journey_ended(const state::GameState& s) {
  note_deaths(s);
  // Deaths are noted first, so the score and the graves agree.
  score_ = score_journey(s);
  console_line(score_console_line(*score_));
  BestJourney row;
  row.score = score_->total;
  row.ended = s.date();
  row.party_size = static_cast<std::int64_t>(s.party.size());
  row.survivors = std::count_if(s.party.begin(), s.party.end(), [](const auto& m) { return m.is_alive(); });
  row.days = s.day;
  row.victory = s.victory;
  best_row_ = add_best_journey(best_, row);
  save_best();
  // Follows save_best, so a failed write of either file gets one more try now.
  retry_writes();
  grave_row_ = 0;
  ++revision_;
}

void JourneyRecords::select_grave_row(std::size_t row) {
  // The row cannot change while its epitaph is being typed.
  if (typing_ || row >= journey_graves_.size() || row == grave_row_) return;
  grave_row_ = row;
  ++revision_;
}

void JourneyRecords::begin_epitaph() { begin_epitaph(grave_row_); }

void JourneyRecords::begin_epitaph(std::size_t row) {
  if (row >= journey_graves_.size()) return;
  grave_row_ = row;
  typing_ = true;
  typed_.clear();
  ++revision_;
}

void JourneyRecords::type_text(std::string_view text) {
  if (!typing_) return;
  const std::string before = typed_;
  // typed_into stops at MAX_EPITAPH_CHARS; at full length nothing is added, typed_ stays equal and
  // revision_ is not bumped.
  typed_ = typed_into(std::move(typed_), text);
  if (typed_ != before) ++revision_;
}

void JourneyRecords::erase_char() {
  if (!typing_ || typed_.empty()) return;
  typed_ = without_last_char(std::move(typed_));
  ++revision_;
}

void JourneyRecords::finish_epitaph() {
  if (!typing_) return;
  typing_ = false;
  // Nothing typed leaves the grave's current epitaph as it is.
  if (!typed_.empty() && grave_row_ < journey_graves_.size()) {
    journey_graves_[grave_row_].epitaph = typed_;
    save_graves();
  }
  typed_.clear();
  ++revision_;
}

void JourneyRecords::keep_offered_epitaph() {
  if (!typing_) return;
  typing_ = false;
  typed_.clear();
  // offered_ and journey_graves_ grow together in note_deaths, so the same row indexes both; the
  // file is rewritten only when the epitaph actually changes back.
  if (grave_row_ < journey_graves_.size() && journey_graves_[grave_row_].epitaph != offered_[grave_row_]) {
    journey_graves_[grave_row_].epitaph = offered_[grave_row_];
    save_graves();
  }
  ++revision_;
}

std::optional<std::filesystem::path> JourneyRecords::save_diary(const state::GameState& end, const trail::Route& route) {
  ++revision_;
  // The folder set by set_documents_folder comes first, then documents_folder().
  const std::optional<std::filesystem::path> folder = documents_ ? documents_ : documents_folder();
  std::optional<std::filesystem::path> saved;
  if (folder) {
    // Scored afresh when journey_ended has not set score_.
    const JourneyScore score = score_ ? *score_ : score_journey(end);
    saved = save_new_file(*folder, diary_file_stem(diary_.departure(), end.date()),
                          diary_html(diary_, end, score, route));
  }
  if (!saved) {
    console_line("[Diary] Cannot save the diary" +
                 (folder ? " in " + base::printable_text(folder->string()) : std::string(" (no home folder)")));
    // The console line above passes the path through printable_text; the screen's note keeps it as
    // it is.
    diary_note_ = "The diary could not be saved.";
    return std::nullopt;
  }
  console_line("[Diary] Saved to " + base::printable_text(saved->string()));
  diary_note_ = "Diary saved to " + saved->string();
  return saved;
}

std::vector<Grave> JourneyRecords::all_graves() const {
  std::vector<Grave> all = graves_;
  // keep_grave caps the combined list at MAX_GRAVES, so this journey's deaths can push the oldest
  // earlier graves out of the file while graves_ itself is unchanged.
  for (const Grave& grave : journey_graves_) keep_grave(all, grave);
  return all;
}

void JourneyRecords::save_graves() {
  if (graves_file_) graves_file_->save(serialise_graves(all_graves()));
}

void JourneyRecords::save_best() {
  if (best_file_) best_file_->save(serialise_best_journeys(best_));
}

bool JourneyRecords::retry_writes() {
  bool done = true;
  // retry() is called before `&& done` is evaluated, so the graves file is retried even when the
  // best-journeys retry failed.
  if (best_file_) done = best_file_->retry() && done;
  if (graves_file_) done = graves_file_->retry() && done;
  return done;
}

bool JourneyRecords::writes_owed() const {
  return (best_file_ && best_file_->pending()) || (graves_file_ && graves_file_->pending());
}

}  // namespace wayfarrow::journey
