// "Análise Numérica": the whole-team view and the two paged views, through menus 311-313.
#include <QLabel>

#include "model/cp1252.h"
#include "modal_driver.h"
#include "numeric_windows/numeric_table.h"
#include "numeric_windows/numeric_view_dialog.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::ModalDriver;
using test::press;

// Every test starts from a new game, so the menu commands that open the numeric views are present.
class NumericViews : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        newGame();
    }
    // Passe: Goleiro (7) 3 correct and 1 wrong, Zagueiro (3) 4 wrong. Chute: one event of
    // player 0, outcome 0 (an import's), which counts as correct. Lateral (5) has nothing.
    void fill() {
        Session& s = vexto::test::arranged(desk);
        // Only Passe and Chute are screen actions, so both views list exactly these two actions,
        // in this order.
        applyScreenActions(s, desk.ports(), {{"Passe", 7000}, {"Chute", 7004}});
        TeamRoster r;
        r[0] = {"Goleiro", 7, {}};
        r[1] = {"Zagueiro", 3, {}};
        r[2] = {"Lateral", 5, {}};
        r.count = 3;
        // The roster holds three players. Their shirt numbers (7, 3 and 5) are what the events'
        // player field is matched against.
        setRoster(s, desk.ports(), r);
        auto add = [&](std::uint32_t code, std::int32_t player, std::uint8_t outcome, int times) {
            for (int i = 0; i < times; ++i) {
                EventRecord e;
                e.actionCode = code;
                e.player = player;
                e.outcome = outcome;
                s.events.append(e);
            }
        };
        // Outcome 3 counts as correct and outcome 4 as wrong. For Passe this gives a total of 3 +
        // 1 + 4 = 8, with 3 correct and 5 wrong.
        add(7000, 7, 3, 3);
        add(7000, 7, 4, 1);
        add(7000, 3, 4, 4);
        add(7004, 0, 0, 1);
    }
    // The page title (101) or a table cell by its control id.
    static QString cell(NumericViewDialog& d, int id) {
        // The page title is a label and not a table cell, so id 101 is looked up as the
        // "static101" child instead of through the table.
        if (id != 101) return d.table().cellText(id);
        auto* l = d.findChild<QLabel*>(QStringLiteral("static101"));
        EXPECT_NE(l, nullptr);
        return l ? l->text() : QString();
    }
    // Row r (0-based): label, Total, Corretos, Errados.
    static QStringList row(NumericViewDialog& d, int r) {
        // The control ids step by 100 per column and by 1 per row. Row 2 is therefore 203, 303,
        // 403 and 503.
        return {cell(d, 201 + r), cell(d, 301 + r), cell(d, 401 + r), cell(d, 501 + r)};
    }
    // The first and last columns of a cell that hold anything but the background; -1 for none.
    static std::pair<int, int> inkColumns(const QImage& image, const QRect& cell) {
        // The cell's top-left pixel is taken as its background. Any other colour in the cell
        // counts as ink.
        const QRgb background = image.pixel(cell.topLeft());
        int left = -1, right = -1;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (image.pixel(x, y) != background) {
                    if (left < 0) left = x;
                    right = x;
                    break;
                }
        return {left, right};
    }
    // An empty row shows a single space in each of its four cells, not empty text.
    static QStringList blank() { return {" ", " ", " ", " "}; }
    // Opens a view with its command and runs `look` in it; `look` closes it.
    void view(int command, std::function<void(NumericViewDialog&)> look) {
        // The driver must exist before trigger, because the command's exec() blocks until the
        // queued step closes the dialog.
        ModalDriver driver;
        driver.then<NumericViewDialog>(std::move(look));
        trigger(command);
        EXPECT_TRUE(driver.done()) << command;
        EXPECT_TRUE(driver.unexpected.isEmpty());
    }
};

TEST_F(NumericViews, TheWholeTeamViewCountsEveryPlayer) {
    fill();
    view(311, [](NumericViewDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Análise Numérica"));
        EXPECT_EQ(cell(d, 101), QStringLiteral("Números da Equipe"));
        // Passe: 3/8 = 37.50% correct and 5/8 = 62.50% wrong. The one Chute event with outcome 0
        // counts as correct, which gives 1 (100.00%).
        EXPECT_EQ(row(d, 0), (QStringList{"Passe", "8", "3 (37.50%)", "5 (62.50%)"}));
        EXPECT_EQ(row(d, 1), (QStringList{"Chute", "1", "1 (100.00%)", "0 (0.00%)"}));
        for (int r = 2; r < kNumericRows; ++r) EXPECT_EQ(row(d, r), blank()) << r;
        // Labels stand at the left of their cells, numbers at the right.
        const QImage shown = d.table().grab().toImage();
        for (int id : {201, 301, 401, 501}) {
            const auto [left, right] = inkColumns(shown, d.table().cellRect(id));
            ASSERT_GE(left, 0) << id << " shows nothing";
            // The label column must have ink within 2 pixels of its left edge. The number columns
            // must have ink within 2 pixels of their right edge.
            if (id == 201)
                EXPECT_LE(left, d.table().cellRect(id).left() + 2) << id;
            else
                EXPECT_GE(right, d.table().cellRect(id).right() - 2) << id;
        }
        EXPECT_EQ(d.findChild<QPushButton*>("button601"), nullptr) << "no paging in the whole-team view";
        press(d, "button1");
    });
}

TEST_F(NumericViews, OnlyOkClosesAView) {
    fill();
    view(311, [](NumericViewDialog& d) {
        // Escape and the close box both leave the view open. Only Return, which acts through the
        // default OK button, closes it.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.close();  // the close box
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Return);  // OK is the default button
        EXPECT_FALSE(d.isVisible());
    });
}

TEST_F(NumericViews, ThePerPlayerViewPagesThroughTheRosterAndStopsAtBothEnds) {
    fill();
    view(312, [](NumericViewDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Numérica: Por Jogador"));
        // Each step presses a paging button (none for the opening page) and then checks the page
        // it lands on.
        const struct {
            const char* press;
            QString title;
            QStringList passe, chute;
        } steps[] = {
            {nullptr, "Números para Goleiro (7)", {"Passe", "4", "3 (75.00%)", "1 (25.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
            {"button601", "Números para Goleiro (7)", {"Passe", "4", "3 (75.00%)", "1 (25.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
            {"button602", "Números para Zagueiro (3)", {"Passe", "4", "0 (0.00%)", "4 (100.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
            {"button602", "Números para Lateral (5)", {"Passe", "0", "0 (0.00%)", "0 (0.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
            {"button602", "Números para Lateral (5)", {"Passe", "0", "0 (0.00%)", "0 (0.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
            {"button601", "Números para Zagueiro (3)", {"Passe", "4", "0 (0.00%)", "4 (100.00%)"},
             {"Chute", "0", "0 (0.00%)", "0 (0.00%)"}},
        };
        for (const auto& s : steps) {
            if (s.press) press(d, s.press);
            EXPECT_EQ(cell(d, 101), s.title) << (s.press ? s.press : "open");
            EXPECT_EQ(row(d, 0), s.passe);
            EXPECT_EQ(row(d, 1), s.chute);
            EXPECT_EQ(row(d, 2), blank());
            EXPECT_TRUE(d.isVisible());
        }
        press(d, "button1");
    });
}

TEST_F(NumericViews, ThePerActionViewPagesThroughTheActions) {
    fill();
    view(313, [](NumericViewDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Numérica: Por Fundamento"));
        // The view opens on Passe, and 601 keeps it there. Two presses of 602 end on Chute,
        // because the second press stops at the last action.
        press(d, "button601");
        EXPECT_EQ(cell(d, 101), QStringLiteral("Números para Passe"));
        EXPECT_EQ(row(d, 0), (QStringList{"Goleiro (7)", "4", "3 (75.00%)", "1 (25.00%)"}));
        EXPECT_EQ(row(d, 1), (QStringList{"Zagueiro (3)", "4", "0 (0.00%)", "4 (100.00%)"}));
        EXPECT_EQ(row(d, 2), (QStringList{"Lateral (5)", "0", "0 (0.00%)", "0 (0.00%)"}));
        for (int r = 3; r < kNumericRows; ++r) EXPECT_EQ(row(d, r), blank()) << r;
        press(d, "button602");
        press(d, "button602");
        EXPECT_EQ(cell(d, 101), QStringLiteral("Números para Chute"));
        // The Chute event has player 0. No roster shirt is 0, so no player's row counts it, though
        // the whole-team view did.
        EXPECT_EQ(row(d, 0), (QStringList{"Goleiro (7)", "0", "0 (0.00%)", "0 (0.00%)"}))
            << "player 0's event is the team's, no roster player's";
        press(d, "button1");
    });
}

TEST_F(NumericViews, ATwentyThreePlayerRosterFillsEveryRow) {
    fill();
    TeamRoster r;
    // The replacement roster gives player i shirt i + 1, so J7 carries shirt 7. J7 therefore
    // inherits Goleiro's passes: 4 in total, 3 correct (75.00%) and 1 wrong.
    for (int i = 0; i < kRosterSlots; ++i) r[static_cast<std::size_t>(i)] = {"J" + std::to_string(i + 1), i + 1, {}};
    r.count = kRosterSlots;
    desk.document().run(setRoster, r);
    view(313, [](NumericViewDialog& d) {
        EXPECT_EQ(row(d, 0)[0], "J1 (1)");
        EXPECT_EQ(row(d, 22)[0], "J23 (23)");
        EXPECT_EQ(row(d, 6), (QStringList{"J7 (7)", "4", "3 (75.00%)", "1 (25.00%)"}));
        press(d, "button1");
    });
}

TEST_F(NumericViews, LabelsKeepTheirShirtNumbersOnEveryPage) {
    fill();
    TeamRoster r = desk.session().roster;
    r[1].name = "Zagueiro Reserva Paulo Henrique";
    desk.document().run(setRoster, r);
    view(313, [](NumericViewDialog& d) {
        const QString longest = QStringLiteral("Zagueiro Reserva Paulo Henrique (3)");
        // The same checks run on the Passe page and then on the Chute page. This shows that the
        // long label keeps its shirt number and its width on each page.
        for (int page = 0; page < 2; ++page) {
            ASSERT_EQ(cell(d, 202), longest);
            // The label column must be at least as wide as the longest label's text. The number
            // columns must move right of it and still end inside the table.
            EXPECT_GE(d.table().cellRect(202).width(), d.table().fontMetrics().horizontalAdvance(longest));
            EXPECT_GT(d.table().cellRect(302).left(), d.table().cellRect(202).right()) << "the numbers move along";
            EXPECT_LE(d.table().cellRect(502).right(), d.table().width());
            press(d, "button602");
        }
        press(d, "button1");
    });
}

TEST_F(NumericViews, TheCommandsOpenNothingWithoutEventsOrWithoutPlayersForThePagedViews) {
    const struct {
        bool events, roster;
        int command;
        bool opens;
    } cases[] = {
        {false, true, 311, false}, {false, true, 312, false}, {false, true, 313, false},
        {true, false, 311, true},  {true, false, 312, false}, {true, false, 313, false},
        {true, true, 312, true},
    };
    for (const auto& c : cases) {
        // Each case starts from no events and no team. fill() then adds both, and the unwanted
        // part is cleared again. This gives each case exactly the events and roster in its row.
        vexto::test::arranged(desk).events.clear();
        desk.document().run(removeTeamAndButtons);
        if (c.events || c.roster) fill();
        if (!c.events) vexto::test::arranged(desk).events.clear();
        if (!c.roster) desk.document().run(removeTeamAndButtons);
        bool opened = false;
        ModalDriver driver;
        driver.then<NumericViewDialog>([&](NumericViewDialog& d) {
            opened = true;
            press(d, "button1");
        });
        trigger(c.command);
        // The short wait lets the driver's 1 ms timer run, so a dialog that did open would be seen
        // and closed before the check.
        QTest::qWait(5);
        EXPECT_EQ(opened, c.opens) << c.command << " events " << c.events << " roster " << c.roster;
        EXPECT_TRUE(driver.unexpected.isEmpty());
        // A view that cannot open does so without any message or question through the prompter.
        EXPECT_TRUE(prompter.asked.empty()) << "the guards are silent";
    }
}

}  // namespace
}  // namespace vexto
