#pragma once
// "Saída em Lote": the name prefix and width of the batch pictures, the attack side shown on
// the soccer field, and the folder the files go into. OK checks what was typed and stays
// open to have it corrected; it changes nothing itself.
#include <QDialog>

#include <cstdint>
#include <string>

class QLineEdit;
class QRadioButton;

namespace vexto {

class Desk;

class BatchDialog : public QDialog {
    Q_OBJECT
public:
    // `folder`: where the files go unless the user chooses another.
    BatchDialog(Desk& desk, QWidget* owner, const QString& folder);

    std::string prefix() const;  // UTF-8
    int pictureWidth() const;    // checked on OK
    std::uint32_t attackIndication() const;
    QString folder() const;

    void accept() override;

private:
    void chooseFolder();
    void refuse(QLineEdit* field, const std::string& title, const std::string& text);

    Desk& desk_;
    QLineEdit* prefix_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QRadioButton* sides_[3] = {};
};

// Why a prefix cannot begin the batch's file names (UTF-8 text for a message), or nothing
// when it can: no folder separators, no "..", no control characters and none of <>:"|?*.
std::string batchPrefixProblem(const QString& prefix);

}  // namespace vexto
