#pragma once
// The pictures of the match report page, drawn off screen and encoded as GIF.
#include <string>

#include "model/session.h"
#include "numbers/dashboard_html.h"

namespace vexto {

// The marker picture of every event (roster markers) and the heatmaps of the correct and of
// the wrong events, at the analysis view's size for `width`. False with the reason when a
// picture cannot be encoded.
bool renderDashboardPictures(const Session& s, int width, DashboardPictures& out, std::string& error);

}  // namespace vexto
