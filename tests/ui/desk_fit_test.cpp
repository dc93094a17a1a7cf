// The live desk on the screens scouts use: the whole field, a readable event sheet and status
// pane, and the button columns, all inside the client area at any size and after resizes.
#include <QMdiArea>

#include <string>
#include <vector>

#include "model/session.h"
#include "model/sport.h"
#include "ui_fixture.h"

namespace vexto {
namespace {

using test::UiFixture;

std::string show(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + ") " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The smallest rectangle holding every visible widget of a column.
template <typename Buttons>
QRect columnOf(const Buttons& buttons) {
    QRect r;
    for (const QWidget* b : buttons)
        if (b->isVisible()) r = r.united(b->geometry());
    return r;
}

TEST_F(UiFixture, TheDeskFitsEveryClientSizeForEverySport) {
    newGame();
    desk.document().run(rebuildPlayerButtons, std::vector<std::string>{"Ana, 7", "Bia, 9", "Caio, 10", "Duda, 11"});
    // In this order, so that each size also comes from a resize of the one before; 1280 x 650
    // stands for a maximised window on a 2560 x 1440 screen at scale factor 2 (a 1280 x 720
    // screen less the title bar, the menu and a panel).
    const std::vector<QSize> sizes = {{1024, 700},  {1280, 800},  {1366, 768}, {1920, 1080}, {1366, 650},
                                      {2560, 1440}, {1280, 650},  {1024, 560}, {1600, 700},  {1024, 768}};
    for (int k = 0; k < 4; ++k) {
        trigger(701 + k);
        const SportInfo& info = sportInfo(static_cast<SportKind>(k));
        for (const QSize& size : sizes) {
            setClientSize(size.width(), size.height());
            SCOPED_TRACE(std::string(info.name) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            const QRect client(QPoint(0, 0), window.clientSize());
            const QRect field = window.fieldPane()->geometry();
            const QRect sheet = window.eventSheet()->geometry();
            const QRect status = window.statusPane()->geometry();
            const QRect players = columnOf(window.playerButtons());
            const QRect actions = columnOf(window.actionButtons());
            const QRect clock = window.clockPane()->geometry();

            // The whole field: the pane keeps the picture's proportions and its picture fills it.
            EXPECT_NEAR(field.height(), field.width() * info.pictureHeight / double(info.pictureWidth), 1.0) << show(field);
            EXPECT_EQ(window.fieldPane()->picture().size(), window.fieldPane()->clientSize());
            EXPECT_GE(sheet.height(), 160) << show(sheet);
            EXPECT_GE(status.height(), 160) << show(status);

            std::vector<QRect> placed = {field, sheet, status, players, actions};
            if (window.clockPane()->isVisible()) {
                EXPECT_EQ(show(clock), show({client.width() - 165, client.height() - 31, 164, 30}));
                placed.push_back(clock);
            }
            for (std::size_t i = 0; i < placed.size(); ++i) {
                EXPECT_TRUE(client.contains(placed[i])) << show(placed[i]);
                for (std::size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed[i].intersects(placed[j])) << show(placed[i]) << " and " << show(placed[j]);
            }
            EXPECT_GT(players.left(), field.right()) << show(players);
            EXPECT_GT(actions.left(), players.right()) << show(actions);

            // No empty desk below the field: the sheet and the status pane follow it closely
            // and reach from the left edge to the player column.
            EXPECT_LE(sheet.top() - field.bottom(), 4) << show(field) << " " << show(sheet);
            EXPECT_EQ(status.top(), sheet.top());
            EXPECT_LE(sheet.left(), 3);
            EXPECT_LE(players.left() - status.right(), 4) << show(status) << " " << show(players);
        }
    }
}

}  // namespace
}  // namespace vexto
