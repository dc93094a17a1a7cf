#pragma once
// Season totals as files: the text and HTML reports' layout and percentages (CP1252, CR LF)
// with the list of sessions used, or a CSV table (UTF-8) with a column per session.
#include <string>

#include "numbers/season_reading.h"

namespace vexto {

std::string formatSeasonText(const Season& season);
std::string formatSeasonHtml(const Season& season);
// Rows of the team ("equipe") per action, then of each player ("jogador") per action; after
// the season's counts and shares, the executions in each session. A session that could not
// be read keeps its column, empty, and its header says why.
std::string formatSeasonCsv(const Season& season);

}  // namespace vexto
