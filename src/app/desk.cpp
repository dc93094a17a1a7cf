/*
 * Turns the core's observer calls into the desk's Qt signals and keeps the desk's one journal. The
 * Relay must exist before ports_, which binds it as the observer, and the class declares relay_
 * first. openJournal, startJournal and resumeJournal each leave log_.journal pointing at whatever
 * journal_ holds. endJournal clears that pointer before the journal is removed and freed.
 */
#include "app/desk.h"

#include <QDir>

#include "journal/journal_file.h"
#include "platform/qt_text.h"

namespace vexto {

// Forwards each call unchanged as the signal of the same name, except the title, which goes
// through setTitle so title_ is stored before the signal.
class Desk::Relay : public SessionObserver {
public:
    explicit Relay(Desk& d) : d_(d) {}
    void eventsInserted(std::size_t first, std::size_t count, RowFocus focus) override {
        Q_EMIT d_.eventsInserted(first, count, focus);
    }
    void eventsRemoved(std::size_t first, const std::vector<EventRecord>& removed) override {
        Q_EMIT d_.eventsRemoved(first, removed);
    }
    void eventChanged(std::size_t row, const EventRecord& before, const EventRecord& after) override {
        Q_EMIT d_.eventChanged(row, before, after);
    }
    void eventsReset() override { Q_EMIT d_.eventsReset(); }
    void selectionChanged(std::int32_t before, std::int32_t after) override { Q_EMIT d_.selectionChanged(before, after); }
    void watchedActionChanged(std::int32_t w) override { Q_EMIT d_.watchedActionChanged(w); }
    void attackDirectionChanged(std::uint32_t dir) override { Q_EMIT d_.attackDirectionChanged(dir); }
    void commentsChanged() override { Q_EMIT d_.commentsChanged(); }
    void commentsLoaded() override { Q_EMIT d_.commentsLoaded(); }
    void recordingChanged() override { Q_EMIT d_.recordingChanged(); }
    void marksChanged() override { Q_EMIT d_.marksChanged(); }
    void historyChanged() override { Q_EMIT d_.historyChanged(); }
    void statusInvalidated() override { Q_EMIT d_.statusInvalidated(); }
    void fieldRepaint() override { Q_EMIT d_.fieldRepaint(); }
    void titleChanged(const std::string& t) override { d_.setTitle(qs(t)); }
    void clockRepaint() override { Q_EMIT d_.clockRepaint(); }
    void actionButtonsRebuilt() override { Q_EMIT d_.actionButtonsRebuilt(); }
    void playerButtonsRebuilt() override { Q_EMIT d_.playerButtonsRebuilt(); }
    void playerButtonsRepaint() override { Q_EMIT d_.playerButtonsRepaint(); }
    void sportChanged() override { Q_EMIT d_.sportChanged(); }
    void anonymousModeChanged(bool on) override { Q_EMIT d_.anonymousModeChanged(on); }

private:
    Desk& d_;
};

Desk::Desk(Prompter& prompter, TimeSource& time, QObject* parent)
    : QObject(parent), relay_(std::make_unique<Relay>(*this)), ports_{prompter, *relay_, time, &log_} {
    // The log reads the program state through this pointer; both are desk members, and the desk
    // cannot be copied, so the address holds while the desk lives.
    log_.program = &program_;
    // The first title is composed from empty input, before any session is loaded.
    title_ = qs(composeTitle({}));
}

Desk::~Desk() = default;

bool Desk::openJournal(const QString& folder, QString* error) {
    endJournal();  // one journal per program: an earlier one has nothing left to keep
    std::string why;
    // cleanPath normalises the folder, so "a//b/" and "a/b" name the same folder.
    journal_ = Journal::create(utf8(QDir::cleanPath(folder)), why);
    // Assigned even when creation failed, so the log then holds null rather than a pointer to the
    // ended journal.
    log_.journal = journal_.get();
    if (!journal_ && error) *error = qs(why);
    return journal_ != nullptr;
}

bool Desk::startJournal(const QString& folder, QString* error) {
    if (!openJournal(folder, error)) return false;
    log_.checkpoint(document_.session(), false, ports_.prompter);
    return true;
}

bool Desk::resumeJournal(const std::string& path, std::uint64_t goodSize, QString* error) {
    std::string why;
    // The journal is resumed before anything else changes, so when it cannot be taken the
    // program's own journal stays in use.
    auto resumed = Journal::resume(path, goodSize, why);
    if (!resumed) {
        if (error) *error = qs(why);
        return false;
    }
    // The program's own journal goes only once the resumed one is in hand.
    endJournal();
    journal_ = std::move(resumed);
    log_.journal = journal_.get();
    return true;
}

void Desk::endJournal() {
    // With no journal there is nothing to remove, so a second call does nothing.
    if (!journal_) return;
    // The log stops writing to the journal before it is removed and freed, so it never holds a
    // dangling pointer.
    log_.journal = nullptr;
    journal_->remove();
    journal_.reset();
}

// Stores the title before emitting, so a slot that calls title() already reads the new one.
void Desk::setTitle(const QString& title) {
    title_ = title;
    Q_EMIT titleChanged(title_);
}

}  // namespace vexto
