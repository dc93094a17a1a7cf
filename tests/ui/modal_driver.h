#pragma once
// Drives modal dialogs that a command opens with exec(): each queued step waits for the next
// modal dialog of its type and acts on it. A modal dialog that no step expects is recorded
// and rejected, so that a wrong dialog fails the test instead of blocking it. The newest
// driver is the one that acts.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace vexto::test {

class ModalDriver {
public:
    ModalDriver() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
        active() = this;
    }
    ~ModalDriver() {
        if (active() == this) active() = nullptr;
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The next modal dialog is a T: run `act` on it (it should close the dialog).
    template <typename T>
    ModalDriver& then(std::function<void(T&)> act) {
        steps_.push_back({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                          [act](QWidget* w) { act(*qobject_cast<T*>(w)); }});
        return *this;
    }

    bool done() const { return steps_.empty(); }
    QStringList unexpected;  // titles of dialogs no step expected

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    // A step acts from a posted call, not from the timer: a timer does not fire again while
    // its own handler runs, and a step may open a dialog of its own (a nested exec) that
    // the next step must see. Each dialog is taken once.
    static ModalDriver*& active() {
        static ModalDriver* driver = nullptr;
        return driver;
    }

    void poll() {
        if (active() != this) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        for (const QPointer<QWidget>& w : handled_)
            if (w == modal) return;
        handled_.emplace_back(modal);
        if (!steps_.empty() && steps_.front().matches(modal)) {
            QPointer<QWidget> target(modal);
            QMetaObject::invokeMethod(
                &timer_, [act = std::move(steps_.front().act), target] { if (target) act(target); },
                Qt::QueuedConnection);
            steps_.pop_front();
            return;
        }
        unexpected << modal->windowTitle();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
    }

    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<QPointer<QWidget>> handled_;
};

// Clicks a push button of a dialog by its objectName ("button1" is OK).
inline void press(QWidget& dialog, const char* name) {
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types text into the focused field of `w`, accents included (QTest's keyClicks knows ASCII
// only): each character is one key press carrying that character.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

}  // namespace vexto::test

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
