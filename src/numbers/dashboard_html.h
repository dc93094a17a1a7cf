#pragma once
// The one-page match report: a self-contained HTML file (UTF-8, no script, no outside files)
// with the team table, bar charts of correct and wrong executions per action and per player
// drawn as inline SVG, the pictures embedded as data: URIs, and the session comments. It
// scales down to a phone's width.
#include <string>

#include "model/session.h"

namespace vexto {

// GIF files of the pictures the page shows, already encoded.
struct DashboardPictures {
    std::string markers;       // every event with its roster marker
    std::string heatCorrect;   // heatmap of the correct events
    std::string heatWrong;     // heatmap of the wrong events
    int width = 0, height = 0; // their size in pixels
};

std::string formatDashboard(const Session& s, const DashboardPictures& pictures);

// Standard base64 with padding.
std::string base64(const std::string& bytes);

}  // namespace vexto
