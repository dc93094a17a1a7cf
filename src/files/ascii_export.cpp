/*
 * Writes the session as text in three braced blocks (players, actions and events), one CR LF line
 * per item. formatAsciiExport builds the whole text in memory and writeAsciiExport hands it to the
 * atomic file writer. exportAscii adds the file chooser, the check against the session's own file
 * and the error message.
 */
#include "files/ascii_export.h"

#include <charconv>
#include <cstdint>

#include "files/atomic_file.h"
#include "files/same_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

// Numbers go out as signed 32-bit decimals: a code above 2^31 prints negative.
void number(std::string& out, std::uint32_t v) {
    char buf[16];
    // Reinterpreted as int32 before printing, so 0xFFFFFFFF writes -1. The 16 bytes cover the 11
    // characters of the longest value.
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<std::int32_t>(v)).ptr;
    out.append(buf, end);
}

void quoted(std::string& out, const std::string& name) {
    out += '"';
    // With no NUL, find returns npos and the whole name goes out. Ana followed by a NUL and more
    // bytes writes only Ana.
    out.append(name, 0, name.find('\0'));  // written as stored: no escaping
    out += '"';
}

}  // namespace

std::string formatAsciiExport(const Session& s) {
    std::string out;
    out.reserve(256 + s.events.size() * 40);
    out += "; *** Vexto 1.0 ASCII Export File    ***\r\n"
           "; *** Check EXPORT.TXT for reference ***\r\n"
           "\r\n"
           "Players {\r\n";
    for (std::size_t i = 0; i < s.roster.size(); ++i) {
        number(out, static_cast<std::uint32_t>(s.roster[i].number));
        out += ',';
        quoted(out, s.roster[i].name);
        out += "\r\n";
    }
    out += "}\r\n\r\nActions {\r\n";
    for (const ActionDef& a : s.actions) {
        number(out, a.code);
        out += ',';
        quoted(out, a.name);
        out += "\r\n";
    }
    out += "}\r\n\r\nEvents {\r\n";
    for (const EventRecord& e : s.events) {
        // Seven numbers, each followed by its comma, then the outcome: an event in period 1 at
        // 12:05 starts with 1,12,5,
        for (std::uint32_t v : {std::uint32_t{e.period}, std::uint32_t{e.minutes}, std::uint32_t{e.seconds}, e.x,
                                e.y, e.player, e.actionCode}) {
            number(out, v);
            out += ',';
        }
        if (e.outcome == kOutcomeCorrect) out += 'T';
        // Any other outcome leaves the line ending in a bare comma.
        if (e.outcome == kOutcomeWrong) out += 'F';
        out += "\r\n";
    }
    out += "}\r\n\r\n";
    return out;
}

bool writeAsciiExport(const Session& s, const std::string& path, std::string& error) {
    return writeFileAtomically(path, formatAsciiExport(s), error);
}

bool exportAscii(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseSaveFile({"Exportar como ASCII", "Text Files", "*.txt;*.doc", "txt", true});
    if (!chosen || chosen->empty()) return false;
    if (refuseSessionFileAsOutput(s, ports, *chosen, "Impossível Exportar")) return false;
    std::string why;
    if (!writeAsciiExport(s, *chosen, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Exportar",
                               "Não foi possível salvar \"" + *chosen + "\": " + why);
        return false;
    }
    return true;
}

}  // namespace vexto
