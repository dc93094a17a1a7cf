// vexto-cli analysis: the picture of the analysis window for one analysis of a session.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_def.h"
#include "analysis/analysis_picture.h"
#include "analysis/gif_export.h"
#include "analysis/marked_events.h"
#include "analysis/weirdgif.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "model/session.h"

namespace vexto::cli {

namespace {

constexpr long long kMaxWidth = 4000;

std::optional<long long> parseInteger(const std::string& text, long long min, long long max) {
    long long v = 0;
    if (!parseNumber(text, v) || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<std::vector<long long>> parseList(const std::string& text, long long min, long long max,
                                                std::size_t maxCount) {
    std::vector<long long> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const auto v = parseInteger(text.substr(start, comma - start), min, max);
        if (!v) return std::nullopt;
        values.push_back(*v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() > maxCount) return std::nullopt;
    return values;
}

// P:MM:SS, each part 0..255 as the settings hold them.
std::optional<GameTime> parseTime(const std::string& text) {
    const auto a = text.find(':');
    const auto b = a == std::string::npos ? a : text.find(':', a + 1);
    if (b == std::string::npos) return std::nullopt;
    const auto p = parseInteger(text.substr(0, a), 0, 255);
    const auto m = parseInteger(text.substr(a + 1, b - a - 1), 0, 255);
    const auto s = parseInteger(text.substr(b + 1), 0, 255);
    if (!p || !m || !s) return std::nullopt;
    return GameTime{static_cast<std::uint32_t>(*p), static_cast<std::uint8_t>(*m),
                    static_cast<std::uint8_t>(*s)};
}

// roster, or SHAPE:0xBBGGRR with a shape of the markers dialog (4..12, 20 the player number).
std::optional<Marker> parseMarker(const std::string& text) {
    if (text == "roster") return Marker{kUseRosterMarkers, 0};
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto shape = parseInteger(text.substr(0, colon), 4, 20);
    if (!shape || (*shape > 12 && *shape != 20)) return std::nullopt;
    std::string hex = text.substr(colon + 1);
    if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex = hex.substr(2);
    if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return Marker{static_cast<std::uint32_t>(*shape),
                  static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))};
}


}  // namespace

int runAnalysis(const Args& args) {
    std::vector<std::string> files;
    long long width = 605;
    AnalysisDef def;
    def.markerShape = kUseRosterMarkers;
    std::optional<std::uint32_t> outcome;
    bool carries = false;
    std::optional<GameTime> from, to;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            files.push_back(a);
            continue;
        }
        if (a == "--carries") {
            carries = true;
            continue;
        }
        if (i + 1 >= args.size()) return usageError("analysis: falta o valor de " + a);
        const std::string& v = args[++i];
        if (a == "--width") {
            const auto w = parseInteger(v, 1, kMaxWidth);
            if (!w) return usageError("analysis: largura inválida: " + v + " (de 1 a 4000)");
            width = *w;
        } else if (a == "--players") {
            const auto list = parseList(v, INT32_MIN, INT32_MAX, kMaxFilterPlayers);
            if (!list) return usageError("analysis: lista de jogadores inválida: " + v + " (até 15 números)");
            def.playerFilterEnabled = true;
            def.playerCount = static_cast<std::uint32_t>(list->size());
            for (std::size_t k = 0; k < list->size(); ++k)
                def.playerNumbers[k] = static_cast<std::uint32_t>(static_cast<std::int32_t>((*list)[k]));
        } else if (a == "--actions") {
            const auto list = parseList(v, 0, UINT32_MAX, kMaxFilterActions);
            if (!list) return usageError("analysis: lista de ações inválida: " + v + " (até 10 códigos)");
            def.actionFilterEnabled = true;
            def.actionCount = static_cast<std::uint32_t>(list->size());
            for (std::size_t k = 0; k < list->size(); ++k)
                def.actionCodes[k] = static_cast<std::uint32_t>((*list)[k]);
        } else if (a == "--outcome") {
            if (v == "correct") outcome = kOutcomeCorrect;
            else if (v == "wrong") outcome = kOutcomeWrong;
            else if (v == "both") outcome = kOutcomeCorrect | kOutcomeWrong;
            else return usageError("analysis: --outcome deve ser correct, wrong ou both");
        } else if (a == "--from" || a == "--to") {
            const auto t = parseTime(v);
            if (!t) return usageError("analysis: tempo inválido: " + v + " (P:MM:SS)");
            (a == "--from" ? from : to) = t;
        } else if (a == "--marker") {
            const auto m = parseMarker(v);
            if (!m) return usageError("analysis: marcador inválido: " + v + " (roster ou FORMA:0xBBGGRR)");
            def.markerShape = m->shape;
            def.markerColour = m->colour;
        } else {
            return usageError("analysis: opção desconhecida: " + a);
        }
    }
    if (files.size() != 2) return usageError("analysis: informe SESSION.vxs e OUT.gif");
    // The outcome is part of the action filter; on its own it would select nothing.
    if (outcome && !def.actionFilterEnabled)
        return usageError("analysis: --outcome precisa de --actions");
    if (def.actionFilterEnabled) def.outcomeMask = outcome.value_or(kOutcomeCorrect | kOutcomeWrong);
    if (from || to) {
        def.timeFilterEnabled = true;
        def.from = from.value_or(GameTime{0, 0, 0});
        def.to = to.value_or(GameTime{255, 255, 255});
    }
    def.relations = carries ? kRelationsTraceCarries : kRelationsNone;

    if (outputIsInput(files[1], files[0])) return 1;
    Session session;
    if (!loadSessionForCommand(files[0], session)) return 1;
    MarkedEventList marks;
    addAnalysis(marks, def, session.events, session.roster, carries);

    const int w = static_cast<int>(width);
    const int h = proportionalClientHeight(w, session.sport);
    if (h < 1) return usageError("analysis: largura pequena demais: " + std::to_string(w));

    OffscreenGui gui;
    const QImage picture = renderAnalysisPicture(w, h, {session.sport, 0, false}, marks);
    GifProgress progress;
    std::string error;
    if (!exportWindowAsGif(picture, files[1], &progress, error)) {
        std::cerr << "vexto-cli: " << error << "\n";  // the reason names the file
        return 1;
    }
    return 0;
}

}  // namespace vexto::cli
