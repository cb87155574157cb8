// The route's landmarks: which a day reaches, the one ahead and its distance, the
// stretch each lies on, and the log line of arriving.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/trail/landmarks.hpp"
#include "core/trail/trail_loader.hpp"
#include "support/console_capture.hpp"
#include "support/shipped_trail.hpp"

namespace {

using wayfarrow::trail::Landmark;
using wayfarrow::trail::Route;

// Builds four landmarks at miles 100, 110, 250 and 2000, one per kind; their arrival texts cover
// the three arrival_line cases: a text that names the place, a text that does not, and no text.
Route sample_route() {
  std::vector<Landmark> landmarks(4);
  landmarks[0] = {"a", "Alpha Ford", 100, "river", "You ford at Alpha Ford.", "", std::nullopt, std::nullopt};
  // This arrival text leaves out the place's name, so arrival_line puts the name in front: "Bravo
  // Rock: A great rock."
  landmarks[1] = {"b", "Bravo Rock", 110, "landmark", "A great rock.", "", std::nullopt, std::nullopt};
  // An empty arrival text makes arrival_line fall back to "Reached Charlie Fort."
  landmarks[2] = {"c", "Charlie Fort", 250, "fort", "", "", std::nullopt, std::nullopt};
  landmarks[3] = {"d", "Delta City", 2000, "end", "Journey's end at Delta City.", "", std::nullopt, std::nullopt};
  return Route(std::move(landmarks));
}

// Reduces landmarks to their ids, in the order given, so EXPECT_EQ compares plain strings and its
// failure message is readable.
std::vector<std::string> ids(const std::vector<const Landmark*>& landmarks) {
  std::vector<std::string> result;
  for (const auto* landmark : landmarks) result.push_back(landmark->id);
  return result;
}

TEST(Landmarks, ADayReachesEveryLandmarkUpToItsEndInRouteOrder) {
  struct Case {
    std::int64_t before;
    std::int64_t after;
    std::vector<std::string> expected;
  };
  const Route route = sample_route();
  // The start mile is not counted and the end mile is: 0 to 100 reaches a, but 100 to 112 reaches
  // only b because a lies on the start mile. A day past the last landmark (1990 to 2004) still
  // reaches d.
  for (const auto& c : std::vector<Case>{{0, 99, {}},
                                         {0, 100, {"a"}},     // reaching the mile counts
                                         {100, 112, {"b"}},   // one already passed is not named again
                                         {95, 112, {"a", "b"}},
                                         {240, 255, {"c"}},
                                         {1990, 2004, {"d"}}}) {
    SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
    EXPECT_EQ(ids(route.reached_between(c.before, c.after)), c.expected);
  }
}

TEST(Landmarks, TheNextLandmarkAndItsDistance) {
  const Route route = sample_route();
  // The distance is the landmark's mile minus the miles travelled. At 100, Alpha Ford is already
  // reached, so Bravo Rock is next at 110 - 100 = 10 mi.
  EXPECT_EQ(wayfarrow::trail::next_landmark_text(route, 0), "Next: Alpha Ford, 100 mi");
  EXPECT_EQ(wayfarrow::trail::next_landmark_text(route, 100), "Next: Bravo Rock, 10 mi");
  EXPECT_EQ(wayfarrow::trail::next_landmark_text(route, 1915), "Next: Delta City, 85 mi");
  // Once nothing lies ahead, or the route is empty, there is no text at all.
  EXPECT_EQ(wayfarrow::trail::next_landmark_text(route, 2000), std::nullopt);
  EXPECT_EQ(wayfarrow::trail::next_landmark_text(Route{}, 0), std::nullopt);
}

TEST(Landmarks, ArrivalLinesAlwaysNameTheLandmark) {
  const Route route = sample_route();
  EXPECT_EQ(arrival_line(route.landmarks()[0]), "You ford at Alpha Ford.");
  EXPECT_EQ(arrival_line(route.landmarks()[1]), "Bravo Rock: A great rock.");
  EXPECT_EQ(arrival_line(route.landmarks()[2]), "Reached Charlie Fort.");
}

// Loads the real trail folder with an empty catalog; the loader's console output is captured and
// discarded.
TEST(Landmarks, ShippedRouteHasTheTrailsPlacesOnTheirStretches) {
  const wayfarrow::testing::ConsoleCapture quiet;
  const auto trail = wayfarrow::trail::load_trail(wayfarrow::testing::shipped_trail_folder(), wayfarrow::state::ItemCatalog{});
  struct Case {
    const char* name;
    const char* stretch;
  };
  const auto& landmarks = trail.route->landmarks();
  for (const auto& c : std::vector<Case>{{"Fort Kearny", "Kansas River"},
                                         {"Chimney Rock", "Western Plains"},
                                         {"Fort Laramie", "Western Plains"},
                                         {"South Pass", "Rocky Mountains"},
                                         {"Fort Hall", "Rocky Mountains"},
                                         {"Fort Boise", "Idaho Valley"},
                                         {"Oregon City", "Oregon Country"}}) {
    SCOPED_TRACE(c.name);
    // Landmarks are looked up by display name, not by id.
    const auto found = std::find_if(landmarks.begin(), landmarks.end(), [&](const Landmark& l) { return l.name == c.name; });
    ASSERT_NE(found, landmarks.end());
    EXPECT_EQ(found->stretch(), c.stretch);
  }
  // Miles rise strictly along the route, so no two landmarks share a mile.
  for (std::size_t i = 1; i < landmarks.size(); ++i) EXPECT_LT(landmarks[i - 1].mile, landmarks[i].mile);
  const auto with_events = std::count_if(landmarks.begin(), landmarks.end(), [](const Landmark& l) { return l.event.has_value(); });
  // At least eight landmarks carry an event of their own.
  EXPECT_GE(with_events, 8);
}

}  // namespace
