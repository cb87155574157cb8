// The quality of the shipped trail content, beyond what the loader's validation holds:
// unique ids and titles, narratives that differ in their words, real trade-offs in every
// event, honest prices, amounts in the range of the seven built-in events, enough checks
// for every skill, a history note on every event, deep enough pools on every stretch,
// and rules that hold together: miles on the event's stretches, real months, members
// that are the names the texts use, every flag read set somewhere, and every follow-up
// an event that exists.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/fallback_deck.hpp"
#include "core/events/json_value.hpp"
#include "core/trail/trail_loader.hpp"
#include "core/trail/trail_segments.hpp"
#include "support/console_capture.hpp"
#include "support/shipped_trail.hpp"

namespace {

using wayfarrow::events::DeckEvent;
using wayfarrow::events::Effect;
using wayfarrow::events::EffectType;
using wayfarrow::events::EventResolution;
using wayfarrow::events::FallbackDeck;
using wayfarrow::events::SharedDeck;

// The largest amounts of the seven built-in events, doubled.
constexpr long long MAX_RESOURCE = 160;
// Item counts, health changes and wagon damage or repair each have their own cap, applied by
// effect kind in the fair-amounts test.
constexpr long long MAX_ITEMS = 8;
constexpr long long MAX_HEALTH = 40;
constexpr long long MAX_WAGON = 60;

// The pointers in `events` point into the deck and route held by `trail`.
struct Content {
  wayfarrow::trail::TrailContent trail;
  // Every new event: the deck's and the landmarks', with the landmark's note as a
  // fallback history for its event.
  std::vector<const DeckEvent*> events;
  // Keyed by event id; checked by the fair-amounts test, where each event needs a non-empty note.
  std::map<std::string, std::string> history;
};

// Loaded once per test program, on first use, with the loader's console output discarded. Deck
// events come first, then landmark events in route order.
const Content& content() {
  static const Content loaded = [] {
    Content c;
    const wayfarrow::testing::ConsoleCapture quiet;
    c.trail = wayfarrow::trail::load_trail(wayfarrow::testing::shipped_trail_folder(), wayfarrow::state::ItemCatalog{});
    for (const auto& entry : c.trail.deck->events) {
      c.events.push_back(&entry);
      c.history[entry.event.event_id] = entry.history;
    }
    for (const auto& landmark : c.trail.route->landmarks()) {
      if (!landmark.event) continue;
      c.events.push_back(&*landmark.event);
      // A landmark event's own history wins; when it is empty, the landmark's note stands in for
      // it.
      c.history[landmark.event->event.event_id] = landmark.event->history.empty() ? landmark.history : landmark.event->history;
    }
    return c;
  }();
  return loaded;
}

// Words are lowercased runs of letters, digits and apostrophes; the trailing space flushes the
// last word. "The wagon's axle broke" gives "the wagon's axle" and "wagon's axle broke". A text of
// fewer than three words gives an empty set.
std::set<std::string> word_triples(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  std::set<std::string> triples;
  for (std::size_t i = 0; i + 2 < words.size(); ++i) triples.insert(words[i] + " " + words[i + 1] + " " + words[i + 2]);
  return triples;
}

// An absent value or one that is not a number counts as 0; a real number is converted to a whole
// one.
long long number(const std::optional<nlohmann::json>& value) {
  const auto* v = wayfarrow::events::present_value(value);
  return v && v->is_number() ? v->get<long long>() : 0;
}

// Joins the plain, success and failure lists in that order, whichever of them would actually run.
std::vector<Effect> all_effects(const EventResolution& resolution) {
  std::vector<Effect> effects = resolution.outcome.effects;
  effects.insert(effects.end(), resolution.outcome.success_effects.begin(), resolution.outcome.success_effects.end());
  effects.insert(effects.end(), resolution.outcome.failure_effects.begin(), resolution.outcome.failure_effects.end());
  return effects;
}

// +1 for an effect that only gives, -1 for one that only takes, 0 for neither.
int sign_of(const Effect& effect) {
  // Item and wagon effects have a fixed direction. Resource and health changes take the sign of
  // their value, so a value of 0 or a missing value counts as neither.
  switch (effect.operation) {
    case EffectType::ADD_ITEM:
    case EffectType::REPAIR_WAGON: return 1;
    case EffectType::REMOVE_ITEM:
    case EffectType::DAMAGE_WAGON: return -1;
    case EffectType::MODIFY_RESOURCE:
    case EffectType::MODIFY_PARTY_HEALTH: {
      const long long v = number(effect.value);
      return v > 0 ? 1 : v < 0 ? -1 : 0;
    }
    case EffectType::MODIFY_RANDOM_HEALTH: {
      const auto* v = wayfarrow::events::present_value(effect.value);
      // The value must be an array whose first element is the health change: [-10, 2] gives -1.
      // Any other shape counts as neither.
      if (!v || !v->is_array() || v->empty() || !(*v)[0].is_number()) return 0;
      const long long change = (*v)[0].get<long long>();
      return change > 0 ? 1 : change < 0 ? -1 : 0;
    }
    default: return 0;
  }
}

// Serialises operation, target and value of each effect, closing each of the three lists with "|".
// Two choices get the same key only when all three lists match in order.
std::string effects_key(const EventResolution& resolution) {
  std::string key;
  const auto add = [&](const std::vector<Effect>& list) {
    for (const auto& e : list) {
      key += std::to_string(static_cast<int>(e.operation)) + (e.target ? e.target->dump() : "") +
             (e.value ? e.value->dump() : "") + ";";
    }
    key += "|";
  };
  add(resolution.outcome.effects);
  add(resolution.outcome.success_effects);
  add(resolution.outcome.failure_effects);
  return key;
}

// The seven built-in events are inserted first, so any clash is reported against the trail's
// event.
TEST(TrailContent, IdsAndTitlesAreUniqueAlsoAgainstTheSeven) {
  const FallbackDeck seven{std::make_shared<SharedDeck>()};
  std::set<std::string> ids;
  std::set<std::string> titles;
  for (const auto& event : seven.events()) {
    ids.insert(event.event_id);
    titles.insert(event.title);
  }
  for (const DeckEvent* entry : content().events) {
    EXPECT_TRUE(ids.insert(entry->event.event_id).second) << entry->event.event_id;
    EXPECT_TRUE(titles.insert(entry->event.title).second) << entry->event.title;
  }
  // Counts deck events plus the seven; landmark events are not part of this total.
  EXPECT_GE(content().trail.deck->events.size() + seven.events().size(), 60u);
}

// Every pair across the seven and the trail's events is compared.
TEST(TrailContent, NoTwoNarrativesShareMoreThanAThirdOfTheirWordTriples) {
  const FallbackDeck seven{std::make_shared<SharedDeck>()};
  std::vector<std::pair<std::string, std::set<std::string>>> narratives;
  for (const auto& event : seven.events()) narratives.emplace_back(event.event_id, word_triples(event.narrative));
  for (const DeckEvent* entry : content().events) {
    narratives.emplace_back(entry->event.event_id, word_triples(entry->event.narrative));
  }
  for (std::size_t i = 0; i < narratives.size(); ++i) {
    for (std::size_t k = i + 1; k < narratives.size(); ++k) {
      const auto& a = narratives[i].second;
      const auto& b = narratives[k].second;
      // Narratives under three words have no triples and are skipped.
      if (a.empty() || b.empty()) continue;
      std::size_t shared = 0;
      for (const auto& triple : a) shared += b.count(triple);
      // shared * 3 <= smaller size: if the smaller narrative has 30 triples, at most 10 may appear
      // in the other.
      EXPECT_LE(shared * 3, std::min(a.size(), b.size())) << narratives[i].first << " and " << narratives[k].first;
    }
  }
}

TEST(TrailContent, EveryEventIsARealTradeOffWithHonestPricesAndFairAmounts) {
  for (const DeckEvent* entry : content().events) {
    const auto& event = entry->event;
    SCOPED_TRACE(event.event_id);
    std::set<std::string> distinct_effects;
    for (const auto& choice : event.choices) {
      SCOPED_TRACE(choice.id);
      const auto resolution = entry->resolution(choice.id);
      ASSERT_TRUE(resolution.has_value());
      distinct_effects.insert(effects_key(*resolution));

      const auto effects = all_effects(*resolution);
      // Only open choices, those with no prerequisites, must carry a cost alongside any gain.
      if (choice.prerequisites.empty()) {
        const bool gains = std::any_of(effects.begin(), effects.end(), [](const Effect& e) { return sign_of(e) > 0; });
        const bool costs = std::any_of(effects.begin(), effects.end(), [](const Effect& e) { return sign_of(e) < 0; });
        EXPECT_FALSE(gains && !costs) << "an open choice that only gains";
      }

      // Only plain effects count toward a money price, not success or failure effects. A choice
      // that costs nothing must have no money lock either, since 0 must equal 0.
      long long price = 0;
      for (const auto& e : resolution->outcome.effects) {
        if (e.operation == EffectType::MODIFY_RESOURCE && e.target && *e.target == "money" && number(e.value) < 0) {
          price -= number(e.value);
        }
      }
      long long lock = 0;
      for (const auto& p : choice.prerequisites) {
        // When several money locks exist, the last one read is compared.
        if (p.type == "min_resource" && p.target == "money") lock = p.value ? static_cast<long long>(p.value->as_real()) : 0;
      }
      EXPECT_EQ(price, lock) << "a money price must equal its lock";

      for (const auto& e : effects) {
        switch (e.operation) {
          case EffectType::MODIFY_RESOURCE: EXPECT_LE(std::llabs(number(e.value)), MAX_RESOURCE); break;
          case EffectType::ADD_ITEM:
          case EffectType::REMOVE_ITEM: EXPECT_LE(std::llabs(number(e.value)), MAX_ITEMS); break;
          case EffectType::MODIFY_PARTY_HEALTH: EXPECT_LE(std::llabs(number(e.value)), MAX_HEALTH); break;
          case EffectType::DAMAGE_WAGON:
          case EffectType::REPAIR_WAGON: EXPECT_LE(std::llabs(number(e.value)), MAX_WAGON); break;
          case EffectType::MODIFY_RANDOM_HEALTH: {
            const auto* v = wayfarrow::events::present_value(e.value);
            // The first element is held to the health cap and the second element to at most 4.
            ASSERT_TRUE(v && v->is_array() && v->size() == 2);
            EXPECT_LE(std::llabs((*v)[0].get<long long>()), MAX_HEALTH);
            EXPECT_LE((*v)[1].get<long long>(), 4);
            break;
          }
          default: break;
        }
      }
    }
    // Choices with identical effect keys count once, so at least two distinct keys are needed.
    EXPECT_GE(distinct_effects.size(), 2u) << "at least two choices must differ in their effects";
    EXPECT_FALSE(content().history.at(event.event_id).empty()) << "a history note";
  }
}

// An event counts as checked when any of its resolutions requires a success roll. Each skill
// counts at most once per event.
TEST(TrailContent, ChecksUseEverySkillAndEveryStretchHasADeepPool) {
  std::size_t with_checks = 0;
  std::map<std::string, std::size_t> by_skill;
  for (const DeckEvent* entry : content().events) {
    bool checked = false;
    std::set<std::string> skills;
    for (const auto& [id, resolution] : entry->resolutions) {
      if (!resolution.outcome.success_required) continue;
      checked = true;
      if (resolution.outcome.success_required->skill) skills.insert(*resolution.outcome.success_required->skill);
    }
    with_checks += checked ? 1 : 0;
    for (const auto& skill : skills) ++by_skill[skill];
  }
  EXPECT_GE(with_checks, 15u);
  for (const char* skill : {"hunter", "guide", "doctor"}) EXPECT_GE(by_skill[skill], 3u) << skill;

  // The seven built-in events are counted toward every stretch, along with the deck events whose
  // stretches match by name.
  const std::size_t seven = FallbackDeck{std::make_shared<SharedDeck>()}.events().size();
  for (const auto& segment : wayfarrow::ui::TRAIL_SEGMENTS) {
    const auto& deck = content().trail.deck->events;
    const auto fitting = std::count_if(deck.begin(), deck.end(), [&](const DeckEvent& e) { return e.fits(segment.name); });
    EXPECT_GE(seven + static_cast<std::size_t>(fitting), 20u) << segment.name;
  }
}

// The party's names that `entry`'s texts use, as whole words.
std::set<std::string> names_used(const DeckEvent& entry) {
  std::vector<std::string> texts{entry.event.title, entry.event.narrative};
  for (const auto& choice : entry.event.choices) texts.push_back(choice.text);
  for (const auto& [id, resolution] : entry.resolutions) {
    texts.push_back(resolution.outcome.text);
    texts.push_back(resolution.outcome.success_text.value_or(""));
    texts.push_back(resolution.outcome.failure_text.value_or(""));
    for (const auto& effect : all_effects(resolution)) {
      if (effect.operation == EffectType::LOG_JOURNAL && effect.target && effect.target->is_string()) {
        texts.push_back(effect.target->get<std::string>());
      }
    }
  }
  std::set<std::string> party;
  for (const auto& member : wayfarrow::state::GameState{}.party) party.insert(member.name);
  std::set<std::string> used;
  for (const auto& text : texts) {
    std::string word;
    for (const char c : text + " ") {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        word += c;
      } else {
        if (party.contains(word)) used.insert(word);
        word.clear();
      }
    }
  }
  return used;
}

// Flags set by any choice of any event are gathered first, so a flag may be read before the event
// that sets it.
TEST(TrailContent, PlacesMonthsMembersThreadsAndFollowUpsHoldTogether) {
  std::set<std::string> flags_set;
  std::set<std::string> deck_ids;
  for (const auto& entry : content().trail.deck->events) deck_ids.insert(entry.event.event_id);
  for (const DeckEvent* entry : content().events) {
    for (const auto& [id, resolution] : entry->resolutions) {
      for (const auto& effect : all_effects(resolution)) {
        if (effect.operation == EffectType::SET_FLAG && effect.target && effect.target->is_string()) {
          flags_set.insert(effect.target->get<std::string>());
        }
      }
    }
  }

  std::map<std::string, std::string> flags_read;  // flag -> where it is read
  for (const DeckEvent* entry : content().events) {
    const auto& id = entry->event.event_id;
    SCOPED_TRACE(id);
    if (entry->miles) {
      // Every mile of the range lies on one of the event's stretches.
      for (std::int64_t mile = entry->miles->from; mile <= entry->miles->to; ++mile) {
        ASSERT_TRUE(entry->fits(wayfarrow::ui::segment_name_at(mile))) << "mile " << mile;
      }
      EXPECT_LT(entry->miles->from, entry->miles->to);
    }
    std::set<int> months;
    for (const int month : entry->conditions.months) {
      EXPECT_TRUE(month >= 1 && month <= 12) << month;
      EXPECT_TRUE(months.insert(month).second) << "month " << month << " twice";
    }
    const std::set<std::string> declared(entry->conditions.members.begin(), entry->conditions.members.end());
    EXPECT_EQ(declared, names_used(*entry)) << "members must be the party's names the texts use";

    // emplace keeps the first event found reading a flag, and that event is the one the failure
    // message names.
    for (const auto& flag : entry->conditions.requires_flags) flags_read.emplace(flag, id);
    for (const auto& flag : entry->conditions.excludes_flags) flags_read.emplace(flag, id);
    for (const auto& choice : entry->event.choices) {
      for (const auto& prerequisite : choice.prerequisites) {
        if (prerequisite.type == "flag_set" && prerequisite.target) flags_read.emplace(*prerequisite.target, id);
      }
    }
    for (const auto& [choice_id, resolution] : entry->resolutions) {
      for (const auto& effect : all_effects(resolution)) {
        if (effect.operation != EffectType::QUEUE_FOLLOWUP) continue;
        ASSERT_TRUE(effect.target && effect.target->is_string()) << choice_id;
        EXPECT_TRUE(deck_ids.contains(effect.target->get<std::string>()))
            << choice_id << " queues " << effect.target->dump() << ", no deck event";
      }
    }
  }
  for (const auto& landmark : content().trail.route->landmarks()) {
    // A landmark that a flag can skip reads that flag too.
    if (landmark.skipped_by) flags_read.emplace(*landmark.skipped_by, "landmark " + landmark.id);
  }
  for (const auto& [flag, where] : flags_read) {
    EXPECT_TRUE(flags_set.contains(flag)) << where << " reads the flag " << flag << ", which no choice sets";
  }
}

// A plot, as the player meets it, is the set of moves an event offers. Each choice is
// reduced to its move: what locks it, which check it rolls, which kinds of thing it can
// gain and which it can lose. Two events tell the same plot when at least two moves are
// shared and they make at least half of the larger event's moves, and their choices are
// worded alike: at least two of the longer words (four letters or more, outside the
// parentheses that name a lock) shared, and those a fifth of the shorter list. No plot
// may come more than three times. The forts' stores are one plot by design (a shop) and
// are left out.
std::string move_of(const wayfarrow::events::Choice& choice, const EventResolution& resolution) {
  std::set<std::string> locks;
  for (const auto& p : choice.prerequisites) locks.insert(p.type == "flag_set" ? "flag" : p.target.value_or(p.type));
  std::string check = "-";
  if (resolution.outcome.success_required) check = resolution.outcome.success_required->skill.value_or("roll");
  std::set<std::string> gains;
  std::set<std::string> losses;
  for (const auto& e : all_effects(resolution)) {
    std::string kind;
    switch (e.operation) {
      case EffectType::MODIFY_RESOURCE: kind = e.target && e.target->is_string() ? e.target->get<std::string>() : ""; break;
      case EffectType::ADD_ITEM:
      case EffectType::REMOVE_ITEM: kind = "item"; break;
      case EffectType::REPAIR_WAGON:
      case EffectType::DAMAGE_WAGON: kind = "wagon"; break;
      case EffectType::MODIFY_PARTY_HEALTH:
      case EffectType::MODIFY_RANDOM_HEALTH: kind = "health"; break;
      // Effects of other kinds, such as flags or journal lines, play no part in the move.
      default: continue;
    }
    const int sign = sign_of(e);
    if (sign > 0) gains.insert(kind);
    if (sign < 0) losses.insert(kind);
  }
  std::string move;
  for (const auto& l : locks) move += l + ",";
  move += "|" + check + "|";
  for (const auto& g : gains) move += g + ",";
  move += "|";
  for (const auto& l : losses) move += l + ",";
  return move;
}

// Words are lowercased runs of letters and apostrophes; digits and other marks end a word. Text
// inside parentheses is skipped at any depth, and a stray ")" cannot push the depth below 0. Words
// under four letters or in `common` are dropped.
std::set<std::string> choice_words(const wayfarrow::events::DeckEvent& entry) {
  static const std::set<std::string> common = {"the", "and", "your", "with", "from", "them", "that", "this", "their",
                                               "into", "over", "for", "you", "his", "her", "its", "are", "was", "will",
                                               "have", "what", "when", "then", "than", "they", "there", "been", "more",
                                               "only", "some", "just", "back", "down", "take", "make", "keep", "give",
                                               "let", "all", "one", "out", "off", "upon", "each", "other"};
  std::set<std::string> words;
  for (const auto& choice : entry.event.choices) {
    std::string word;
    int depth = 0;
    for (const char c : choice.text + " ") {
      if (c == '(') ++depth;
      if (c == ')') depth = std::max(0, depth - 1);
      if (depth == 0 && (std::isalpha(static_cast<unsigned char>(c)) || c == '\'')) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else {
        if (word.size() >= 4 && !common.count(word)) words.insert(word);
        word.clear();
      }
    }
  }
  return words;
}

// Counts the members of `a` that also appear in `b`.
std::size_t shared(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::size_t n = 0;
  for (const auto& x : a) n += b.count(x);
  return n;
}

TEST(TrailContent, NoPlotIsToldMoreThanThreeTimes) {
  std::set<std::string> forts;
  for (const auto& landmark : content().trail.route->landmarks()) {
    if (landmark.kind == "fort" && landmark.event) forts.insert(landmark.event->event.event_id);
  }
  struct Plot {
    std::string id;
    std::set<std::string> moves;
    std::set<std::string> words;
  };
  std::vector<Plot> plots;
  for (const DeckEvent* entry : content().events) {
    // Events of forts' stores are excluded here.
    if (forts.count(entry->event.event_id)) continue;
    Plot plot{entry->event.event_id, {}, choice_words(*entry)};
    for (const auto& choice : entry->event.choices) plot.moves.insert(move_of(choice, *entry->resolution(choice.id)));
    plots.push_back(std::move(plot));
  }
  // Moves of 3 and 4 sharing 2 pass, since 2 * 2 >= 4. Word lists of 10 and 20 sharing 2 pass,
  // since 2 * 5 >= 10. Both conditions must hold.
  const auto same_plot = [](const Plot& a, const Plot& b) {
    const std::size_t moves = shared(a.moves, b.moves);
    const std::size_t words = shared(a.words, b.words);
    return moves >= 2 && moves * 2 >= std::max(a.moves.size(), b.moves.size()) && words >= 2 &&
           words * 5 >= std::min(a.words.size(), b.words.size());
  };
  // The count starts at 1 for the plot itself, so at most two other events may tell it.
  for (const auto& plot : plots) {
    std::string alike;
    std::size_t count = 1;
    for (const auto& other : plots) {
      if (&other == &plot || !same_plot(plot, other)) continue;
      ++count;
      alike += " " + other.id;
    }
    EXPECT_LE(count, 3u) << plot.id << " tells the plot of" << alike;
  }
}

TEST(TrailContent, AmmunitionIsSpentOnlyUnderItsLockAndNoLockNamesAMember) {
  for (const DeckEvent* entry : content().events) {
    SCOPED_TRACE(entry->event.event_id);
    for (const auto& choice : entry->event.choices) {
      SCOPED_TRACE(choice.id);
      const auto resolution = entry->resolution(choice.id);
      ASSERT_TRUE(resolution.has_value());
      const auto spent_in = [](const std::vector<Effect>& list) {
        long long spent = 0;
        for (const auto& e : list) {
          if (e.operation == EffectType::MODIFY_RESOURCE && e.target && *e.target == "ammo" && number(e.value) < 0) spent -= number(e.value);
        }
        return spent;
      };
      // Plain spending always happens; of success and failure, only the costlier one counts. With
      // 0 plain, 10 on success and 20 on failure, the spend is 20.
      const long long spent = spent_in(resolution->outcome.effects) +
                              std::max(spent_in(resolution->outcome.success_effects), spent_in(resolution->outcome.failure_effects));
      long long lock = 0;
      for (const auto& p : choice.prerequisites) {
        // A choice with no ammunition lock must spend no rounds, since the lock then reads 0.
        if (p.type == "min_resource" && p.target == "ammo") lock = p.value ? static_cast<long long>(p.value->as_real()) : 0;
      }
      EXPECT_EQ(lock, spent) << "rounds spent must equal the ammunition lock";
      if (!choice.prerequisites.empty()) {
        // Any prerequisite at all makes a choice locked, and then its text may not contain any of
        // these four names, even inside another word.
        for (const char* name : {"Sarah", "John", "Mary", "Tom"}) {
          EXPECT_EQ(choice.text.find(name), std::string::npos) << "a locked choice names " << name;
        }
      }
    }
  }
}

}  // namespace
