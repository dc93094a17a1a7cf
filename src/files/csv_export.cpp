#include "files/csv_export.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/atomic_file.h"
#include "model/cp1252.h"
#include "model/field_ground.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

// A text field as it goes out: quoted only when it has to be.
std::string field(std::string_view utf8, char sep) {
    if (utf8.find_first_of(std::string{sep, '"', '\r', '\n'}) == std::string_view::npos) return std::string(utf8);
    std::string out = "\"";
    for (char ch : utf8) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

template <class T>
void number(std::string& out, T v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void twoDigits(std::string& out, unsigned v) {
    if (v < 10) out += '0';
    number(out, v);
}

// Two decimals, rounded to the nearest hundredth; no "-0.00".
void decimal(std::string& out, double v, char point) {
    long long h = std::llround(v * 100.0);
    if (h < 0) {
        out += '-';
        h = -h;
    }
    number(out, h / 100);
    out += point;
    twoDigits(out, static_cast<unsigned>(h % 100));
}

// Names looked up per event: the roster and the action table are small, and a run of events
// of one player or one action is common, so the last answer is kept.
class NameFields {
public:
    NameFields(const Session& s, char sep) {
        for (std::size_t i = 0; i < s.roster.size(); ++i) {
            const Player& p = s.roster[i];
            bool seen = false;
            for (std::int32_t n : numbers_) seen = seen || n == p.number;
            if (seen) continue;  // the first player with a number names it
            numbers_.push_back(p.number);
            players_.push_back(field(cp1252ToUtf8(p.name), sep));
        }
        for (const ActionDef& a : s.actions) {
            bool seen = false;
            for (std::uint32_t c : codes_) seen = seen || c == a.code;
            if (seen) continue;
            codes_.push_back(a.code);
            actions_.push_back(field(cp1252ToUtf8(a.name), sep));
        }
        undefined_ = field(cp1252ToUtf8(actionName({}, 0)), sep);
    }

    const std::string& player(std::uint32_t number) {
        if (number != lastNumber_ || !playerFound_) {
            lastNumber_ = number;
            playerFound_ = true;
            lastPlayer_ = &empty_;
            for (std::size_t i = 0; i < numbers_.size(); ++i)
                if (static_cast<std::uint32_t>(numbers_[i]) == number) {
                    lastPlayer_ = &players_[i];
                    break;
                }
        }
        return *lastPlayer_;
    }

    const std::string& action(std::uint32_t code) {
        if (code != lastCode_ || !actionFound_) {
            lastCode_ = code;
            actionFound_ = true;
            lastAction_ = &undefined_;
            for (std::size_t i = 0; i < codes_.size(); ++i)
                if (codes_[i] == code) {
                    lastAction_ = &actions_[i];
                    break;
                }
        }
        return *lastAction_;
    }

private:
    std::vector<std::int32_t> numbers_;
    std::vector<std::string> players_;
    std::vector<std::uint32_t> codes_;
    std::vector<std::string> actions_;
    std::string undefined_, empty_;
    std::uint32_t lastNumber_ = 0, lastCode_ = 0;
    bool playerFound_ = false, actionFound_ = false;
    const std::string* lastPlayer_ = nullptr;
    const std::string* lastAction_ = nullptr;
};

}  // namespace

bool isCsvSeparator(char sep) { return sep == ',' || sep == ';' || sep == '\t'; }

std::string formatCsvExport(const Session& s, char sep) {
    const char point = sep == ';' ? ',' : '.';
    const FieldGround ground = fieldGround(s.sport);
    const double unitsY = sportInfo(s.sport).unitsY;
    const std::string sport = field(sportInfo(s.sport).name, sep);
    NameFields names(s, sep);

    std::string out;
    out.reserve(160 + s.events.size() * 96);
    for (const char* column : kCsvColumns) {
        if (column != kCsvColumns[0]) out += sep;
        out += column;
    }
    out += "\r\n";

    const std::size_t n = s.events.size();
    unsigned carryPoint = 0;
    bool linkedFromPrevious = false;
    for (std::size_t k = 0; k < n; ++k) {
        const EventRecord& e = s.events[k];
        number(out, k + 1);
        out += sep;
        out += sport;
        out += sep;
        number(out, unsigned{e.period});
        out += sep;
        twoDigits(out, e.minutes);
        out += ':';
        twoDigits(out, e.seconds);
        out += sep;
        number(out, unsigned{e.minutes} * 60u + e.seconds);
        out += sep;
        number(out, static_cast<std::int32_t>(e.player));
        out += sep;
        out += names.player(e.player);
        out += sep;
        number(out, static_cast<std::int32_t>(e.actionCode));
        out += sep;
        out += names.action(e.actionCode);
        out += sep;
        out += isWrong(e) ? "errado" : "certo";
        out += sep;
        number(out, e.x);
        out += sep;
        number(out, e.y);
        out += sep;
        // As metresX and metresY compute them.
        decimal(out, e.x * ground.groundX / kUnitsX - ground.originX, point);
        out += sep;
        decimal(out, e.y * ground.groundY / unitsY - ground.originY, point);
        out += sep;
        // The points of one carry are the events joined as the analysis traces them: two
        // neighbours are joined when either is a carry point.
        const bool linkedToNext =
            k + 1 < n && (e.actionCode == kConductionCode || s.events[k + 1].actionCode == kConductionCode);
        carryPoint = linkedFromPrevious ? carryPoint + 1 : (linkedToNext ? 1 : 0);
        if (carryPoint > 0) number(out, carryPoint);
        linkedFromPrevious = linkedToNext;
        out += "\r\n";
    }
    return out;
}

bool writeCsvExport(const Session& s, const std::string& path, char sep, std::string& error) {
    return writeFileAtomically(path, formatCsvExport(s, sep), error);
}

bool exportCsv(Session& s, Ports& ports, char sep) {
    s.field.pressSeen = false;
    auto chosen = ports.prompter.chooseSaveFile({"Exportar como CSV", "CSV (*.csv)", "*.csv", "csv", true});
    if (!chosen || chosen->empty()) return false;
    std::string why;
    if (!writeCsvExport(s, *chosen, sep, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Exportar",
                               "Não foi possível salvar \"" + *chosen + "\": " + why);
        return false;
    }
    return true;
}

}  // namespace vexto
