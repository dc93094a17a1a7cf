#include "files/session_file.h"

#include <algorithm>
#include <utility>

#include "files/atomic_file.h"
#include "files/binary_io.h"
#include "files/records.h"
#include "files/team_file.h"
#include "model/cp1252.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

FileDialogRequest sessionDialog(const char* title, bool overwritePrompt) {
    return {title, "Vexto Scouting Data (*.vxs)", "*.vxs", "vxs", overwritePrompt};
}

std::string loadingTitle(const char* what) { return std::string(kProductTitle) + " - Lendo... " + what; }

bool readAndParse(const std::string& path, SessionData& out, std::string& error,
                  const std::function<void(const std::string&)>& progress) {
    FileBytes bytes;
    std::string why;
    if (!readWholeFile(path, bytes, why)) {
        error = "Não foi possível abrir \"" + path + "\": " + why;
        return false;
    }
    if (!parseSessionFile(bytes.view(), out, why, progress)) {
        error = "O arquivo \"" + path + "\" não é uma sessão válida do Vexto: " + why;
        return false;
    }
    return true;
}

}  // namespace

std::string serializeSession(const Session& s) {
    const std::size_t actions = std::min(s.actions.size(), kMaxActions);
    ByteWriter w;
    w.reserve(3 * kCountFieldSize + kCommentsFieldSize + actions * kActionRecordSize +
              s.events.size() * kEventRecordSize + teamSectionsSize(s.roster, s.buttons.buttons));
    w.u32(sportIndex(s.sport));
    w.text(s.comments, kCommentsFieldSize);
    w.u32(static_cast<std::uint32_t>(actions));
    for (std::size_t i = 0; i < actions; ++i) {
        w.text(s.actions[i].name, kActionNameFieldSize);
        w.u32(s.actions[i].code);
    }
    w.u32(static_cast<std::uint32_t>(s.events.size()));
    unsigned char* record = w.extend(s.events.size() * kEventRecordSize);
    for (const EventRecord& e : s.events) {
        encodeEvent(e, record);
        record += kEventRecordSize;
    }
    writeTeamSections(w, s.roster, s.buttons.buttons);
    return w.take();
}

bool parseSessionFile(std::string_view bytes, SessionData& out, std::string& error,
                      const std::function<void(const std::string& title)>& progress) {
    auto title = [&](const std::string& t) {
        if (progress) progress(t);
    };
    if (bytes.empty()) {
        error = "o arquivo está vazio";
        return false;
    }
    ByteReader r(bytes);
    SessionData d;

    title(loadingTitle("esporte e comentários"));
    std::uint32_t sport = 0;
    if (!r.u32(sport)) {
        error = reasonEnded("esporte");
        return false;
    }
    if (!isValidSport(sport)) {
        error = "esporte inválido: " + std::to_string(sport) + " (deve ser de 0 a 3)";
        return false;
    }
    d.sport = static_cast<SportKind>(sport);
    if (!r.text(kCommentsFieldSize, d.comments, kCommentsMax)) {
        error = reasonEnded("comentários");
        return false;
    }

    title(loadingTitle("configuração das ações"));
    std::uint32_t actionCount = 0;
    if (!r.u32(actionCount)) {
        error = reasonEnded("número de ações");
        return false;
    }
    if (actionCount > kMaxActions) {
        error = "número de ações inválido: " + std::to_string(actionCount) + " (o máximo é 18)";
        return false;
    }
    if (r.remaining() < actionCount * kActionRecordSize) {
        error = reasonShortBlock(actionCount, "ações", r.remaining() / kActionRecordSize);
        return false;
    }
    d.actions.resize(actionCount);
    for (ActionDef& a : d.actions) {
        r.text(kActionNameFieldSize, a.name, kActionNameMax);
        r.u32(a.code);
    }

    std::uint32_t eventCount = 0;
    if (!r.u32(eventCount)) {
        error = reasonEnded("número de eventos");
        return false;
    }
    // The count is checked against the bytes present before anything is allocated for it.
    const std::uint64_t eventBytes = std::uint64_t{eventCount} * kEventRecordSize;
    const unsigned char* p = nullptr;
    if (eventBytes > r.remaining() || !r.block(static_cast<std::size_t>(eventBytes), p)) {
        error = reasonShortBlock(eventCount, "eventos", r.remaining() / kEventRecordSize);
        return false;
    }
    // A title every 1% of the events (at least every event), the percentage stopping at 99.
    auto step = static_cast<std::uint32_t>(static_cast<float>(eventCount) * 0.01f);
    if (step == 0) step = 1;
    int percent = -1;
    d.events.reserve(eventCount);  // filled in place, never cleared first
    for (std::uint32_t i = 0; i < eventCount;) {
        if (percent < 99) ++percent;
        if (progress) progress(std::string(kProductTitle) + " - Lendo eventos " + std::to_string(percent) + "%");
        const std::uint32_t stepEnd = i + std::min(step, eventCount - i);
        for (; i < stepEnd; ++i) decodeEvent(p + std::size_t{i} * kEventRecordSize, d.events.emplace_back());
    }

    title(loadingTitle("time"));
    if (!readTeamSections(r, d.players, d.buttons, error)) return false;
    if (!r.atEnd()) {
        error = reasonTrailing(r.remaining());
        return false;
    }
    out = std::move(d);
    return true;
}

bool readSessionFile(const std::string& path, SessionData& out, std::string& error) {
    return readAndParse(path, out, error, {});
}

bool writeSessionFile(const Session& s, const std::string& path, std::string& error) {
    return writeFileAtomically(path, serializeSession(s), error);
}

void applySessionData(Session& s, Ports& ports, SessionData&& d) {
    changeSport(s, ports, d.sport, true);
    s.comments = clampText(d.comments, kCommentsMax);
    applyScreenActions(s, ports, std::move(d.actions));

    // The events go in as one block; the sheet hears of them once, at the end.
    clearEvents(s);
    s.sheet.loading = true;
    s.events.swap(d.events);
    s.recording.clearSelection();

    applyTeam(s, ports, std::move(d.players), std::move(d.buttons));

    s.sheet.loading = false;
    ports.observer.sheetRefresh(SheetRefresh::AfterAppend);
    ports.observer.titleChanged(composeTitle(s.sessionFileName));
    if (!s.comments.empty()) ports.observer.commentsLoaded();
    s.modified = false;
    s.watchedAction = 0;
    s.clock.reset();
    ports.observer.statusInvalidated();
    ports.observer.clockRepaint();
}

bool saveSession(Session& s, Ports& ports, bool askForName) {
    std::string path = s.sessionFileName;
    if (askForName || path.empty()) {
        s.field.pressSeen = false;
        auto chosen = ports.prompter.chooseSaveFile(sessionDialog("Salvar Sessão do Vexto", true));
        if (!chosen || chosen->empty()) return false;
        path = *chosen;
    }
    std::string why;
    if (!writeSessionFile(s, path, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Salvar",
                               "Não foi possível salvar \"" + path + "\": " + why);
        return false;
    }
    s.sessionFileName = path;
    s.modified = false;
    ports.observer.titleChanged(composeTitle(s.sessionFileName));
    return true;
}

bool loadSession(Session& s, Ports& ports) {
    s.field.pressSeen = false;
    auto chosen = ports.prompter.chooseOpenFile(sessionDialog("Abrir Sessão do Vexto", false));
    if (!chosen || chosen->empty()) return false;
    return loadSessionFile(s, ports, *chosen);
}

bool loadSessionFile(Session& s, Ports& ports, const std::string& path) {
    SessionData data;
    std::string error;
    bool titled = false;
    auto progress = [&](const std::string& t) {
        titled = true;
        ports.observer.titleChanged(t);
    };
    if (!readAndParse(path, data, error, progress)) {
        if (titled) ports.observer.titleChanged(composeTitle(s.sessionFileName));
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir", error);
        return false;
    }
    s.sessionFileName = path;
    applySessionData(s, ports, std::move(data));
    return true;
}

bool autosaveTick(Session& s, Ports& ports, bool autosaveOn, AutosaveState& state) {
    if (++state.ticks < kAutosaveTicks) return false;
    state.ticks = 0;
    if (!autosaveOn || s.sessionFileName.empty()) return false;
    std::string why;
    if (!writeSessionFile(s, s.sessionFileName, why)) {
        if (!state.failureReported) {
            ports.prompter.message(MessageIcon::Warning, "Impossível Salvar",
                                   "O salvamento automático em \"" + s.sessionFileName + "\" falhou: " + why +
                                       ".\nOs dados continuam não salvos.");
            state.failureReported = true;
        }
        return false;
    }
    state.failureReported = false;
    s.modified = false;
    ports.observer.titleChanged(composeTitle(s.sessionFileName));
    return true;
}

}  // namespace vexto
