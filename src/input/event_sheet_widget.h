#pragma once
// The event sheet "Planilha de Eventos": a sub-window (ZarnoWb) holding the body (ZarnoWc)
// with its 64 row windows. Its caption always looks active. Closing it hides the ring on the
// field; the menu opens it again with nothing selected.
#include <QMdiSubWindow>

namespace vexto {

class Desk;
class SheetBody;

class EventSheet : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit EventSheet(Desk& desk, QWidget* parent = nullptr);
    ~EventSheet() override;
    // Page Up, Page Down, Up and Down from the main window.
    void forwardKey(QKeyEvent* event);
    SheetBody* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void paintActiveCaption();
    void goneFromDesk();

    Desk& desk_;
    SheetBody* body_ = nullptr;
};

}  // namespace vexto
