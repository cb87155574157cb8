// The diary: what a day's entry holds, every text escaped (a generated title holding
// <script> and & stays text), no script or outside link, the route's picture, and the
// file that never overwrites another in the documents folder.

#include "core/journey/diary_html.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/journey/diary_file.hpp"
#include "support/file_contents.hpp"
#include "support/temp_dir.hpp"

namespace wayfarrow::journey {
namespace {

using wayfarrow::testing::file_contents;

// Substring search; the page checks below look for fragments, not the whole document.
bool has(const std::string& html, const std::string& part) { return html.find(part) != std::string::npos; }

// Fixture: a diary with a departure day and one rainy travel day. That day carries a journal line,
// a fevered member, a landmark, a grave, an event whose texts hold markup, ampersands and quotes,
// and a death. A two-fort route and a one-line score round it out.
class DiaryTest : public ::testing::Test {
 protected:
  DiaryTest() {
    route_ = trail::Route({trail::Landmark{"kearny", "Fort Kearny", 300, "fort", "", "", std::nullopt, std::nullopt},
                           trail::Landmark{"laramie", "Fort Laramie", 600, "fort", "", "", std::nullopt, std::nullopt}});
    // start is called before any day advances, so the departure day is recorded first, as Day 1.
    diary_.start(s_);
    // Taking the miles before the day lets note_day report that day's share: 15 for the day and 15
    // in all.
    const std::int64_t before = s_.miles_traveled;
    s_.advance_day(15);
    s_.weather = state::WeatherType::RAIN;
    s_.run_history_summary.push_back("Crossed the Big Blue & lost a wheel");
    // The expected page names this party slot Mary, so slot 2's default name shows beside the
    // condition.
    s_.party[2].status_conditions = {"fever"};
    diary_.note_day(s_, before, DayKind::TRAVEL);
    diary_.note_landmark(s_, "Fort Kearny");
    diary_.note_grave_passed(s_, "John, died of cholera, June 9. Rest easy.");
    // The title, text, choice and outcome each carry characters that must come out escaped: tags,
    // an apostrophe, double quotes and ampersands.
    diary_.note_event(s_, DiaryEvent{"<script>alert('x')</script> & Sons", "A trader <b>waves</b>.",
                                     "Trade \"fairly\"", "You gain 5 lb & a smile."});
    diary_.note_death(s_, "Tom died of cholera.");
    score_ = JourneyScore{{{"Miles made", 15}}, 15};
  }

  state::GameState s_;
  JourneyDiary diary_;
  trail::Route route_;
  JourneyScore score_;
};

TEST_F(DiaryTest, ADayHoldsItsDateWeatherMilesLandmarksEventsJournalConditionsDeathsAndGraves) {
  const std::string html = diary_html(diary_, s_, score_, route_);
  // Day 2 falls on May 2 because the diary starts on May 1. The separator is a middle dot
  // (U+00B7).
  for (const char* part : {"Day 2 \u00B7 May 2, 1850", "Weather: rain.", "15 miles; 15 in all.", "Reached Fort Kearny.",
                           "Passed a grave: John, died of cholera, June 9. Rest easy.",
                           "Crossed the Big Blue &amp; lost a wheel", "Mary: fever", "Tom died of cholera.",
                           "We chose: Trade &quot;fairly&quot;", "You gain 5 lb &amp; a smile.", "Miles made",
                           "Day 1 \u00B7 May 1, 1850", "The wagon leaves Independence."}) {
    EXPECT_TRUE(has(html, part)) << part;
  }
}

TEST_F(DiaryTest, EveryTextIsEscapedAndThePageReachesNothingOutside) {
  const std::string html = diary_html(diary_, s_, score_, route_);
  // Apostrophes become &#39; and double quotes &quot;, alongside the usual &lt;, &gt; and &amp;.
  EXPECT_TRUE(has(html, "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; Sons"));
  EXPECT_TRUE(has(html, "A trader &lt;b&gt;waves&lt;/b&gt;."));
  EXPECT_FALSE(has(html, "<script")) << "no script, the title's neither";
  EXPECT_FALSE(has(html, "<b>waves"));
  // No link, picture or style from elsewhere; the policy forbids them too.
  for (const char* outside : {"http://", "https://", "src=", "href=", "@import", "url("}) {
    const std::string without_svg_namespace = [&] {
      std::string copy = html;
      const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
      for (auto at = copy.find(ns); at != std::string::npos; at = copy.find(ns)) copy.erase(at, ns.size());
      return copy;
    }();
    EXPECT_FALSE(has(without_svg_namespace, outside)) << outside;
  }
  // The page carries a Content-Security-Policy with default-src 'none', which blocks outside loads
  // even if one slipped into the markup.
  EXPECT_TRUE(has(html, "Content-Security-Policy\" content=\"default-src 'none'"));
  // The literal is split after \x01 so that the following b is not read as part of the hex escape.
  // The control byte becomes a space while the newline is kept.
  EXPECT_EQ(escape_html("a\x01" "b\nc"), "a b\nc");
}

// The departure is chosen at the camp on day 1, after the diary has begun; a hunting
// day says so, and is no day of rest.
TEST(Diary, TakesTheDepartureChosenOnDayOneAndTellsAHuntFromARest) {
  state::GameState s;
  JourneyDiary diary;
  // The diary starts on the default date. The departure is changed afterwards, and the recorded
  // days must follow that later choice.
  diary.start(s);
  s.departure = {1850, 3, 15};
  // advance_day(0) passes a day with no miles, as a hunt or rest day would.
  s.advance_day(0);
  diary.note_day(s, 0, DayKind::HUNT);
  s.advance_day(0);
  diary.note_day(s, 0, DayKind::REST);
  EXPECT_EQ(diary.departure(), (state::CalendarDate{1850, 3, 15}));
  ASSERT_EQ(diary.days().size(), 3u);
  // Day 1 takes the departure chosen after start (March 15), not the default May 1, and Day 2
  // follows it.
  EXPECT_EQ(diary.days()[0].date, (state::CalendarDate{1850, 3, 15}));
  EXPECT_EQ(diary.days()[1].date, (state::CalendarDate{1850, 3, 16}));
  const std::string html = diary_html(diary, s, JourneyScore{}, trail::Route(std::vector<trail::Landmark>{}));
  EXPECT_TRUE(has(html, "Day 2 \u00B7 March 16, 1850"));
  // A hunt day and a rest day get different wording, though both add no miles.
  EXPECT_TRUE(has(html, "Hunted; 0 miles in all."));
  EXPECT_TRUE(has(html, "Rested in camp; 0 miles in all."));
  EXPECT_FALSE(has(html, "May 1, 1850"));
}

TEST_F(DiaryTest, TheRoutePictureShowsTheTrailTheLandmarksAndEveryEvening) {
  // The picture is built from the diary's days, the route's landmarks and the target distance.
  const std::string svg = route_svg(diary_, route_, s_.target_miles);
  EXPECT_TRUE(has(svg, "<svg"));
  EXPECT_TRUE(has(svg, ">Fort Kearny</text>"));
  EXPECT_TRUE(has(svg, ">Fort Laramie</text>"));
  EXPECT_TRUE(has(svg, "<title>Day 1</title>"));
  EXPECT_TRUE(has(svg, "<title>Day 2</title>"));
  EXPECT_TRUE(has(svg, "<title>Rocky Mountains</title>"));
  EXPECT_TRUE(has(svg, "stroke=\"#1b1b1b\"")) << "the cross of the death";
  EXPECT_TRUE(has(diary_html(diary_, s_, score_, route_), svg)) << "the page holds the picture";
}

TEST(DiaryFile, NamedByTheDatesAndNeverOverwriting) {
  const testing::TempDir folder;
  // The stem joins the start and end dates in year-month-day form.
  const std::string stem = diary_file_stem({1850, 5, 1}, {1850, 9, 2});
  EXPECT_EQ(stem, "wayfarrow-diary-1850-05-01-to-1850-09-02");
  const auto first = save_new_file(folder.path(), stem, "one");
  const auto second = save_new_file(folder.path(), stem, "two");
  const auto third = save_new_file(folder.path(), stem, "three");
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->filename(), stem + ".html");
  // Each later save with the same stem gets the next free suffix, -2, then -3, so no existing file
  // is overwritten.
  EXPECT_EQ(second->filename(), stem + "-2.html");
  EXPECT_EQ(third->filename(), stem + "-3.html");
  EXPECT_TRUE(first->is_absolute());
  EXPECT_EQ(file_contents(*first), "one");
  EXPECT_EQ(file_contents(*second), "two");
  // A folder that does not exist is not created; the save reports failure instead.
  EXPECT_FALSE(save_new_file(folder.path() / "missing", stem, "x"));
}

TEST(DiaryFile, TheDocumentsFolderOfTheDesktopElseHome) {
  const testing::TempDir home;
  const auto documents = home.path() / "Dokumente";
  std::filesystem::create_directories(documents);
  std::filesystem::create_directories(home.path() / ".config");
  std::map<std::string, std::string> env{{"HOME", home.path().string()}};
  // The reader captures env by reference, so the later edits to env are seen by each call to
  // documents_folder.
  const EnvReader reader = [&env](const char* name) -> std::optional<std::string> {
    const auto found = env.find(name);
    if (found == env.end()) return std::nullopt;
    return found->second;
  };
  // With .config present but no user-dirs.dirs file in it, the home folder is used.
  EXPECT_EQ(documents_folder(reader), home.path()) << "nothing set: home";
  std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                             << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                             << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  // The documents entry in user-dirs.dirs is read, with $HOME expanded to the home path.
  EXPECT_EQ(documents_folder(reader), documents);
  env["XDG_DOCUMENTS_DIR"] = (home.path() / "gone").string();
  // The environment variable wins only once it names a folder that exists; until then, the
  // user-dirs.dirs entry is used.
  EXPECT_EQ(documents_folder(reader), documents) << "a variable naming no folder is passed over";
  std::filesystem::create_directories(home.path() / "gone");
  EXPECT_EQ(documents_folder(reader), home.path() / "gone");
  // A relative entry is refused. An absolute one is taken as it stands, even with an empty home.
  EXPECT_EQ(documents_in_user_dirs("XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/x"), std::nullopt);
  EXPECT_EQ(documents_in_user_dirs("XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", ""), std::filesystem::path("/srv/docs"));
}

}  // namespace
}  // namespace wayfarrow::journey
