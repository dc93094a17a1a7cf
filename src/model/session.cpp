#include "model/session.h"

#include "model/cp1252.h"
#include "model/ports.h"

namespace vexto {

namespace {

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The last `count` characters of a UTF-8 string.
std::string utf8Tail(const std::string& s, std::size_t count) {
    std::size_t skip = utf8Length(s) - count, chars = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars == skip) break;
        ++chars;
    }
    return s.substr(i);
}

// The index adjustments of a plain sheet refresh.
void settleSheetIndices(Session& s) {
    auto count = static_cast<std::int64_t>(s.events.size());
    if (count == 0) s.sheet.selectedIndex = -1;
    if (s.sheet.topIndex > count) s.sheet.topIndex = static_cast<std::int32_t>(count > 0 ? count - 1 : 0);
}

}  // namespace

std::string composeTitle(const std::string& fileName) {
    std::string title = std::string(kProductTitle) + " ";
    if (!fileName.empty()) {
        title += "- ";
        title += utf8Length(fileName) < 40 ? fileName : "..." + utf8Tail(fileName, 40);
    }
    return title;
}

void clearEvents(Session& s) {
    s.events.clear();
    settleSheetIndices(s);
}

void resetActionTableToSportDefaults(Session& s, Ports& ports) {
    s.actions = defaultActions(s.sport);
    ports.observer.actionButtonsRebuilt();
}

bool changeSport(Session& s, Ports& ports, SportKind newSport, bool fromLoader) {
    if (!fromLoader) {
        if (newSport == s.sport) return false;
        if (!s.events.empty()) {
            if (!ports.prompter.askYesNo(
                    "Confirmação",
                    "Você está prestes a mudar o esporte e todos os eventos na memória\n"
                    "serão apagados. Tem certeza de que quer mudar o esporte ?"))
                return false;
            s.sessionFileName.clear();
            s.modified = false;
            s.field.highlightOn = false;
            s.field.eraseOldPending = false;
            s.watchedAction = 0;
            s.field.trail.clear();
            ports.observer.titleChanged(composeTitle(s.sessionFileName));
            clearEvents(s);
            ports.observer.sheetRefresh(SheetRefresh::Plain);
            ports.observer.statusInvalidated();
        }
    }
    s.sport = newSport;
    ports.observer.sportChanged();
    resetActionTableToSportDefaults(s, ports);
    ports.observer.fieldRepaint();
    return true;
}

void applyScreenActions(Session& s, Ports& ports, ActionTable table) {
    if (table.size() > kMaxActions) table.resize(kMaxActions);
    for (auto& a : table) a.name = clampText(a.name, kActionNameMax);
    moveCarryLast(table);
    s.actions = std::move(table);
    ports.observer.actionButtonsRebuilt();
}

bool deleteEventAt(Session& s, Ports& ports, std::size_t k) {
    if (k == 0) {
        ports.prompter.message(MessageIcon::Error, "Impossível Deletar",
                               "A aplicação não permite que o primeiro evento seja deletado.");
        return false;
    }
    if (k >= s.events.size()) return false;
    s.events.removeAt(k);
    auto count = static_cast<std::int32_t>(s.events.size());
    if (s.sheet.selectedIndex >= count) s.sheet.selectedIndex = count - 1;
    if (s.sheet.topIndex > count) s.sheet.topIndex = count;
    settleSheetIndices(s);
    ports.observer.sheetRefresh(SheetRefresh::Plain);
    ports.observer.statusInvalidated();
    s.modified = true;
    return true;
}

void advancePeriod(Session& s, Ports& ports) {
    Answer a = ports.prompter.askYesNoCancel("Avanço de Período", "Você deseja trocar a direção de ataque ?");
    if (a == Answer::Cancel) return;
    if (a == Answer::Yes) {
        s.attackDirection = 1 - s.attackDirection;
        ports.observer.statusInvalidated();
    }
    s.clock.nextPeriod(ports.time.now());
    ports.observer.clockRepaint();
}

}  // namespace vexto
