#pragma once
// The text report: CP1252 bytes with CR LF line ends, columns padded with blanks.
#include <string>

#include "model/session.h"
#include "numbers/report_file.h"
#include "numbers/report_options.h"
#include "numbers/report_tables.h"

namespace vexto {

// The whole file, byte for byte.
std::string formatTextReport(const Session& s, const ReportOptions& options);

// The report's tables (team, per player, per action) as the options ask, for counts gathered
// elsewhere; and a heading underlined as the report's are.
void appendTextReportTables(std::string& out, const ReportTables& t, const ReportOptions& options);
void appendTextHeading(std::string& out, const std::string& text);

}  // namespace vexto
