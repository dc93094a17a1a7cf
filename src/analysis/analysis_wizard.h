#pragma once
// "&Adicionar nova análise...": four modal pages over the program's one set of analysis
// settings (time, players and actions, markers, carries). Each page shows the settings as
// they stand when it opens and stores its own part when it is left; the last page adds the
// marks of the events that pass and shows the analysis window.
#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vexto {

class Desk;
class MainWindow;

// Edits the program's current marker (the marker pair of the analysis settings) in a modal
// dialog over `owner`; what "&Escolher..." runs.
using MarkerEditor = std::function<void(QWidget* owner)>;

// A page: its buttons end it with their own ids, after the page has stored its settings.
class AnalysisWizardPage : public QDialog {
    Q_OBJECT
public:
    AnalysisWizardPage(Desk& desk, QWidget* owner, const QString& title);
    // The page's buttons, left to right, and which one Escape and the close box press (0:
    // they do nothing).
    void addButtons(QLayout* pageLayout, std::initializer_list<std::pair<int, QString>> buttons, int defaultId,
                    int escapeId);
    QPushButton* button(int id) const;
    void reject() override;

protected:
    // Stores this page's part of the settings for leaving with button `id`; false keeps the
    // page open.
    virtual bool store(int id) = 0;
    Desk& desk_;

private:
    void leave(int id);
    int escapeId_ = 0;
};

// Page 1, "Adicionar Análise - Restrição de tempo".
class TimeRestrictionPage : public AnalysisWizardPage {
    Q_OBJECT
public:
    TimeRestrictionPage(Desk& desk, QWidget* owner);

protected:
    bool store(int id) override;

private:
    QCheckBox* enabled_ = nullptr;
    QLineEdit* fields_[6] = {};  // from period, minutes, seconds; to period, minutes, seconds
};

// Page 2, "Adicionar Análise - Filtros de Evento".
class EventFilterPage : public AnalysisWizardPage {
    Q_OBJECT
public:
    EventFilterPage(Desk& desk, QWidget* owner);

protected:
    bool store(int id) override;

private:
    QCheckBox* byPlayer_ = nullptr;
    QListWidget* players_ = nullptr;
    QCheckBox* byAction_ = nullptr;
    QListWidget* actions_ = nullptr;
    QCheckBox* correct_ = nullptr;
    QCheckBox* wrong_ = nullptr;
};

// Page 3, "Adicionar Análise - Marcadores".
class MarkerChoicePage : public AnalysisWizardPage {
    Q_OBJECT
public:
    MarkerChoicePage(Desk& desk, QWidget* owner, MarkerEditor editMarker);

protected:
    bool store(int id) override;

private:
    QRadioButton* roster_ = nullptr;
    QRadioButton* chosen_ = nullptr;
    MarkerEditor editMarker_;
};

// Page 4, "Adicionar Análise - Toques Finais".
class FinalTouchesPage : public AnalysisWizardPage {
    Q_OBJECT
public:
    FinalTouchesPage(Desk& desk, QWidget* owner);

protected:
    bool store(int id) override;

private:
    QRadioButton* marksOnly_ = nullptr;
    QRadioButton* carries_ = nullptr;
};

// Runs the pages from the first, page to page, until one is left without going on. With
// "&Adicionar esta análise" the marks are added (an undoable change) and the analysis
// window is shown. Without a marker editor, "&Escolher..." is unavailable.
void runAddAnalysisWizard(MainWindow& window, Desk& desk, const MarkerEditor& editMarker = {});

}  // namespace vexto
