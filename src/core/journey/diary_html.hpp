#pragma once
// The diary of a journey as one self-contained HTML page: no scripts, no outside links
// or pictures (a content security policy forbids them too), every text escaped, the
// route drawn inline as SVG. It holds, day by day, the date, weather and miles, the
// landmarks, each event's title, narrative, choice and outcome, the journal's lines,
// conditions, deaths and graves passed; then the score with its parts. Pure.

#include <string>
#include <string_view>

#include "core/journey/journey_diary.hpp"
#include "core/journey/score.hpp"
#include "core/state/game_state.hpp"
#include "core/trail/landmarks.hpp"

namespace wayfarrow::journey {

// `text` safe inside HTML text and attribute values: & < > " ' as entities, control
// characters but line feeds and tabs as spaces.
std::string escape_html(std::string_view text);

// The route's picture: the trail across the map from Independence to Oregon City, its
// seven stretches in their colours, the landmarks as labelled squares, the wagon's
// position at the end of every day as a dot, the deaths as crosses, the last position
// as the wagon's marker.
std::string route_svg(const JourneyDiary& diary, const trail::Route& route, std::int64_t target_miles);

std::string diary_html(const JourneyDiary& diary, const state::GameState& end, const JourneyScore& score,
                       const trail::Route& route);

}  // namespace wayfarrow::journey
