#pragma once
// The text report: CP1252 bytes with CR LF line ends, columns padded with blanks.
#include <string>

#include "model/session.h"
#include "numbers/report_file.h"
#include "numbers/report_options.h"

namespace vexto {

// The whole file, byte for byte.
std::string formatTextReport(const Session& s, const ReportOptions& options);

}  // namespace vexto
