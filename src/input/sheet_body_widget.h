#pragma once
// The event sheet's body (ZarnoWc): column headings, row numbers and the vertical scroll bar,
// over 64 row windows (ZarnoWf), row i showing event topIndex + i. The body keeps its own
// first row; the selection is the session's and changes through the core. It follows the
// session's rows through the desk's signals, repainting only what they name.
#include <QAbstractScrollArea>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/event_sheet.h"
#include "model/ports.h"

class QMenu;

namespace vexto {

class Desk;
class SheetBody;

class SheetRow : public QWidget {
    Q_OBJECT
public:
    SheetRow(SheetBody& body, int index, QWidget* parent);
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    SheetBody& body_;
    int index_;
};

class SheetBody : public QAbstractScrollArea {
    Q_OBJECT
public:
    SheetBody(Desk& desk, QWidget* parent);

    std::int64_t topIndex() const { return top_; }
    SheetRow* row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // "Editar este evento", "Inserir novo evento após este", "Deletar este evento".
    QMenu* contextMenu() const { return menu_; }
    int clientHeight() const;

    // Page Up, Page Down, Up and Down scroll and select; false for any other key.
    bool takeKey(const QKeyEvent* event);
    // Selects event k (the last one for k past the end) and rings it on the field.
    void selectRow(std::int64_t k);
    SheetRowView rowView(int i) const;
    // The event row window i shows, or nothing.
    std::optional<std::int64_t> rowEventAt(int i) const;
    void rowRightPressed(int i, QPoint globalPos);
    void editRow(int i);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::int64_t count() const;
    std::int64_t selected() const;
    // Shows event `top` in the first row: scroll bar, body and rows.
    void showFrom(std::int64_t top);
    void repaintAll();
    void repaintEvent(std::int64_t k);
    void scrollRequested(int sliderAction);
    // The ring follows the selected event when it moved or changed place.
    void followRing();

    void eventsInserted(std::size_t first, std::size_t count, RowFocus focus);
    void eventsRemoved(std::size_t first, const std::vector<EventRecord>& removed);
    void eventChanged(std::size_t row);
    void eventsReset();
    void selectionChanged(std::int32_t before, std::int32_t after);

    Desk& desk_;
    std::int64_t top_ = 0;
    bool syncing_ = false;  // the scroll bar is being set, not moved
    bool placed_ = false;   // its first row was chosen (not just the start at 0)
    int placedHeight_ = 0;  // the client height the first row was chosen for
    std::array<SheetRow*, kSheetRows> rows_{};
    QMenu* menu_ = nullptr;
    int menuRow_ = -1;
};

}  // namespace vexto
