#include "numbers/report_text.h"

#include "model/cp1252.h"
#include "numbers/report_common.h"

namespace vexto {

namespace {

using report::appendf;
using report::percent;

// Pads to a column with blanks; a line already that long gets none, so a long name pushes
// the rest of its row to the right instead of being cut.
void padTo(std::string& line, std::size_t column) {
    if (line.size() < column) line.append(column - line.size(), ' ');
}

void endLine(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

void rule(std::string& out, std::size_t dashes) {
    out.append(dashes, '-');
    out += "\r\n";
}

// A heading with a rule as long as the heading line including its CR LF.
void heading(std::string& out, const std::string& text) {
    endLine(out, text);
    rule(out, text.size() + 2);
}

// "(37.50%)"
void share(std::string& line, double value) {
    line += '(';
    report::appendShare(line, value);
    line += "%)";
}

// Column positions: label, correct count, correct share, wrong count, wrong share, total.
struct Columns {
    std::size_t correct, correctShare, wrong, wrongShare, total;
};
constexpr Columns kActionColumns{25, 31, 45, 51, 65};
constexpr Columns kPlayerColumns{35, 41, 55, 61, 75};

// The column heading line and its rule; returns the rule length for the closing rule.
std::size_t columnHeading(std::string& out, const std::string& first, const Columns& c) {
    std::string line = first;
    padTo(line, c.correct);
    line += "Corretos";
    padTo(line, c.wrong);
    line += "Errados";
    padTo(line, c.total);
    line += "Total";
    endLine(out, line);
    rule(out, line.size());
    return line.size();
}

void row(std::string& out, const std::string& label, const OutcomeCounts& n, const Columns& c) {
    std::string line = label;
    padTo(line, c.correct);
    report::appendCount(line, n.correct);
    padTo(line, c.correctShare);
    share(line, percent(n.correct, n.total()));
    padTo(line, c.wrong);
    report::appendCount(line, n.wrong);
    padTo(line, c.wrongShare);
    share(line, percent(n.wrong, n.total()));
    padTo(line, c.total);
    report::appendCount(line, n.total());
    endLine(out, line);
}

}  // namespace

std::string formatTextReport(const Session& s, const ReportOptions& options) {
    std::string out;
    out += ";\r\n";
    out += cp("; Relatório de Análise Numérica do Vexto") + "\r\n";
    out += ";\r\n";
    out += "\r\n";
    appendTextReportTables(out, reportTablesOf(s), options);
    return out;
}

void appendTextHeading(std::string& out, const std::string& text) { heading(out, text); }

void appendTextReportTables(std::string& out, const ReportTables& t, const ReportOptions& options) {
    const std::vector<std::string>& actions = t.actions;
    const std::size_t players = t.players.size();

    if (options.includeTeam) {
        heading(out, cp("Números do Time"));
        const std::size_t width = columnHeading(out, "Fundamento", kActionColumns);
        for (std::size_t a = 0; a < actions.size(); ++a)
            row(out, actions[a], t.team[a], kActionColumns);
        rule(out, width);
        out += "\r\n\r\n";
    }

    if (options.includePerPlayer) {
        for (std::size_t p = 0; p < players; ++p) {
            const ReportPlayer& player = t.players[p];
            std::string title = cp("Números por Jogador") + ": " + player.name + " (";
            appendf(title, "%d)", player.number);
            heading(out, title);
            const std::size_t width = columnHeading(out, "Fundamento", kActionColumns);
            for (std::size_t a = 0; a < actions.size(); ++a)
                row(out, actions[a], t.player(a, p), kActionColumns);
            rule(out, width);
            out += "\r\n";
        }
    }

    if (options.includePerAction) {
        for (std::size_t a = 0; a < actions.size(); ++a) {
            heading(out, cp("Números por Fundamento") + ": " + actions[a]);
            const std::size_t width = columnHeading(out, "Jogador", kPlayerColumns);
            for (std::size_t p = 0; p < players; ++p)
                row(out, t.players[p].name, t.player(a, p), kPlayerColumns);
            rule(out, width);
            out += "\r\n";
        }
    }
}

}  // namespace vexto
