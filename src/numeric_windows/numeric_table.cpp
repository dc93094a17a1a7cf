/*
 * Paints a numeric view's table in one widget. setRows stores a label and three number strings per
 * row in cells_. fitLabels measures the labels and sets widening_. cellRect, sizeHint and
 * paintEvent place everything in dialog units, with the label column widened by widening_ and
 * everything to its right shifted by it. A cell is addressed by a control id: the hundreds pick
 * the column and the last two digits the row.
 */
#include "numeric_windows/numeric_table.h"

#include <QPainter>

#include <algorithm>

#include "platform/qt_text.h"

namespace vexto {

namespace {

// Columns: x of the label and of the three numbers, the width of a cell.
constexpr int kColumnX[4] = {4, 87, 167, 247};
constexpr int kCellWidth = 68;
constexpr int kCellHeight = 8;
constexpr int kHeadingX[3] = {112, 182, 252};
constexpr int kHeadingWidth = 32;
constexpr int kRuleY = 12;      // under the headings
constexpr int kFirstRowY = 18;  // rows 10 units apart
constexpr int kRowStep = 10;
constexpr int kWidth = 322;
// The last row's top plus a cell height and 2 units of margin. With 23 rows that is 18 + 10 * 22 +
// 8 + 2 = 248 units.
constexpr int kHeight = kFirstRowY + kRowStep * (kNumericRows - 1) + kCellHeight + 2;
constexpr int kLineX = 81;        // the grey line between the labels and the numbers
constexpr int kMaxWidening = 120;  // beyond this a label is cut at its cell's edge

// For example, id 315 gives row 14 and column 1 (the Total of the 15th row), and id 201 gives row
// 0 and column 0.
int rowOf(int id) { return id % 100 - 1; }
int columnOf(int id) { return id / 100 - 2; }
// Rejects ids outside the grid. For example, 200 gives row -1 and 224 gives row 23.
bool validId(int id) { return columnOf(id) >= 0 && columnOf(id) < 4 && rowOf(id) >= 0 && rowOf(id) < kNumericRows; }

}  // namespace

NumericTable::NumericTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("numericTable"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setRows({});
}

void NumericTable::setRows(const std::vector<NumericRow>& rows) {
    // Loops over the table's own rows, so given rows beyond them are ignored and missing ones
    // become blanks.
    for (std::size_t r = 0; r < cells_.size(); ++r) {
        const NumericRow* row = r < rows.size() ? &rows[r] : nullptr;
        const std::string* texts[] = {row ? &row->label : nullptr, row ? &row->total : nullptr,
                                      row ? &row->correct : nullptr, row ? &row->wrong : nullptr};
        // A blank is a space rather than an empty string, which is what cellText reports for an
        // empty cell.
        for (std::size_t c = 0; c < 4; ++c) cells_[r][c] = texts[c] ? qs(*texts[c]) : QStringLiteral(" ");
    }
    update();
}

QString NumericTable::cellText(int id) const {
    return validId(id) ? cells_[static_cast<std::size_t>(rowOf(id))][static_cast<std::size_t>(columnOf(id))] : QString();
}

QRect NumericTable::units(int x, int y, int w, int h) const {
    const QFontMetrics fm = fontMetrics();
    // For example, with an average width of 8 px and a height of 16 px, x = 87 units is 174 px and
    // y = 18 units is 36 px.
    const double ux = fm.averageCharWidth() / 4.0, uy = fm.height() / 8.0;
    return QRect(qRound(x * ux), qRound(y * uy), qRound(w * ux), qRound(h * uy));
}

void NumericTable::fitLabels() {
    int widest = 0;
    for (const auto& row : cells_) widest = std::max(widest, fontMetrics().horizontalAdvance(row[0]));
    // Extra width is the widest label plus 2 px minus the cell width, kept between 0 and
    // kMaxWidening units. For example, a 150 px label in a 136 px cell gives 16 px.
    widening_ = std::clamp(widest + 2 - units(0, 0, kCellWidth, 0).width(), 0, units(0, 0, kMaxWidening, 0).width());
    // sizeHint depends on widening_, so the layout is told to ask again.
    updateGeometry();
    update();
}

QRect NumericTable::cellRect(int id) const {
    if (!validId(id)) return {};
    QRect r = units(kColumnX[columnOf(id)], kFirstRowY + kRowStep * rowOf(id), kCellWidth, kCellHeight);
    // The label cell grows while the number cells move right by the same amount.
    if (columnOf(id) == 0)
        r.setWidth(r.width() + widening_);
    else
        r.translate(widening_, 0);
    return r;
}

QSize NumericTable::sizeHint() const { return units(0, 0, kWidth, kHeight).size() + QSize(widening_, 0); }

void NumericTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(palette().color(QPalette::Mid));
    const QRect across = units(40, kRuleY, kWidth - 40, 0);
    // The rule under the headings starts 40 units in and is lengthened by the label column's
    // growth.
    p.drawLine(across.left(), across.top(), across.right() + widening_, across.top());
    const QRect down = units(kLineX, 0, 0, kHeight).translated(widening_, 0);
    p.drawLine(down.left(), down.top(), down.left(), down.bottom());

    p.setPen(text);
    const char* headings[] = {"Total", "Corretos", "Errados"};
    for (int c = 0; c < 3; ++c)
        p.drawText(units(kHeadingX[c], 0, kHeadingWidth + 16, kCellHeight).translated(widening_, 0),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(headings[c]));
    // A text longer than its cell is cut at the cell's edge (drawText clips to the box).
    for (int r = 0; r < kNumericRows; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawText(cellRect(201 + 100 * c + r), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

}  // namespace vexto
