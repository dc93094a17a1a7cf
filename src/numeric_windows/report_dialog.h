#pragma once
// "Gerar Relatório": format and contents of a report. OK writes it through the report
// writers (save dialog, file, viewer); every opening starts from the defaults.
#include <QDialog>

#include "numbers/report_options.h"

class QCheckBox;
class QRadioButton;

namespace vexto {

class Desk;

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportDialog(QWidget* owner);
    bool html() const;
    ReportOptions options() const;

private:
    QRadioButton* text_ = nullptr;
    QRadioButton* html_ = nullptr;
    QCheckBox* team_ = nullptr;
    QCheckBox* perPlayer_ = nullptr;
    QCheckBox* perAction_ = nullptr;
    QCheckBox* show_ = nullptr;
};

// "Numérica: &Gerar Relatório".
void showReportDialog(Desk& desk, QWidget* owner);

}  // namespace vexto
