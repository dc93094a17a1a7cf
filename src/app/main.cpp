// vexto: the desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>

#include <ctime>

#include "app/desk.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "files/atomic_file.h"
#include "journal/set_aside.h"
#include "platform/qt_prompter.h"
#include "platform/qt_text.h"
#include "platform/qt_translations.h"

namespace {

// A question box is centred over its owner as the owner stands when the box opens. Before the
// window system has shown the main window maximised it is still a small window in the
// corner, so the questions of the start wait for that (briefly, should it never come).
void waitUntilShown(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        const QWindow* w = window.windowHandle();
        if (w && w->isExposed()) break;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    // A save past the file-size limit fails as a write and is reported, rather than ending
    // the program with unsaved work.
    vexto::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexto"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    vexto::installQtPortuguese(app);
    vexto::QtPrompter prompter;
    vexto::SystemTimeSource time;
    vexto::Desk desk(prompter, time);
    if (QScreen* screen = QGuiApplication::primaryScreen()) desk.screenDepth = screen->depth();
    QObject::connect(&prompter, &vexto::QtPrompter::fileDialogOpening, [&desk] { desk.field().pressSeen = false; });
    vexto::MainWindow window(desk);
    prompter.setOwner(&window);
    window.resize(640, 480);
    window.showMaximized();
    waitUntilShown(window);
    QStringList files;
    // Absolute, so that the title and every later save name the same file wherever it runs.
    for (const QString& a : QApplication::arguments().mid(1)) files << QFileInfo(a).absoluteFilePath();
    QString noFolder;
    const QString journals = vexto::journalFolder(&noFolder);
    // Journals set aside at earlier starts are kept a month, and the ten newest always.
    if (!journals.isEmpty()) vexto::pruneSetAsideJournals(vexto::utf8(journals), std::time(nullptr));
    vexto::startDesk(desk, window, files, journals, noFolder);
    return QApplication::exec();
}
