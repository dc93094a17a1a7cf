#pragma once
// The HTML report: CP1252 bytes with CR LF line ends. Player and action names are escaped.
#include <string>

#include "model/session.h"
#include "numbers/report_file.h"
#include "numbers/report_options.h"
#include "numbers/report_tables.h"

namespace vexto {

// The whole file, byte for byte.
std::string formatHtmlReport(const Session& s, const ReportOptions& options);

// The report's contents and tables (the part inside the body after its title) as the options
// ask, for counts gathered elsewhere.
void appendHtmlReportTables(std::string& out, const ReportTables& t, const ReportOptions& options);

// Names as HTML text: &, <, > and " become entities; every other byte stays as it is.
std::string escapeHtml(const std::string& text);

}  // namespace vexto
