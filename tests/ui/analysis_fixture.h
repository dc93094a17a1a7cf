#pragma once
// A soccer game with a small team and a few recorded events, among them a carry, for the
// analysis windows: the wizard, the analysis window, its export and the batch.
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>

#include <vector>

#include "analysis/analysis_picture.h"
#include "analysis/analysis_window.h"
#include "analysis/gif_reader.h"
#include "model/session.h"
#include "modal_script.h"
#include "ui_fixture.h"

namespace vexto::test {

class AnalysisFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
        TeamRoster roster;
        roster.count = 3;
        roster[0] = {"Ana", 7, {kShapeSquare, 0x0000FF}};
        roster[1] = {"Bia", 10, {kShapeCircle, 0x00FFFF}};
        roster[2] = {"Cida", 4, {kShapeStar, 0xFF0000}};
        desk.document().run(setRoster, roster);
        // player, period, minutes, seconds, action, outcome, x, y
        const EventRecord events[] = {
            {7, 1, 5, 0, 7000, kOutcomeCorrect, 100, 50},   {7, 1, 6, 0, 7000, kOutcomeWrong, 120, 60},
            {10, 1, 10, 0, 7001, kOutcomeCorrect, 200, 100}, {10, 1, 20, 0, 7002, kOutcomeWrong, 250, 150},
            {7, 1, 30, 0, 7000, kOutcomeCorrect, 60, 40},    {7, 1, 30, 2, 7006, kOutcomeCorrect, 80, 60},
            {7, 1, 30, 4, 7006, kOutcomeCorrect, 100, 90},   {7, 1, 30, 6, 7004, kOutcomeCorrect, 150, 120},
            {4, 1, 44, 0, 7002, kOutcomeCorrect, 30, 200},   {10, 2, 3, 0, 7000, kOutcomeCorrect, 300, 200},
        };
        for (const EventRecord& e : events) vexto::test::arranged(desk).events.append(e);
    }

    AnalysisWindow* analysisWindow() const { return findAnalysisWindow(window); }

    // What the analysis window must show at `size` for the marks as they stand.
    QImage expectedPicture(QSize size) {
        const AnalysisViewState state{desk.session().sport, desk.program().attackIndication,
                                      desk.session().recording.insertMode};
        return renderAnalysisPicture(size.width(), size.height(), state, desk.program().marks);
    }
};

// The picture of a GIF file, decoded by the tests' own reader.
inline QImage decodedGif(const std::string& path) {
    const GifFile g = readGif(readFile(path));
    const std::vector<std::uint32_t> px = gifPixels(g);
    QImage img(g.imageWidth, g.imageHeight, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, 0xFF000000u | px[static_cast<std::size_t>(y * img.width() + x)]);
    return img;
}

inline QImage shown(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Clicks a list row, with Shift or Ctrl to extend the selection.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
}
// Types the text key by key; letters beyond ASCII go as the text of a key event.
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(w, ch.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
}
// Check and radio boxes answer on their box and text only: they are clicked near the box.
inline void clickButton(QWidget* dialog, const char* name) {
    auto* b = part<QAbstractButton>(dialog, name);
    if (!b) return;
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, box ? QPoint(6, b->height() / 2) : b->rect().center());
}

}  // namespace vexto::test
