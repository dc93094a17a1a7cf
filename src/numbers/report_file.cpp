/*
 * Turns a session into report bytes and writes them through the atomic file writer. The two menu
 * commands share one path: ask for a target, refuse the session file itself, show a failure in a
 * message box, and optionally open the result.
 */
#include "numbers/report_file.h"

#include "files/atomic_file.h"
#include "files/same_file.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"

namespace vexto {

bool writeReportFile(const Session& s, const std::string& path, bool html,
                     const ReportOptions& options, std::string& error) {
    const std::string bytes = html ? formatHtmlReport(s, options) : formatTextReport(s, options);
    return writeFileAtomically(path, bytes, error);
}

namespace {

bool runReportCommand(Session& s, Ports& ports, const ReportOptions& options, bool html) {
    if (s.events.size() == 0) return false;
    FileDialogRequest request;
    request.title = "Salvar Relatório Como";
    request.filterLabel = html ? "HTML Files (*.html)" : "Text Files (*.txt)";
    request.filterPattern = html ? "*.html" : "*.txt";
    request.defaultExtension = html ? "html" : "txt";
    request.overwritePrompt = true;
    const auto path = ports.prompter.chooseSaveFile(request);
    // A cancelled dialog gives no path, and the command ends with nothing written.
    if (!path) return false;
    // A path naming the session file itself stops the command here.
    if (refuseSessionFileAsOutput(s, ports, *path, "Impossível Salvar")) return false;

    std::string error;
    // The writer's reason is shown with the path, and returning here means the viewer is not
    // opened.
    if (!writeReportFile(s, *path, html, options, error)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Salvar",
                               "Impossível salvar o relatório " + *path + ":\n" + error + ".");
        return false;
    }
    if (options.showAfterwards) ports.prompter.openDocument(*path);
    return true;
}

}  // namespace

bool writeTextReport(Session& s, Ports& ports, const ReportOptions& options) {
    return runReportCommand(s, ports, options, false);
}

bool writeHtmlReport(Session& s, Ports& ports, const ReportOptions& options) {
    return runReportCommand(s, ports, options, true);
}

}  // namespace vexto
