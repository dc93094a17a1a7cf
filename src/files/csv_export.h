#pragma once
// The CSV export: one row per event in list order, for spreadsheets and statistics tools.
// UTF-8 with a header row and CR LF line ends; a field holding the separator, a quote or a
// line break is quoted, its quotes doubled. With ';' as the separator, decimals take a comma.
#include <string>
#include <string_view>

namespace vexto {

struct Session;
struct Ports;

// The header row's names, in column order.
inline constexpr const char* kCsvColumns[] = {
    "indice", "esporte", "periodo", "relogio", "segundos", "camisa", "jogador", "codigo",
    "fundamento", "resultado", "x", "y", "x_m", "y_m", "conducao"};

// One CSV field: quoted, its quotes doubled, only when it holds the separator, a quote or a
// line break.
std::string csvField(std::string_view utf8, char sep);

// The separators offered: comma, semicolon (with decimal commas) and tab.
bool isCsvSeparator(char sep);

std::string formatCsvExport(const Session& s, char sep = ',');
bool writeCsvExport(const Session& s, const std::string& path, char sep, std::string& error);
// "Exportar como CS&V...": the save dialog, then the file. Returns whether the file was
// written; a failure is shown. The session file name and `modified` are never touched.
bool exportCsv(Session& s, Ports& ports, char sep = ',');

}  // namespace vexto
