#include "files/event_sequence_import.h"

#include <algorithm>
#include <utility>

#include "files/binary_io.h"
#include "files/file_reading.h"
#include "files/records.h"
#include "model/change.h"
#include "files/session_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

bool parseEventSequence(std::string_view bytes, EventSequence& out, std::string& error) {
    ByteReader r(bytes);
    EventSequence seq;
    if (!r.u32(seq.announced)) {
        error = bytes.empty() ? "o arquivo está vazio" : reasonEnded("número de eventos");
        return false;
    }
    // Never more records than the bytes hold, whatever the count says.
    const std::uint64_t present = r.remaining() / kEventRecordSize;
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(seq.announced, present));
    const unsigned char* p = nullptr;
    r.block(n * kEventRecordSize, p);
    seq.events.assign(PackedEvents(p), PackedEvents(p + n * kEventRecordSize));
    out = std::move(seq);
    return true;
}

void applyEventSequence(Session& s, Ports& ports, const std::string& path, std::vector<EventRecord>&& events) {
    Change c;
    c.description = "importação de eventos";
    c.focus = RowFocus::Append;
    c.marksModified = !events.empty();
    c.steps.push_back(SetFileName{s.sessionFileName, path});
    if (s.sheet.selectedIndex != -1) c.steps.push_back(SetSelection{s.sheet.selectedIndex, -1});
    if (!s.events.empty()) c.steps.push_back(EraseEvents{0, s.events.records()});
    if (!events.empty()) c.steps.push_back(InsertEvents{0, std::move(events)});
    if (!s.comments.empty()) c.steps.push_back(SetComments{s.comments, {}});
    // The old files hold soccer events; an edited soccer table stays as it is.
    if (s.sport != SportKind::Soccer) {
        c.steps.push_back(SetSport{s.sport, SportKind::Soccer});
        c.steps.push_back(SetActions{s.actions, defaultActions(SportKind::Soccer)});
    }
    const bool any = c.marksModified;
    commitChange(s, ports, std::move(c));
    if (any) s.recording.clearSelection();
    ports.observer.recordingChanged();
    ports.observer.statusInvalidated();
    ports.observer.fieldRepaint();
    ports.prompter.message(MessageIcon::Information, "Aviso",
                           "Como resultado do processo de importação, os\n"
                           "comentários estão em branco e o esporte foi definido como futebol.");
}

bool importEventSequence(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseOpenFile(
        {"Carregar Sequência de Eventos", "Event Sequence Files", "*.esf", "esf", false});
    if (!chosen || chosen->empty()) return false;
    return importEventSequenceFile(s, ports, *chosen);
}

bool importEventSequenceFile(Session& s, Ports& ports, const std::string& path) {
    FileBytes bytes;
    std::string why;
    EventSequence seq;
    // The import ties the session to the file, so its name must fit the session's.
    if (!fitsSessionFileName(path)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "Não foi possível abrir \"" + path + "\": " + reasonFileNameTooLong());
        return false;
    }
    const ReadStatus read = readWholeFile(path, kMaxEventSequenceSize, bytes, why);
    if (read == ReadStatus::Unreadable) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "Não foi possível abrir \"" + path + "\": " + why);
        return false;
    }
    if (read == ReadStatus::TooLarge || !parseEventSequence(bytes.view(), seq, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "O arquivo \"" + path + "\" não é uma sequência de eventos válida: " + why);
        return false;
    }
    if (!seq.complete())
        ports.prompter.message(MessageIcon::Warning, "Arquivo Incompleto",
                               "O arquivo \"" + path + "\" termina antes do fim: indica " +
                                   std::to_string(seq.announced) + " eventos, mas só contém dados para " +
                                   std::to_string(seq.events.size()) + ".\nForam importados os eventos completos.");
    applyEventSequence(s, ports, path, std::move(seq.events));
    return true;
}

}  // namespace vexto
