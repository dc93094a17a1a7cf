#pragma once
// The options of the commands that draw an analysis of a session (analysis, heatmap): the
// picture width and the filters of the analysis settings.
#include <string>
#include <vector>

#include "analysis/analysis_def.h"
#include "cli/commands.h"

namespace vexto::cli {

struct AnalysisArgs {
    std::vector<std::string> files;  // SESSION.vxs and OUT.gif
    long long width = 605;
    AnalysisDef def;                 // roster markers unless --marker says otherwise
    bool carries = false;
};

// Parses the words after `command`; --marker and --carries only when `withMarkers`. Returns
// 0, or the exit status of a usage error already printed.
int parseAnalysisArgs(const Args& args, const std::string& command, bool withMarkers, AnalysisArgs& out);

}  // namespace vexto::cli
