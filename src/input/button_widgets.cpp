/*
 * Qt widgets for one action button and one player button, each identified by an index into the
 * current session's tables held by the Desk. Painting reads the session on every paint and passes
 * a look to the painters in button_painter. Mouse presses and releases send
 * chooseAction/releaseAction or choosePlayer/releasePlayer to desk_.document(), and a right-click
 * release on a player button opens the substitution dialog. Each widget keeps only its pressed
 * state, and every use of index_ is checked against the current table size first.
 */
#include "input/button_widgets.h"

#include <QMouseEvent>

#include <algorithm>
#include <string>

#include "app/canvas_widget.h"
#include "app/desk.h"
#include "input/button_painter.h"
#include "input/buttons.h"
#include "input/pane_colours.h"
#include "input/substitution_dialog.h"

namespace vexto {

// A button whose index no longer names an entry belongs to a column about to be rebuilt:
// it shows its bare face and takes no input.

ActionButtonWidget::ActionButtonWidget(Desk& desk, std::size_t index, QWidget* parent)
    : QWidget(parent), desk_(desk), index_(index) {
    setObjectName(QStringLiteral("ZarnoW4"));
    // Every paint covers the whole client area, including the grey face for a stale index, so Qt
    // can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ActionButtonWidget::paintEvent(QPaintEvent*) {
    const ActionTable& actions = desk_.session().actions;
    paintThroughCanvas(this, [&](Canvas& c) {
        if (index_ >= actions.size()) {
            c.fill(pane::kGrey);
            return;
        }
        ActionButtonLook look;
        look.name = actions[index_].name;
        // Each button is h + 1 pixels high, so spacing is height() − 1. A height of 51 gives a
        // spacing of 50 and a label at y 25.
        look.spacing = static_cast<std::uint32_t>(std::max(height() - 1, 0));  // the column is h + 1 high per button
        look.pressedHalf = pressedHalf_;
        look.screenDepth = desk_.screenDepth;
        paintActionButton(c, look);
    });
}

void ActionButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Session& s = desk_.session();
    if (index_ >= s.actions.size()) return;
    // Presses on a stale index or with a button other than the left one leave pressedHalf_ at 0.
    // The matching release then sends no releaseAction.
    pressedHalf_ = actionButtonHalf(event->position().toPoint().x(), width());
    repaint();  // the pressed look shows before the event goes in
    desk_.document().run(chooseAction, s.actions[index_].code, static_cast<std::uint8_t>(pressedHalf_));
}

void ActionButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release is acted on only after a press that set a half, so each releaseAction follows one
    // chooseAction.
    if (event->button() != Qt::LeftButton || pressedHalf_ == 0) return;
    pressedHalf_ = 0;
    repaint();
    desk_.document().run(releaseAction);
}

PlayerButtonWidget::PlayerButtonWidget(Desk& desk, std::size_t index, QWidget* parent)
    : QWidget(parent), desk_(desk), index_(index) {
    setObjectName(QStringLiteral("ZarnoW3"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Player buttons are not repainted by their own events alone: these Desk signals schedule a
    // repaint when the buttons or the anonymous mode change.
    connect(&desk_, &Desk::playerButtonsRepaint, this, qOverload<>(&QWidget::update));
    connect(&desk_, &Desk::anonymousModeChanged, this, qOverload<>(&QWidget::update));
}

void PlayerButtonWidget::paintEvent(QPaintEvent*) {
    const Session& s = desk_.session();
    PlayerButtonLook look;
    // A button whose index is past the current list shows its bare face, like buttons being
    // rebuilt.
    look.ready = s.buttons.ready && index_ < s.buttons.buttons.size();
    if (look.ready) {
        const PlayerButton& b = s.buttons.buttons[index_];
        look.name = b.nameText();
        look.numberText = b.numberTextText();
    }
    look.sunken = pressed_;
    look.anonymous = s.recording.anonymousPlayerMode;
    paintThroughCanvas(this, [&](Canvas& c) { paintPlayerButton(c, look); });
}

void PlayerButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Session& s = desk_.session();
    if (index_ >= s.buttons.buttons.size()) return;
    pressed_ = true;
    // choosePlayer runs before the sunken repaint, the opposite order to the action button.
    desk_.document().run(choosePlayer, s.buttons.buttons[index_].number);
    repaint();  // sunken at once
}

void PlayerButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A right-button release opens the substitution dialog whatever pressed_ is, since right
    // presses never set it.
    if (event->button() == Qt::RightButton) {
        substitute();
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    desk_.document().run(releasePlayer);
    update();
}

void PlayerButtonWidget::substitute() {
    const Session& s = desk_.session();
    if (index_ >= s.buttons.buttons.size()) return;
    // The target number is copied out before the dialog opens, so it stays valid when the change
    // replaces the buttons.
    const std::int32_t target = s.buttons.buttons[index_].number;
    SubstitutionDialog dialog(desk_, target, this);
    // A cancelled dialog, or an accepted one with no line chosen, substitutes nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenLine()) return;
    const std::string line = *dialog.chosenLine();
    // The change rebuilds the column, this button included: nothing of it is used after.
    desk_.document().run(substitutePlayer, target, line);
}

}  // namespace vexto
