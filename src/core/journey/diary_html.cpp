/*
 * Writes the journey's diary as one HTML page: an inline style, the route map as inline SVG, a
 * section per day and a score table. Every map position comes from at_mile, which interpolates a
 * fixed course of waypoints by mile and projects longitude and latitude to map pixels. Journey
 * miles are first scaled onto that 2,000-mile course by course_mile. Text from the diary, the
 * route and the score passes through escape_html on its way into the page.
 */
#include "core/journey/diary_html.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/trail/trail_segments.hpp"

namespace wayfarrow::journey {

namespace {

// The trail's course as (mile, west longitude, latitude) on a 2,000-mile journey: the
// river valleys of the plains, the pass over the mountains, the Snake and the Columbia.
struct Waypoint {
  double mile;
  double longitude;
  double latitude;
};
// Miles must rise from 0 to 2000 for at_mile's search and must match its clamp. Longitudes are
// negative, west of Greenwich.
constexpr std::array<Waypoint, 13> COURSE{{
    {0, -94.4, 39.1},
    {120, -95.7, 39.1},
    {290, -98.9, 40.6},
    {520, -103.0, 41.7},
    {590, -104.5, 42.2},
    {770, -107.1, 42.5},
    {870, -108.9, 42.4},
    {1000, -110.4, 41.3},
    {1180, -112.4, 43.0},
    {1450, -116.9, 43.8},
    {1640, -118.3, 45.5},
    {1850, -121.2, 45.6},
    {2000, -122.6, 45.36},
}};

constexpr int MAP_WIDTH = 900;
constexpr int MAP_HEIGHT = 330;
// Map pixels per degree, on both axes.
constexpr double SCALE = 29.0;

struct MapPoint {
  double x;
  double y;
};

// Mile 205 falls between waypoints at 120 and 290, so t is 0.5, longitude -97.3 and latitude
// 39.85. That gives x = 26.7 × 29 + 10 = 784.3 and y = 7.65 × 29 + 20 = 241.85. The search starts
// at 1, so a waypoint a always exists. Mile 0 uses the first pair with t at 0.
MapPoint at_mile(double mile) {
  mile = std::clamp(mile, 0.0, 2000.0);
  std::size_t i = 1;
  while (i + 1 < COURSE.size() && COURSE[i].mile < mile) ++i;
  const Waypoint& a = COURSE[i - 1];
  const Waypoint& b = COURSE[i];
  // t stays 0 if two waypoints ever share a mile, so the division is never by zero.
  const double t = b.mile > a.mile ? (mile - a.mile) / (b.mile - a.mile) : 0.0;
  const double longitude = a.longitude + t * (b.longitude - a.longitude);
  const double latitude = a.latitude + t * (b.latitude - a.latitude);
  // West on the left, north up.
  return {(longitude + 124.0) * SCALE + 10.0, (47.5 - latitude) * SCALE + 20.0};
}

// A journey's mile on the 2,000-mile course.
double course_mile(std::int64_t miles, std::int64_t target) {
  // A target of 1800 with 900 miles gives course mile 1000. A non-positive target puts every point
  // at the start.
  if (target <= 0) return 0;
  return 2000.0 * static_cast<double>(std::clamp<std::int64_t>(miles, 0, target)) / static_cast<double>(target);
}

// Every SVG coordinate is written with one decimal place.
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// One colour per entry of TRAIL_SEGMENTS, by position. route_svg indexes this array by segment, so
// it needs at least as many colours as there are segments.
constexpr std::array<const char*, 7> STRETCH_COLOURS{"#c9a227", "#2e86c1", "#b9770e", "#7f8c8d",
                                                     "#229954", "#1e8449", "#117a65"};

// Only the text is escaped. The class name is always one of this file's literals.
std::string li(std::string_view css_class, std::string_view text) {
  return "<li class=\"" + std::string(css_class) + "\">" + escape_html(text) + "</li>\n";
}

}  // namespace

// Besides the five markup characters, DEL and the control bytes other than newline and tab become
// spaces. Bytes of 0x80 and above pass unchanged, so UTF-8 text survives. The reserve leaves room
// for a few entities.
std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f ? ' ' : c;
      }
    }
  }
  return out;
}

// Layers go in this order, each drawn over the ones before: the stretches, the landmarks, the
// daily camps and crosses, the last camp's ring, then the key.
std::string route_svg(const JourneyDiary& diary, const trail::Route& route, std::int64_t target_miles) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(MAP_WIDTH) + " " +
                    std::to_string(MAP_HEIGHT) + "\" width=\"" + std::to_string(MAP_WIDTH) + "\" height=\"" +
                    std::to_string(MAP_HEIGHT) +
                    "\" role=\"img\" aria-label=\"The route from Independence to Oregon City\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#e8d8b0\" stroke=\"#5c4033\" stroke-width=\"3\"/>\n";
  // The stretches, each in its colour, the path a few miles at a time.
  for (std::size_t s = 0; s < ui::TRAIL_SEGMENTS.size(); ++s) {
    const auto& segment = ui::TRAIL_SEGMENTS[s];
    svg += "<polyline fill=\"none\" stroke-width=\"6\" stroke-linecap=\"round\" stroke=\"" +
           std::string(STRETCH_COLOURS[s]) + "\" points=\"";
    // Steps 10 miles at a time, with the last step clamped to the end so each line meets the next
    // stretch: a stretch from 0 to 25 gives points at 0, 10, 20 and 25. Segment miles go to
    // at_mile as course miles, unscaled.
    for (auto mile = static_cast<double>(segment.start_miles);; mile += 10) {
      mile = std::min(mile, static_cast<double>(segment.end_miles));
      const MapPoint p = at_mile(mile);
      svg += number(p.x) + "," + number(p.y) + " ";
      if (mile >= static_cast<double>(segment.end_miles)) break;
    }
    svg += "\"><title>" + escape_html(segment.name) + "</title></polyline>\n";
  }
  // The landmarks, labelled above and below in turn.
  bool above = true;
  for (const trail::Landmark& landmark : route.landmarks()) {
    // With no positive target, landmarks are scaled against 2000, which leaves their miles as they
    // are. The camps, scaled by the target itself, then all fall at mile 0.
    const MapPoint p = at_mile(course_mile(landmark.mile, target_miles > 0 ? target_miles : 2000));
    svg += "<rect x=\"" + number(p.x - 4) + "\" y=\"" + number(p.y - 4) +
           "\" width=\"8\" height=\"8\" fill=\"#5c4033\" stroke=\"#f0ead6\"/>\n";
    svg += "<text x=\"" + number(p.x) + "\" y=\"" + number(above ? p.y - 9 : p.y + 17) +
           "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#3b2a1a\">" + escape_html(landmark.name) + "</text>\n";
    // Labels alternate between 9 pixels above the marker and 17 below it.
    above = !above;
  }
  // Where the wagon stood each evening, and a cross where someone died.
  std::string last;
  for (const DiaryDay& day : diary.days()) {
    const MapPoint p = at_mile(course_mile(day.total_miles, target_miles));
    svg += "<circle cx=\"" + number(p.x) + "\" cy=\"" + number(p.y) + "\" r=\"2.5\" fill=\"#8b4513\"><title>Day " +
           std::to_string(day.day) + "</title></circle>\n";
    if (!day.deaths.empty()) {
      svg += "<path d=\"M" + number(p.x) + " " + number(p.y - 16) + " v14 M" + number(p.x - 5) + " " +
             number(p.y - 12) + " h10\" stroke=\"#1b1b1b\" stroke-width=\"2.5\"/>\n";
    }
    last = "<circle cx=\"" + number(p.x) + "\" cy=\"" + number(p.y) +
           "\" r=\"7\" fill=\"#f0ead6\" stroke=\"#8b4513\" stroke-width=\"3\"><title>The wagon's last camp</title></circle>\n";
  }
  // Only the last day's ring survives the loop. It goes in after every dot, so it is drawn on top
  // of them. An empty diary draws no ring.
  svg += last;
  // A key: the dot, the square, the cross.
  const int y = MAP_HEIGHT - 22;
  // The key sits 22 pixels above the bottom edge, its three entries at x 20, 176 and 262.
  svg += "<circle cx=\"20\" cy=\"" + std::to_string(y) + "\" r=\"3\" fill=\"#8b4513\"/><text x=\"28\" y=\"" +
         std::to_string(y + 4) + "\" font-size=\"11\">the wagon each evening</text>\n";
  svg += "<rect x=\"176\" y=\"" + std::to_string(y - 4) + "\" width=\"8\" height=\"8\" fill=\"#5c4033\"/><text x=\"190\" y=\"" +
         std::to_string(y + 4) + "\" font-size=\"11\">landmark</text>\n";
  svg += "<path d=\"M262 " + std::to_string(y - 7) + " v14 M257 " + std::to_string(y - 3) +
         " h10\" stroke=\"#1b1b1b\" stroke-width=\"2.5\"/><text x=\"272\" y=\"" + std::to_string(y + 4) +
         "\" font-size=\"11\">a death in the party</text>\n";
  svg += "</svg>\n";
  return svg;
}

// The end state supplies the closing date, the victory wording, the day and mile totals, and the
// target that scales the map. The diary supplies the departure and the days. Each piece of text is
// escaped before it is written.
std::string diary_html(const JourneyDiary& diary, const state::GameState& end, const JourneyScore& score,
                       const trail::Route& route) {
  const std::string start = state::format_date(diary.departure());
  const std::string finish = state::format_date(end.date());
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  // This policy loads nothing from outside and runs no script. It allows only the inline style
  // block.
  html += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n";
  html += "<title>" + escape_html("Wayfarrow diary, " + start + " to " + finish) + "</title>\n";
  html += "<style>\n"
          "body{font-family:Georgia,serif;background:#f4ecd8;color:#2b1d12;max-width:960px;margin:2em auto;"
          "padding:0 1em;line-height:1.45}\n"
          "h1,h2{color:#5c4033}h3{margin:1.2em 0 .2em;color:#5c4033;border-bottom:1px solid #c8b48a}\n"
          ".meta{color:#6b5a45;margin:.1em 0}.event{margin:.4em 0 .4em 1em}.event b{color:#5c4033}\n"
          "ul{margin:.3em 0}li.death{font-weight:bold}li.grave:before{content:'\\271D  '}\n"
          "table{border-collapse:collapse}td{padding:.15em .8em;border-bottom:1px solid #d8c8a0}"
          "td.points{text-align:right}tr.total td{font-weight:bold;border-top:2px solid #5c4033}\n"
          "</style>\n</head>\n<body>\n";
  html += "<h1>The diary of a journey west</h1>\n";
  html += "<p>" + escape_html("Left Independence, Missouri, on " + start + ". " +
                              (end.victory ? "Reached Oregon City on " + finish + ", after "
                                           : "The journey ended on the trail on " + finish + ", after ") +
                              std::to_string(end.day) + " days and " + std::to_string(end.miles_traveled) +
                              " miles.") +
          "</p>\n";
  html += "<h2>The route</h2>\n<figure>\n" + route_svg(diary, route, end.target_miles) + "</figure>\n";
  html += "<h2>Day by day</h2>\n";
  for (const DiaryDay& day : diary.days()) {
    html += "<section>\n<h3>" + escape_html("Day " + std::to_string(day.day) + " \u00B7 " + state::format_date(day.date)) +
            "</h3>\n";
    std::string meta = "Weather: " + day.weather + ". ";
    // The first day with no miles is told as the departure. Rest and hunt days give only the
    // running total.
    if (day.day == 1 && day.total_miles == 0) {
      meta += "The wagon leaves Independence.";
    } else if (day.kind == DayKind::REST) {
      meta += "Rested in camp; " + std::to_string(day.total_miles) + " miles in all.";
    } else if (day.kind == DayKind::HUNT) {
      meta += "Hunted; " + std::to_string(day.total_miles) + " miles in all.";
    } else {
      meta += std::to_string(day.miles) + " miles; " + std::to_string(day.total_miles) + " in all.";
    }
    html += "<p class=\"meta\">" + escape_html(meta) + "</p>\n";
    std::string items;
    // Items go in this order: landmarks, graves, journal, conditions, deaths. The list is written
    // only when there is at least one item.
    for (const auto& name : day.landmarks) items += li("landmark", "Reached " + name + ".");
    for (const auto& words : day.graves_passed) items += li("grave", "Passed a grave: " + words);
    for (const auto& line : day.journal) items += li("journal", line);
    for (const auto& line : day.conditions) items += li("condition", line);
    for (const auto& words : day.deaths) items += li("death", words);
    if (!items.empty()) html += "<ul>\n" + items + "</ul>\n";
    for (const DiaryEvent& event : day.events) {
      html += "<div class=\"event\"><p><b>" + escape_html(event.title) + "</b></p>\n<p>" +
              escape_html(event.narrative) + "</p>\n";
      // The choice and outcome lines appear only when they are not empty.
      if (!event.choice.empty()) html += "<p><i>We chose: " + escape_html(event.choice) + "</i></p>\n";
      if (!event.outcome.empty()) html += "<p>" + escape_html(event.outcome) + "</p>\n";
      html += "</div>\n";
    }
    html += "</section>\n";
  }
  html += "<h2>Score</h2>\n<table>\n";
  // One row per score part. The total row uses score.total as given and does not sum the parts
  // here.
  for (const ScorePart& part : score.parts) {
    html += "<tr><td>" + escape_html(part.label) + "</td><td class=\"points\">" + format_points(part.points) +
            "</td></tr>\n";
  }
  html += "<tr class=\"total\"><td>Total</td><td class=\"points\">" + format_points(score.total) + "</td></tr>\n";
  html += "</table>\n</body>\n</html>\n";
  return html;
}

}  // namespace wayfarrow::journey
