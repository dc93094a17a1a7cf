/*
 * Turns the session's events into CSV: a header from kCsvColumns, then one CR LF row per event.
 * Each row holds the index, sport, time, player and action with their names, outcome, raw and
 * metric position, and place in a carry. NameFields resolves numbers and codes to quoted names and
 * caches the last answer. RowWriter fills a scratch buffer sized for 4096 rows from the longest
 * names, and the buffer is flushed into the result after each such block. A semicolon separator
 * switches the decimal point to a comma, and exportCsv adds the file chooser and the atomic write.
 */
#include "files/csv_export.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/atomic_file.h"
#include "files/same_file.h"
#include "model/cp1252.h"
#include "model/field_ground.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

const std::string kCorrect = "certo", kWrong = "errado";

std::size_t longest(const std::vector<std::string>& texts) {
    std::size_t n = 0;
    for (const std::string& t : texts) n = std::max(n, t.size());
    return n;
}


// Names looked up per event: the roster and the action table are small, and a run of events
// of one player or one action is common, so the last answer is kept.
class NameFields {
public:
    // Names are converted from CP1252 to UTF-8 and quoted once here, not once per event.
    NameFields(const Session& s, char sep) {
        for (std::size_t i = 0; i < s.roster.size(); ++i) {
            const Player& p = s.roster[i];
            bool seen = false;
            for (std::int32_t n : numbers_) seen = seen || n == p.number;
            if (seen) continue;  // the first player with a number names it
            numbers_.push_back(p.number);
            players_.push_back(csvField(cp1252ToUtf8(p.name), sep));
        }
        for (const ActionDef& a : s.actions) {
            bool seen = false;
            for (std::uint32_t c : codes_) seen = seen || c == a.code;
            if (seen) continue;
            codes_.push_back(a.code);
            actions_.push_back(csvField(cp1252ToUtf8(a.name), sep));
        }
        // Shown for an event whose code the table lacks: the name actionName gives for code 0 with
        // no table.
        undefined_ = csvField(cp1252ToUtf8(actionName({}, 0)), sep);
    }

    const std::string& player(std::uint32_t number) {
        // The found flag makes the first lookup search even for number 0, which equals the initial
        // lastNumber_.
        if (number != lastNumber_ || !playerFound_) {
            lastNumber_ = number;
            playerFound_ = true;
            // A number not on the roster gives an empty name field.
            lastPlayer_ = &empty_;
            for (std::size_t i = 0; i < numbers_.size(); ++i)
                if (static_cast<std::uint32_t>(numbers_[i]) == number) {
                    lastPlayer_ = &players_[i];
                    break;
                }
        }
        return *lastPlayer_;
    }

    std::size_t longestPlayer() const { return longest(players_); }
    std::size_t longestAction() const { return std::max(longest(actions_), undefined_.size()); }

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

std::string csvField(std::string_view utf8, char sep) {
    // Quoted only when it holds the separator, a quote, CR or LF. Inner quotes are doubled, so a"b
    // becomes "a""b".
    if (utf8.find_first_of(std::string{sep, '"', '\r', '\n'}) == std::string_view::npos) return std::string(utf8);
    std::string out = "\"";
    for (char ch : utf8) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

bool isCsvSeparator(char sep) { return sep == ',' || sep == ';' || sep == '\t'; }

namespace {

// Rows go into a scratch block through a plain pointer, a few thousand at a time: the fields
// are many and short, and a size check per piece would cost more than the digits.
class RowWriter {
public:
    // No bounds checks: the caller must size capacity for everything written between flushes.
    explicit RowWriter(std::size_t capacity) : buf_(new char[capacity]), p_(buf_.get()) {}
    void put(char c) { *p_++ = c; }
    void put(const std::string& text) {
        std::memcpy(p_, text.data(), text.size());
        p_ += text.size();
    }
    template <class T>
    void number(T v) {
        // The 24-byte window fits any 64-bit integer with its sign.
        p_ = std::to_chars(p_, p_ + 24, v).ptr;
    }
    void twoDigits(unsigned v) {
        // 5 writes 05; values from 10 up print as they are.
        if (v < 10) *p_++ = '0';
        number(v);
    }
    // Two decimals, rounded half away from zero; no "-0.00".
    void decimal(double v, char point) {
        // Scaled to hundredths and rounded on the magnitude: 3.14159 gives 314, printed as 3.14.
        // -0.004 gives 0, so no minus sign is written.
        long long h = v >= 0 ? static_cast<long long>(v * 100.0 + 0.5) : -static_cast<long long>(-v * 100.0 + 0.5);
        if (h < 0) {
            *p_++ = '-';
            h = -h;
        }
        number(h / 100);
        *p_++ = point;
        const auto cents = static_cast<unsigned>(h % 100);
        *p_++ = static_cast<char>('0' + cents / 10);
        *p_++ = static_cast<char>('0' + cents % 10);
    }
    void flushInto(std::string& out) {
        out.append(buf_.get(), p_);
        p_ = buf_.get();
    }

private:
    std::unique_ptr<char[]> buf_;
    char* p_;
};

}  // namespace

std::string formatCsvExport(const Session& s, char sep) {
    // With a semicolon separator, the comma is free to be the decimal point.
    const char point = sep == ';' ? ',' : '.';
    const FieldGround ground = fieldGround(s.sport);
    const double unitsY = sportInfo(s.sport).unitsY;
    const std::string sport = csvField(sportInfo(s.sport).name, sep);
    NameFields names(s, sep);

    std::string out;
    out.reserve(160 + s.events.size() * 96);
    for (std::size_t c = 0; c < std::size(kCsvColumns); ++c) {
        if (c > 0) out += sep;
        out += kCsvColumns[c];
    }
    out += "\r\n";

    // Numbers take at most 11 characters each (15 fields), the texts as long as the longest.
    constexpr std::size_t kBlock = 4096;
    // Twelve bytes per numeric field cover 11 characters plus a separator. The sport, the longest
    // names and the slack cover the texts.
    const std::size_t rowMax = 15 * 12 + sport.size() + names.longestPlayer() + names.longestAction() + 16;
    RowWriter w(kBlock * rowMax);
    const std::size_t n = s.events.size();
    unsigned carryPoint = 0;
    bool linkedFromPrevious = false;
    for (std::size_t k = 0; k < n; ++k) {
        const EventRecord& e = s.events[k];
        w.number(k + 1);
        w.put(sep);
        w.put(sport);
        w.put(sep);
        w.number(unsigned{e.period});
        w.put(sep);
        w.twoDigits(e.minutes);
        w.put(':');
        w.twoDigits(e.seconds);
        w.put(sep);
        // Minutes and seconds as one count: 12:05 writes 725.
        w.number(unsigned{e.minutes} * 60u + e.seconds);
        w.put(sep);
        // Printed as int32, the same way the roster numbers are compared.
        w.number(static_cast<std::int32_t>(e.player));
        w.put(sep);
        w.put(names.player(e.player));
        w.put(sep);
        w.number(static_cast<std::int32_t>(e.actionCode));
        w.put(sep);
        w.put(names.action(e.actionCode));
        w.put(sep);
        w.put(isWrong(e) ? kWrong : kCorrect);
        w.put(sep);
        w.number(e.x);
        w.put(sep);
        w.number(e.y);
        w.put(sep);
        // As metresX and metresY compute them.
        w.decimal(e.x * ground.groundX / kUnitsX - ground.originX, point);
        w.put(sep);
        w.decimal(e.y * ground.groundY / unitsY - ground.originY, point);
        w.put(sep);
        // The points of one carry are the events joined as the analysis traces them: two
        // neighbours are joined when either is a carry point.
        const bool linkedToNext =
            k + 1 < n && (e.actionCode == kConductionCode || s.events[k + 1].actionCode == kConductionCode);
        // Trace for actions A, C, B, D, with C the carry code. A is linked to C and gets 1, C gets
        // 2 and B gets 3. D, linked to neither neighbour, gets 0.
        carryPoint = linkedFromPrevious ? carryPoint + 1 : (linkedToNext ? 1 : 0);
        // Zero leaves the last field empty.
        if (carryPoint > 0) w.number(carryPoint);
        linkedFromPrevious = linkedToNext;
        w.put('\r');
        w.put('\n');
        // Flushed every kBlock rows, so the scratch buffer never holds more than it was sized for.
        if ((k + 1) % kBlock == 0) w.flushInto(out);
    }
    // The last partial block.
    w.flushInto(out);
    return out;
}

bool writeCsvExport(const Session& s, const std::string& path, char sep, std::string& error) {
    return writeFileAtomically(path, formatCsvExport(s, sep), error);
}

bool exportCsv(Session& s, Ports& ports, char sep) {
    auto chosen = ports.prompter.chooseSaveFile({"Exportar como CSV", "CSV (*.csv)", "*.csv", "csv", true});
    if (!chosen || chosen->empty()) return false;
    // A refusal returns false without writing.
    if (refuseSessionFileAsOutput(s, ports, *chosen, "Impossível Exportar")) return false;
    std::string why;
    if (!writeCsvExport(s, *chosen, sep, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Exportar",
                               "Não foi possível salvar \"" + *chosen + "\": " + why);
        return false;
    }
    return true;
}

}  // namespace vexto
