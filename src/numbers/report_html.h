#pragma once
// The HTML report: CP1252 bytes with CR LF line ends. Player and action names are escaped.
#include <string>

#include "model/session.h"
#include "numbers/report_file.h"
#include "numbers/report_options.h"

namespace vexto {

// The whole file, byte for byte.
std::string formatHtmlReport(const Session& s, const ReportOptions& options);

// Names as HTML text: &, <, > and " become entities; every other byte stays as it is.
std::string escapeHtml(const std::string& text);

}  // namespace vexto
