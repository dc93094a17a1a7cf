/*
 * Wraps the analysis marks' edits as Change objects committed with the program state, so each can
 * be undone like any other change.
 */
#include "analysis/analysis_marks.h"

#include "model/change.h"
#include "model/program_state.h"
#include "model/session.h"

namespace vexto {

std::size_t addAnalysisMarks(Session& s, ProgramState& program, Ports& ports, bool traceCarries) {
    MarkedEventList added;
    // The new marks are gathered into a separate list first; with none found, nothing is
    // committed.
    const std::size_t n = addAnalysis(added, program.analysis, s.events, s.roster, traceCarries);
    if (n == 0) return 0;
    Change c;
    c.description = "inclusão de análise";
    c.marksModified = false;  // marks are not kept in the session file
    // The new marks go after the existing ones, at index marks.size().
    c.steps.push_back(InsertMarks{static_cast<std::uint32_t>(program.marks.size()), std::move(added)});
    commitChange(s, ports, std::move(c), &program);
    return n;
}

bool deleteAllMarks(Session& s, ProgramState& program, Ports& ports) {
    if (program.marks.empty()) return false;
    Change c;
    c.description = "exclusão de todos os marcadores";
    c.marksModified = false;
    // One erase step from index 0 with the current marks, so that undo can put them back.
    c.steps.push_back(EraseMarks{0, program.marks});
    commitChange(s, ports, std::move(c), &program);
    return true;
}

}  // namespace vexto
