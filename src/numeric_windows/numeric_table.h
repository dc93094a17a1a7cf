#pragma once
// The table of a numeric view: the column headings, the grey rules and 23 rows of label,
// Total, Corretos and Errados. Painted in one widget, so that opening a view costs little
// beside counting its page.
#include <QWidget>

#include <array>
#include <vector>

#include "numbers/numeric_views.h"

namespace vexto {

class NumericTable : public QWidget {
    Q_OBJECT
public:
    explicit NumericTable(QWidget* parent);

    // Rows past the given ones show blanks.
    void setRows(const std::vector<NumericRow>& rows);
    // Widens the label column to the longest label shown, so that names keep their shirt
    // numbers. Every page of a view has the same labels, so this is done once, at opening.
    void fitLabels();
    // A cell by its control id: 201-223 labels, 301-323 Total, 401-423 Corretos, 501-523
    // Errados. An empty cell reads " ".
    QString cellText(int id) const;
    QRect cellRect(int id) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Geometry in dialog units (a quarter of the font's average width, an eighth of its height).
    QRect units(int x, int y, int w, int h) const;

    std::array<std::array<QString, 4>, kNumericRows> cells_;
    int widening_ = 0;  // pixels the label column has grown; the columns after it move along
};

}  // namespace vexto
