/*
 * Implements the report command. It reads trailing flags that turn report sections off, loads the
 * session, refuses one with no events, and writes an HTML or a text report depending on the output
 * name's extension.
 */
#include <iostream>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"

namespace vexto::cli {

namespace {

// .html or .htm, in any case (.HTM, .Html): the desktop's viewers think the same.
bool isHtmlName(const std::string& path) {
    // The last '.' and the last '/' are searched for together, so a dot inside a folder name, as
    // in "out.d/report", is found as '/' and the name counts as having no extension.
    const auto dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == "html" || extension == "htm";
}

}  // namespace

int runReport(const Args& args) {
    const char* use = "report: use vexto-cli report SESSION.vxs OUT.txt|OUT.html [--no-team] [--no-players] [--no-actions]";
    if (args.size() < 2) return usageError(use);
    ReportOptions options;
    options.showAfterwards = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--no-team") options.includeTeam = false;
        else if (args[i] == "--no-players") options.includePerPlayer = false;
        else if (args[i] == "--no-actions") options.includePerAction = false;
        else return usageError("report: opção desconhecida: " + args[i]);
    }
    Session s;
    if (!loadSessionForCommand(args[0], s)) return 1;
    if (s.events.empty()) return inputError(args[0], "a sessão não tem eventos; nenhum relatório foi gerado");
    const std::string& out = args[1];
    const bool html = isHtmlName(out);
    return writeOutput(out, html ? formatHtmlReport(s, options) : formatTextReport(s, options), args[0]) ? 0 : 1;
}

}  // namespace vexto::cli
