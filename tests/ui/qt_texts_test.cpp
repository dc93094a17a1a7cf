// Qt's own texts in the program's language: the file chooser behind every open and save.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "platform/qt_translations.h"

namespace vexto {
namespace {

TEST(QtTexts, TheFileChooserSpeaksPortuguese) {
    // installQtPortuguese gives back the translator it installed, or null when Qt's Portuguese
    // texts are absent. The test keeps that pointer so it can remove and delete the translator at
    // the end.
    QTranslator* texts = installQtPortuguese(*QCoreApplication::instance());
    ASSERT_NE(texts, nullptr) << "Qt's Brazilian Portuguese texts are not installed";
    {
        QFileDialog dialog(nullptr, QStringLiteral("Salvar Sessão do Vexto"));
        // Qt's own dialog is required here. Its buttons sit in a QDialogButtonBox that findChild
        // can reach, which a native chooser would not offer.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* box = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        // The mnemonic '&' is stripped so the check does not depend on which letter the
        // translation marks for Alt.
        EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
        EXPECT_EQ(box->button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Salvar"));
    }
    // The translator is removed from the application before it is deleted, so nothing run
    // afterwards looks texts up through a freed object.
    QCoreApplication::removeTranslator(texts);
    delete texts;
}

}  // namespace
}  // namespace vexto
