#pragma once
// The desktop program's one session and what its windows share about it: the core's state,
// the ports the core calls, the journal and the edit history, and the view state that more
// than one window reads. The core's notifications arrive here and go out as Qt signals, so
// each window listens to what it shows.
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "files/session_file.h"
#include "model/change_log.h"
#include "model/field_input.h"
#include "model/ports.h"
#include "model/program_state.h"
#include "model/session.h"
#include "model/session_document.h"

namespace vexto {

class Journal;

class Desk : public QObject {
    Q_OBJECT
public:
    Desk(Prompter& prompter, TimeSource& time, QObject* parent = nullptr);
    ~Desk() override;

    // The session is read here and changed only through the document's door.
    const Session& session() const { return document_.session(); }
    SessionDocument& document() { return document_; }
    ProgramState& program() { return program_; }
    Ports& ports() { return ports_; }
    ChangeLog& log() { return log_; }
    Prompter& prompter() { return ports_.prompter; }
    TimeSource& time() { return ports_.time; }

    // The field pane's own state: the sheet sets its ring; file choosers clear pressSeen.
    FieldInput& field() { return field_; }
    // The field pane repaints what changed in field() (the sheet's ring).
    void repaintField() { Q_EMIT fieldRepaint(); }

    // The journal in `folder` (made when missing); false with the reason when it cannot be.
    bool openJournal(const QString& folder, QString* error);
    // The same, with the session as it stands written as the journal's start.
    bool startJournal(const QString& folder, QString* error);
    Journal* journal() { return journal_.get(); }
    // Goes on writing the journal a dead program left (its session just recovered) instead
    // of this program's own, which goes. False, with the reason, when it cannot be taken.
    bool resumeJournal(const std::string& path, std::uint64_t goodSize, QString* error);
    // The program ends with nothing left to recover: the journal goes.
    void endJournal();

    // Program-wide view state.
    bool autosaveOn = false;
    AutosaveState autosave;
    int screenDepth = 24;
    bool layoutCreated = false;
    bool clockPaneShown = true;
    bool sheetShown = false;
    bool statusShown = false;

    // The title as the windows show it (composed, or with the clock while its pane is hidden).
    void setTitle(const QString& title);
    QString title() const { return title_; }

Q_SIGNALS:
    void eventsInserted(std::size_t first, std::size_t count, vexto::RowFocus focus);
    void eventsRemoved(std::size_t first, const std::vector<vexto::EventRecord>& removed);
    void eventChanged(std::size_t row, const vexto::EventRecord& before, const vexto::EventRecord& after);
    void eventsReset();
    void selectionChanged(std::int32_t before, std::int32_t after);
    void watchedActionChanged(std::int32_t watched);
    void attackDirectionChanged(std::uint32_t direction);
    void commentsChanged();
    void commentsLoaded();
    void recordingChanged();
    void marksChanged();
    void historyChanged();
    void statusInvalidated();
    void fieldRepaint();
    void titleChanged(const QString& title);
    void clockRepaint();
    void actionButtonsRebuilt();
    void playerButtonsRebuilt();
    void playerButtonsRepaint();
    void sportChanged();
    void anonymousModeChanged(bool on);

private:
    class Relay;  // the core's observer, turning its calls into these signals
    friend class Relay;
    std::unique_ptr<Relay> relay_;

    ProgramState program_;
    FieldInput field_;
    ChangeLog log_;
    Ports ports_;
    SessionDocument document_{ports_};
    std::unique_ptr<Journal> journal_;
    QString title_;
};

}  // namespace vexto
