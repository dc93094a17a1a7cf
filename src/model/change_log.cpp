#include "model/change_log.h"

#include <algorithm>

#include "model/ports.h"
#include "model/session.h"

namespace vexto {

void EditHistory::push(Change&& c) {
    if (position_ < entries_.size()) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position_), entries_.end());
        if (saved_ != kNone && saved_ > position_) saved_ = kNone;  // the saved state is gone
    }
    entries_.push_back(std::move(c));
    ++position_;
    ++pushes_;
}

void EditHistory::clear() {
    entries_.clear();
    position_ = 0;
    saved_ = 0;
}

namespace {
constexpr const char* kJournalTitle = "Diário de Recuperação";
}

bool ChangeLog::write(const Change& c, Prompter& prompter) {
    if (!journal) return true;  // nothing to keep, nothing missed
    if (broken_) return false;
    std::string why;
    if (journal->append(c, why)) {
        failureShown_ = false;
        return true;
    }
    broken_ = true;
    reportFailure(why, prompter);
    return false;
}

void ChangeLog::checkpoint(const Session& s, bool fromFile, Prompter& prompter) {
    if (!journal) return;
    std::string why;
    if (journal->checkpoint(s, fromFile, why)) {
        failureShown_ = false;
        broken_ = false;
        return;
    }
    // The session may have moved on from the journal's start (a load, a new game): changes
    // written after it would replay onto the wrong state.
    broken_ = true;
    reportFailure(why, prompter);
}

void ChangeLog::reportFailure(const std::string& why, Prompter& prompter) {
    if (failureShown_) return;
    failureShown_ = true;
    prompter.message(MessageIcon::Warning, kJournalTitle,
                     "Não foi possível gravar a alteração no diário de recuperação: " + why +
                         ".\nOs dados continuam na memória; salve a sessão assim que puder.");
}

std::string undoText(const EditHistory& h) {
    return h.canUndo() ? "&Desfazer " + h.nextUndo().description : std::string("&Desfazer");
}

std::string redoText(const EditHistory& h) {
    return h.canRedo() ? "&Refazer " + h.nextRedo().description : std::string("&Refazer");
}

namespace {

// Applies `step` (the inverse of the change before the history's position, or the change
// after it) as a move in the history: written to the journal like any change, not kept as a
// new entry, the unsaved flag following the saved position.
void moveInHistory(Session& s, Ports& ports, const Change& entry, Change step, bool forward) {
    EditHistory& h = ports.log->history;
    step.undoable = false;
    step.marksModified = false;
    step.clearsModified = false;
    step.focus = RowFocus::Row;
    step.move = forward ? HistoryMove::Forward : HistoryMove::Back;
    const bool touchesSaved = entry.marksModified || entry.clearsModified;
    commitChange(s, ports, std::move(step));
    if (forward)
        h.stepForward();
    else
        h.stepBack();
    if (touchesSaved) s.modified = !h.atSaved();
    ports.observer.historyChanged();
}

}  // namespace

bool undo(Session& s, Ports& ports) {
    if (!ports.log || !ports.log->history.canUndo()) return false;
    const Change& entry = ports.log->history.nextUndo();
    moveInHistory(s, ports, entry, inverted(entry), false);
    return true;
}

bool redo(Session& s, Ports& ports) {
    if (!ports.log || !ports.log->history.canRedo()) return false;
    const Change& entry = ports.log->history.nextRedo();
    Change again;
    again.steps = entry.steps;
    again.description = entry.description;
    moveInHistory(s, ports, entry, std::move(again), true);
    return true;
}

}  // namespace vexto
