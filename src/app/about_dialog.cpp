/*
 * Builds the About dialog from three bitmaps around a column of Portuguese texts, with a Close
 * button that accepts it. A left click with Shift and Ctrl held inside the hidden spot opens a
 * frameless animation window instead of reaching the dialog. That window runs its own timer, which
 * raises a frame counter every interval and asks for a repaint. Each paint hands the counter to
 * the frame painter through the Canvas. A left click closes the window, and it then deletes
 * itself.
 */
#include "app/about_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/about.h"
#include "app/canvas_widget.h"
#include "app/desk.h"
#include "app/main_layout.h"
#include "app/splash_painter.h"
#include "paint/bitmaps.h"

namespace vexto {

namespace {

// Makes a label owned by `parent` that shows bitmap `id` and carries `name` as its object name, so
// the picture can be looked up by name.
QLabel* picture(int id, const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(QPixmap::fromImage(bitmap(id)));
    return l;
}

}  // namespace

AboutDialog::AboutDialog(Desk& desk, QWidget* owner) : QDialog(owner), desk_(desk) {
    setWindowTitle(QStringLiteral("Sobre o Vexto"));
    // The desk's screen depth, which is taken from the primary screen at start, decides which logo
    // bitmap is shown.
    const AboutPictures p = aboutPictures(desk_.screenDepth);
    auto* top = new QHBoxLayout;
    top->addWidget(picture(p.emblem, "picture103", this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("<b>Vexto 1.0</b>"), this);
    texts->addWidget(name);
    texts->addWidget(new QLabel(QStringLiteral("Aplicação de Scouting Esportivo"), this));
    texts->addWidget(new QLabel(QStringLiteral("Futebol, vôlei de praia, futsal e basquete."), this));
    texts->addWidget(new QLabel(QStringLiteral("Cada alteração é gravada no diário de recuperação."), this));
    texts->addStretch();
    top->addLayout(texts, 1);
    top->addWidget(picture(p.logo, "picture101", this), 0, Qt::AlignTop);
    auto* close = new QPushButton(QStringLiteral("&Fechar"), this);
    close->setDefault(true);
    // Close is the default button, so Enter also accepts the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(picture(p.strip, "picture997", this));
    bottom->addStretch();
    bottom->addWidget(close);
    // Passing `this` installs the outer layout on the dialog; the two rows nest inside it, texts
    // between emblem and logo above, strip and button below.
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(bottom);
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
    // The position is in dialog coordinates, which is what aboutAnimationSpot tests: (70, 30) lies
    // inside the spot, (80, 30) does not.
    const QPoint at = event->position().toPoint();
    const auto mods = event->modifiers();
    if (event->button() == Qt::LeftButton && (mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier) &&
        aboutAnimationSpot(at.x(), at.y())) {
        (new AnimationWindow(parentWidget()))->show();
        // The base handler is skipped, so the click that opens the animation does nothing else to
        // the dialog.
        return;
    }
    QDialog::mousePressEvent(event);
}

AnimationWindow::AnimationWindow(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ZarnoWh"));
    setWindowTitle(QStringLiteral("Why Titles in an Egg ?"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kAnimationWidth, kAnimationHeight);
    // Without a primary screen the window stays where Qt places it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect d = screen->geometry();
        // Centred on the screen: on 1920 x 1080 the offset is ((1920 - 200) / 2, (1080 - 170) / 2)
        // = (860, 455), added to the screen's origin.
        const PixelRect r = animationWindowRect(d.width(), d.height());
        move(d.x() + r.x, d.y() + r.y);
    }
    connect(&timer_, &QTimer::timeout, this, [this] {
        // frame_ only grows; the picture for a frame is chosen from it at paint time.
        ++frame_;
        update();
    });
    timer_.start(kAnimationIntervalMs);
}

void AnimationWindow::paintEvent(QPaintEvent*) {
    paintThroughCanvas(this, [&](Canvas& c) { paintAnimationFrame(c, frame_); });
}

void AnimationWindow::mousePressEvent(QMouseEvent* event) {
    // Other buttons are neither handled nor passed to the base, so they do nothing.
    if (event->button() == Qt::LeftButton) close();
}

}  // namespace vexto
