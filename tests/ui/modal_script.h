#pragma once
// Drives the modal dialogs that a command opens one after the other: each step waits until
// the active modal dialog has its title and then acts on it with real clicks and keys. A
// dialog nobody expected is a failure and is closed, so a test never hangs on it.
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace vexto::test {

class ModalScript {
public:
    using Act = std::function<void(QDialog* dialog)>;

    ModalScript() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ModalScript& on(const QString& title, Act act) {
        steps_.push_back({title, std::move(act)});
        return *this;
    }
    bool finished() const { return steps_.empty(); }
    QStringList seen;  // the title of every dialog acted on, in order

private:
    struct Step {
        QString title;
        Act act;
    };
    void poll() {
        // Only dialogs: the progress windows of an export are modal too, and left alone.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (steps_.empty() || dialog->windowTitle() != steps_.front().title) {
            ADD_FAILURE() << "unexpected dialog \"" << dialog->windowTitle().toStdString() << "\"";
            dialog->hide();  // ends its exec()
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        seen << step.title;
        step.act(dialog);
    }

    QTimer timer_;
    std::deque<Step> steps_;
};

// A child of a dialog by its object name ("button3", "edit101"); fails the test when missing.
template <typename T>
T* part(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name << " in " << dialog->windowTitle().toStdString();
    return w;
}

}  // namespace vexto::test
