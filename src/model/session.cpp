/*
 * Carries out the session operations of the windows: sport and action-table changes, event edits
 * and deletions, selection, comments, attack direction and the clock. Each one builds a Change of
 * steps that hold their before and after values and hands it to commitChange. View choices and
 * clock changes go in journal-only changes that are not undoable and leave the marks unmodified. A
 * new game instead sets the session directly; announceNewSession and announceSaved reset or
 * checkpoint the change log when there is one, and announceSessionReplaced tells the observers to
 * refresh.
 */
#include "model/session.h"

#include "model/change.h"
#include "model/change_log.h"
#include "model/cp1252.h"
#include "model/ports.h"

namespace vexto {

namespace {

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one per
    // character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The last `count` characters of a UTF-8 string.
std::string utf8Tail(const std::string& s, std::size_t count) {
    // skip is the number of leading characters to drop; the loop stops at the lead byte of the
    // character numbered skip.
    std::size_t skip = utf8Length(s) - count, chars = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        // For example, the tail 2 of "abcdé" has skip 3 and stops at 'd', keeping both bytes of
        // 'é'.
        if (chars == skip) break;
        ++chars;
    }
    return s.substr(i);
}

// The first `count` characters of a UTF-8 string.
std::string utf8Head(const std::string& s, std::size_t count) {
    std::size_t chars = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        // The loop stops on a lead byte, so a multibyte character is never split.
        if (chars == count) break;
        ++chars;
    }
    return s.substr(0, i);
}

std::string rowText(std::size_t k) { return std::to_string(k + 1); }

// A change that only the journal keeps: view choices and the clock.
Change journalOnly(std::string description) {
    Change c;
    c.description = std::move(description);
    c.undoable = false;
    c.marksModified = false;
    return c;
}

void changeClock(Session& s, Ports& ports, const GameClock& after, const char* description) {
    // An unchanged clock makes no journal entry, for example when starting a clock that is already
    // running.
    if (after == s.clock) return;
    Change c = journalOnly(description);
    c.steps.push_back(SetClock{s.clock, after});
    commitChange(s, ports, std::move(c));
}

}  // namespace

std::string composeTitle(const std::string& fileName) {
    std::string title = std::string(kProductTitle) + " ";
    if (!fileName.empty()) {
        title += "- ";
        // Names under 40 characters are shown whole; longer ones show "..." and then their last 40
        // characters.
        title += utf8Length(fileName) < 40 ? fileName : "..." + utf8Tail(fileName, 40);
    }
    return title;
}

void resetActionTableToSportDefaults(Session& s, Ports& ports) {
    Change c;
    c.description = "restauração dos fundamentos";
    c.steps.push_back(SetActions{s.actions, defaultActions(s.sport)});
    commitChange(s, ports, std::move(c));
}

bool changeSport(Session& s, Ports& ports, SportKind newSport, bool fromLoader) {
    Change c;
    c.description = "mudança de esporte";
    // The loader path skips the confirmation and the clearing, and it sets the sport even when it
    // is the same one.
    if (!fromLoader) {
        if (newSport == s.sport) return false;
        if (!s.events.empty()) {
            if (!ports.prompter.askYesNo(
                    "Confirmação",
                    "Você está prestes a mudar o esporte e todos os eventos na memória\n"
                    "serão apagados. Tem certeza de que quer mudar o esporte ?"))
                return false;
            // The file name, watched action and selection are cleared together with every event in
            // this one change; clearsModified marks the emptied session as unmodified.
            c.steps.push_back(SetFileName{s.sessionFileName, {}});
            c.steps.push_back(SetWatchedAction{s.watchedAction, 0});
            c.steps.push_back(SetSelection{s.sheet.selectedIndex, -1});
            c.steps.push_back(EraseEvents{0, s.events.records()});
            c.clearsModified = true;
        }
    }
    c.steps.push_back(SetSport{s.sport, newSport});
    // The action table goes back to the new sport's defaults whether or not events were erased.
    c.steps.push_back(SetActions{s.actions, defaultActions(newSport)});
    commitChange(s, ports, std::move(c));
    return true;
}

void applyScreenActions(Session& s, Ports& ports, ActionTable table) {
    // The table is cut to kMaxActions and its names are clamped before moveCarryLast reorders it.
    if (table.size() > kMaxActions) table.resize(kMaxActions);
    for (auto& a : table) a.name = clampText(a.name, kActionNameMax);
    moveCarryLast(table);
    Change c;
    c.description = "alteração dos fundamentos";
    c.steps.push_back(SetActions{s.actions, std::move(table)});
    commitChange(s, ports, std::move(c));
}

bool deleteEventAt(Session& s, Ports& ports, std::size_t k) {
    if (k == 0) {
        ports.prompter.message(MessageIcon::Error, "Impossível Deletar",
                               "A aplicação não permite que o primeiro evento seja deletado.");
        return false;
    }
    if (k >= s.events.size()) return false;
    Change c;
    c.description = "exclusão do evento " + rowText(k);
    c.focus = RowFocus::Row;
    c.steps.push_back(EraseEvents{static_cast<std::uint32_t>(k), {s.events[k]}});
    // count is the size after the deletion, and the selection is clamped to it: with 5 events and
    // row 4 selected, count is 4 and the selection becomes 3.
    auto count = static_cast<std::int32_t>(s.events.size()) - 1;
    std::int32_t selected = s.sheet.selectedIndex;
    if (selected >= count) selected = count - 1;
    if (count == 0) selected = -1;
    // The selection step is added only when the selection actually moves.
    if (selected != s.sheet.selectedIndex) c.steps.push_back(SetSelection{s.sheet.selectedIndex, selected});
    commitChange(s, ports, std::move(c));
    return true;
}

bool editEventAt(Session& s, Ports& ports, std::size_t k, const EventRecord& e) {
    if (k >= s.events.size()) return false;
    Change c;
    c.description = "alteração do evento " + rowText(k);
    c.focus = RowFocus::Row;
    c.steps.push_back(EditEvent{static_cast<std::uint32_t>(k), s.events[k], e});
    commitChange(s, ports, std::move(c));
    return true;
}

void selectEvent(Session& s, Ports& ports, std::int32_t k) {
    // -1 means no selection; out-of-range indices and the current selection are ignored.
    if (k < -1 || k >= static_cast<std::int64_t>(s.events.size()) || k == s.sheet.selectedIndex) return;
    Change c = journalOnly("seleção na planilha");
    c.steps.push_back(SetSelection{s.sheet.selectedIndex, k});
    commitChange(s, ports, std::move(c));
}

void setWatchedAction(Session& s, Ports& ports, std::int32_t k) {
    if (k < 0 || k == s.watchedAction) return;
    Change c = journalOnly("fundamento observado");
    c.steps.push_back(SetWatchedAction{s.watchedAction, k});
    commitChange(s, ports, std::move(c));
}

void setComments(Session& s, Ports& ports, std::string comments) {
    // The text is clamped before the comparison, so an over-long text that matches once clamped
    // counts as no change.
    comments = clampText(comments, kCommentsDialogMax);
    if (comments == s.comments) return;
    Change c;
    c.description = "alteração dos comentários";
    c.steps.push_back(SetComments{s.comments, std::move(comments)});
    commitChange(s, ports, std::move(c));
}

void invertAttackDirection(Session& s, Ports& ports) {
    Change c;
    c.description = "inversão da direção de ataque";
    c.marksModified = false;  // the direction is not kept in the session file
    c.steps.push_back(SetAttackDirection{s.attackDirection, 1 - s.attackDirection});
    commitChange(s, ports, std::move(c));
}

void startNewGame(Session& s, Ports& ports, const std::string& fileName, std::uint32_t attackDirection) {
    // A new game sets the session fields directly, without a Change; announceNewSession then
    // resets the log.
    s.attackDirection = attackDirection;
    s.sessionFileName = utf8Head(fileName, kFileNameMax);
    s.modified = false;
    s.watchedAction = 0;
    s.clock.reset();
    s.events.clear();
    s.sheet.selectedIndex = -1;
    // Arms the offer to start the clock on the first release of an action button.
    s.recording.clockPromptArmed = true;
    announceNewSession(s, ports, false);
}

void announceNewSession(Session& s, Ports& ports, bool fromFile) {
    if (ports.log) {
        // The history is cleared, and a session that arrives modified also has its saved mark
        // forgotten.
        ports.log->history.clear();
        if (s.modified) ports.log->history.forgetSaved();
        ports.log->checkpoint(s, fromFile, ports.prompter);
    }
    announceSessionReplaced(s, ports);
}

void announceSessionReplaced(Session& s, Ports& ports) {
    // The invariants are restored before any observer reads the session.
    keepSessionInvariants(s);
    SessionObserver& o = ports.observer;
    o.eventsReset();
    o.titleChanged(composeTitle(s.sessionFileName));
    o.attackDirectionChanged(s.attackDirection);
    o.watchedActionChanged(s.watchedAction);
    o.recordingChanged();
    o.statusInvalidated();
    o.clockRepaint();
    o.fieldRepaint();
    o.historyChanged();
}

void announceSaved(Session& s, Ports& ports) {
    s.modified = false;
    if (ports.log) {
        ports.log->history.markSaved();
        ports.log->checkpoint(s, true, ports.prompter);
    }
    ports.observer.titleChanged(composeTitle(s.sessionFileName));
    ports.observer.historyChanged();
}

void startClock(Session& s, Ports& ports) {
    GameClock c = s.clock;
    c.start(ports.time.now());
    changeClock(s, ports, c, "relógio acionado");
}

void togglePauseClock(Session& s, Ports& ports) {
    GameClock c = s.clock;
    const std::int64_t now = ports.time.now();
    c.update(now);  // pause at the time of the press, not at the last redraw
    c.togglePause(now);
    changeClock(s, ports, c, "relógio pausado");
}

void resetClock(Session& s, Ports& ports) { changeClock(s, ports, GameClock{}, "relógio zerado"); }

void advancePeriod(Session& s, Ports& ports) {
    // Cancel leaves both the clock and the direction alone; Yes flips the direction in the same
    // change as the new period.
    Answer a = ports.prompter.askYesNoCancel("Avanço de Período", "Você deseja trocar a direção de ataque ?");
    if (a == Answer::Cancel) return;
    Change c = journalOnly("avanço de período");
    if (a == Answer::Yes) c.steps.push_back(SetAttackDirection{s.attackDirection, 1 - s.attackDirection});
    GameClock next = s.clock;
    next.nextPeriod(ports.time.now());
    c.steps.push_back(SetClock{s.clock, next});
    commitChange(s, ports, std::move(c));
}

void setClock(Session& s, Ports& ports, std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds) {
    GameClock c = s.clock;
    const std::int64_t now = ports.time.now();
    c.set(period, minutes, seconds, now);
    // Updating after the set makes a running clock show exactly the time that was set, with zero
    // seconds elapsed.
    c.update(now);
    changeClock(s, ports, c, "acerto do relógio");
}

// No change is recorded here: ticks only recompute minutes and seconds in place, so the journal is
// not written every second.
void updateClock(Session& s, Ports& ports) { s.clock.update(ports.time.now()); }

}  // namespace vexto
