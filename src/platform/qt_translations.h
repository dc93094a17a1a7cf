#pragma once
// Qt's own texts (the file chooser, standard buttons, the context menu of a text field) in
// Brazilian Portuguese, like every text of the program.
class QCoreApplication;
class QTranslator;

namespace vexto {

// Installs Qt's Brazilian Portuguese texts on the application and returns them (owned by
// the application); null where they are not installed, and Qt's texts then stay in English.
QTranslator* installQtPortuguese(QCoreApplication& app);

}  // namespace vexto
