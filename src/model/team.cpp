#include "model/cp1252.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {
void installButtons(Session& s, Ports& ports, std::vector<PlayerButton> buttons) {
    s.buttons.ready = false;
    if (buttons.size() > static_cast<std::size_t>(kMaxPlayerButtons)) buttons.resize(kMaxPlayerButtons);
    s.buttons.buttons = std::move(buttons);
    s.buttons.ready = true;
    s.buttons.created = true;
    ports.observer.playerButtonsRebuilt();
}
}  // namespace

void rebuildPlayerButtons(Session& s, Ports& ports, const std::vector<std::string>& texts) {
    std::vector<PlayerButton> buttons;
    for (std::size_t i = 0; i < texts.size() && i < static_cast<std::size_t>(kMaxPlayerButtons); ++i) {
        const std::string& t = texts[i];
        PlayerButton b;
        auto comma = t.find(',');
        if (comma == std::string::npos) {
            b.setName(t);
            b.setNumberText("");
        } else {
            b.setName(t.substr(0, comma));
            b.setNumberText(comma + 2 <= t.size() ? t.substr(comma + 2) : std::string());
        }
        b.number = leadingNumber(b.numberTextText());
        buttons.push_back(b);
    }
    installButtons(s, ports, std::move(buttons));
}

void restorePlayerButtons(Session& s, Ports& ports, std::vector<PlayerButton> images) {
    installButtons(s, ports, std::move(images));
}

void removeTeamAndButtons(Session& s, Ports& ports) {
    s.buttons.ready = false;
    s.buttons.buttons.clear();
    s.roster.count = 0;
    ports.observer.playerButtonsRebuilt();
}

void toggleAnonymousPlayerMode(Session& s, Ports& ports) {
    RecordingState& r = s.recording;
    if (r.anonymousPlayerMode) {
        r.anonymousPlayerMode = false;
        r.playerGiven = false;
    } else {
        r.anonymousPlayerMode = true;
    }
    ports.observer.anonymousModeChanged(r.anonymousPlayerMode);
    ports.observer.playerButtonsRepaint();
}

int playerButtonHeight(int clientHeight, int buttonCount) {
    return buttonCount == 0 ? 36 : (clientHeight - 90) / buttonCount;
}

}  // namespace vexto
