#pragma once
// "Análise Numérica": the whole-team view and the two paged views (per player, per action).
// A page is counted when it is shown; only OK closes a view.
#include <QDialog>

#include "numbers/numeric_views.h"

class QLabel;

namespace vexto {

class NumericTable;
class Desk;
struct Session;

enum class NumericView { Team, PerPlayer, PerAction };

class NumericViewDialog : public QDialog {
    Q_OBJECT
public:
    NumericViewDialog(const Session& s, NumericView view, QWidget* owner);
    int page() const { return page_; }
    NumericTable& table() const { return *table_; }

public Q_SLOTS:
    // Escape and the close box leave the view open.
    void reject() override {}

private:
    void showPage(int page);

    const Session& session_;
    NumericView view_;
    int page_ = 0;
    QLabel* title_ = nullptr;
    NumericTable* table_ = nullptr;
};

// The menu commands' views, owned by `owner`. The callers check that there is something to
// count (events, and for the paged views roster players).
void showTeamNumbers(Desk& desk, QWidget* owner);
void showPlayerNumbers(Desk& desk, QWidget* owner);
void showActionNumbers(Desk& desk, QWidget* owner);

}  // namespace vexto
