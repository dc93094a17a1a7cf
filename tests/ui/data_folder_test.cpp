// The data folder of the journals, and no folder at all where HOME names none.
#include <QFileInfo>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "app/data_folder.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// HOME as a case sets it, given back afterwards.
class HomeAs {
public:
    // The old value is kept only if HOME was set, so unset and empty stay distinct; a null value
    // unsets HOME for the case.
    explicit HomeAs(const char* value) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        value ? setenv("HOME", value, 1) : unsetenv("HOME");
    }
    // Restores HOME as it was, unsetting it if it was unset before.
    ~HomeAs() { old_ ? setenv("HOME", old_->c_str(), 1) : unsetenv("HOME"); }
    // Copying is deleted so the restore runs exactly once.
    HomeAs(const HomeAs&) = delete;
    HomeAs& operator=(const HomeAs&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(DataFolder, NoneWithoutAnAbsoluteHomeOrWhereItCannotBeMade) {
    test::TempDir dir;
    test::writeFile(dir.path("arquivo"), "não é uma pasta");
    // A plain file given as HOME, so no folder can be made beneath it.
    const std::string file = dir.path("arquivo");
    const struct {
        const char* home;
        std::string reason;  // the start of it
    } cases[] = {
        {nullptr, "a variável HOME não está definida"},
        {"", "a variável HOME não está definida"},
        {"casa/relativa", "a variável HOME (\"casa/relativa\") não é um caminho absoluto"},
        {file.c_str(), "não foi possível criar a pasta \"" + file + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "(unset)");
        const HomeAs home(c.home);
        QString why;
        EXPECT_FALSE(writableDataFolder(&why));
        // Only the start is compared, since the message goes on after it.
        EXPECT_TRUE(why.toStdString().starts_with(c.reason)) << why.toStdString();
    }
}

TEST(DataFolder, MadeUnderAnAbsoluteHome) {
    test::TempDir dir;
    const HomeAs home(dir.dir().c_str());
    QString why;
    const std::optional<QString> folder = writableDataFolder(&why);
    ASSERT_TRUE(folder) << why.toStdString();
    // The folder lies below HOME and its name ends in "Vexto"; it exists and can be written.
    EXPECT_TRUE(folder->toStdString().starts_with(dir.dir() + "/")) << folder->toStdString();
    EXPECT_TRUE(folder->endsWith("/Vexto")) << folder->toStdString();
    EXPECT_TRUE(QFileInfo(*folder).isDir());
    EXPECT_TRUE(QFileInfo(*folder).isWritable());
}

}  // namespace
}  // namespace vexto
