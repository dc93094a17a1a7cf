#pragma once
// Keyboard use of a group of radio buttons as on every desktop: Tab enters the group at its
// checked button, the arrow keys move the check within the group.
#include <QRadioButton>

#include <vector>

namespace vexto {

inline void tabToCheckedRadio(const std::vector<QRadioButton*>& group) {
    auto update = [group] {
        bool any = false;
        for (QRadioButton* r : group) any = any || r->isChecked();
        // With nothing checked, Tab stops at the first button.
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i]->setFocusPolicy(group[i]->isChecked() || (!any && i == 0) ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* r : group) QObject::connect(r, &QRadioButton::toggled, r, update);
    update();
}

}  // namespace vexto
