#pragma once
// Writing a report to a file: the menu commands (with their save dialog and viewer) and the
// plain file writer used by vexto-cli.
#include <string>

#include "model/ports.h"
#include "model/session.h"
#include "numbers/report_options.h"

namespace vexto {

// Writes the text (html false) or HTML report of the session to path, replacing the file
// safely. Writes whatever the event count; the commands below refuse an empty session.
// On failure `error` holds the reason (UTF-8) and false is returned.
bool writeReportFile(const Session& s, const std::string& path, bool html,
                     const ReportOptions& options, std::string& error);

// The report commands: nothing at all without events; otherwise the save dialog, the file,
// and the viewer when asked for. A file that cannot be written is reported and not shown.
// True when a report was written.
bool writeTextReport(Session& s, Ports& ports, const ReportOptions& options);
bool writeHtmlReport(Session& s, Ports& ports, const ReportOptions& options);

}  // namespace vexto
