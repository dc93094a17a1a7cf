// Safe saves: what they replace, what they refuse, and that no temporary file outlives them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>

#include "files/atomic_file.h"
#include "files/same_file.h"
#include "support/fakes.h"

namespace vexto {
namespace {

namespace fs = std::filesystem;
using Kind = AtomicFileWriter::Temporary;

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool save(const std::string& path, const std::string& bytes, Kind kind, std::string& error) {
    AtomicFileWriter file(path, kind);
    file.write(bytes);
    return file.commit(error);
}

class AtomicSave : public ::testing::TestWithParam<Kind> {
protected:
    test::TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicSave, ::testing::Values(Kind::Unnamed, Kind::Named),
                         [](const auto& info) { return info.param == Kind::Unnamed ? "Unnamed" : "Named"; });

TEST_P(AtomicSave, ReplacesTheFileALinkNamesAndKeepsTheLinkAndThePermissions) {
    const std::string real = dir.path("real.txt"), link = dir.path("atalho.txt");
    test::writeFile(real, "antigo");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.txt", link);
    std::string error;
    ASSERT_TRUE(save(link, "novo", GetParam(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "real.txt");
    EXPECT_EQ(test::readFile(real), "novo");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link to a file not yet there makes that file; a chain of links is followed to its end.
    fs::create_symlink("futuro.txt", dir.path("pendente.txt"));
    fs::create_symlink("atalho.txt", dir.path("segundo.txt"));
    ASSERT_TRUE(save(dir.path("pendente.txt"), "criado", GetParam(), error)) << error;
    ASSERT_TRUE(save(dir.path("segundo.txt"), "de novo", GetParam(), error)) << error;
    EXPECT_EQ(test::readFile(dir.path("futuro.txt")), "criado");
    EXPECT_EQ(test::readFile(real), "de novo");
    EXPECT_EQ(entries(dir.dir()),
              (std::vector<std::string>{"atalho.txt", "futuro.txt", "pendente.txt", "real.txt", "segundo.txt"}));
}

TEST_P(AtomicSave, RefusesWhatIsNoWritableRegularFileAndLeavesItAsItWas) {
    const std::string fifo = dir.path("fila"), folder = dir.path("pasta"), locked = dir.path("protegido.txt");
    const std::string plain = dir.path("comum.txt"), device = dir.path("dispositivo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    test::writeFile(locked, "protegido");
    ::chmod(locked.c_str(), 0444);  // marked read-only: refused even to a user who could write it
    test::writeFile(plain, "comum");
    fs::create_symlink("fila", dir.path("atalho-fila"));
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // a null device
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases = {
        {fifo, "o nome é de uma fila (FIFO), não de um arquivo comum"},
        {dir.path("atalho-fila"), "o nome é de uma fila (FIFO), não de um arquivo comum"},
        {folder, "o nome é de uma pasta"},
        {folder + "/", "o nome é de uma pasta"},
        {locked, "o arquivo é somente leitura"},
        // No permission is needed to fail here: a path through a regular file.
        {plain + "/dentro.txt", "uma parte do caminho não é uma pasta"},
        {dir.path("nao/existe.txt"), "o arquivo ou a pasta não existe"},
    };
    if (haveDevice) cases.push_back({device, "o nome é de um dispositivo, não de um arquivo comum"});
    const std::vector<std::string> before = entries(dir.dir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(save(c.path, "novo", GetParam(), error));
        EXPECT_EQ(error, c.reason);
    }
    EXPECT_EQ(entries(dir.dir()), before);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(test::readFile(locked), "protegido");
    if (haveDevice) {
        EXPECT_TRUE(fs::is_character_file(device));
    }
}

TEST_P(AtomicSave, EveryNameThatFitsCanBeSavedAndNoTemporaryIsLeft) {
    // 243 bytes is the longest name whose temporary keeps the whole name; longer ones are
    // shortened and hashed.
    for (const std::size_t length : {1, 243, 244, 250, 255}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        std::string error;
        ASSERT_TRUE(save(dir.path(name), "conteúdo", GetParam(), error)) << error;
        EXPECT_EQ(test::readFile(dir.path(name)), "conteúdo");
        EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{name});
        fs::remove(dir.path(name));
    }
    // A name of 255 bytes made of two-byte characters is shortened for its temporary
    // without cutting a character.
    std::string accented;
    while (accented.size() + 2 <= 255) accented += "ç";
    accented += "x";
    std::string error;
    ASSERT_TRUE(save(dir.path(accented), "ç", GetParam(), error)) << error;
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{accented});
}

TEST_P(AtomicSave, AFailedOrAbandonedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string path = dir.path("jogo.vxs");
    test::writeFile(path, "antigo");
    {
        AtomicFileWriter dropped(path, GetParam());
        dropped.write("nunca gravado");
    }
    EXPECT_EQ(test::readFile(path), "antigo");
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{"jogo.vxs"});

    // Past a file-size limit the write fails with EFBIG instead of the process dying of it.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    std::string error;
    const bool ok = save(path, std::string(10'000, 'x'), GetParam(), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "o arquivo passaria do tamanho máximo permitido");
    EXPECT_EQ(test::readFile(path), "antigo");
    EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{"jogo.vxs"});
}

// A save killed in the middle: the target stays whole, and whatever temporary the killed
// program left is gone after the next save of the same file.
TEST_P(AtomicSave, ATemporaryOfAKilledSaveIsRemovedByTheNextSave) {
    for (const std::string& name : {std::string("jogo.vxs"), std::string(255, 'k')}) {
        SCOPED_TRACE(name.size());
        const std::string path = dir.path(name);
        test::writeFile(path, "inteiro");
        const pid_t child = ::fork();
        if (child == 0) {
            AtomicFileWriter file(path, GetParam());
            file.write(std::string(100'000, 'p'));
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(test::readFile(path), "inteiro");
        // An unnamed temporary dies with its program; a named one is left behind.
        EXPECT_EQ(entries(dir.dir()).size(), GetParam() == Kind::Unnamed ? 1u : 2u);

        std::string error;
        ASSERT_TRUE(save(path, "salvo", GetParam(), error)) << error;
        EXPECT_EQ(test::readFile(path), "salvo");
        EXPECT_EQ(entries(dir.dir()), std::vector<std::string>{name});
        fs::remove(path);
    }
}

TEST(AtomicSaveTemporaries, OnlyTheAbandonedTemporariesOfTheSameTargetAreRemoved) {
    test::TempDir dir;
    for (const char* name : {".jogo.vxs.tmp-Abc123", ".jogo.vxs.tmp-Def456", ".outro.vxs.tmp-Ghi789",
                             "jogo.vxs.tmp-Jkl012", ".jogo.vxs.tmp-curto", ".jogo.vxs.tmp-Mno345.bak"})
        test::writeFile(dir.path(name), "resto");
    // A save of the same file still running in another program holds its temporary locked.
    const int live = ::open(dir.path(".jogo.vxs.tmp-Def456").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(dir.path("jogo.vxs"), "salvo", error)) << error;
    EXPECT_EQ(entries(dir.dir()),
              (std::vector<std::string>{".jogo.vxs.tmp-Def456", ".jogo.vxs.tmp-Mno345.bak", ".jogo.vxs.tmp-curto",
                                        ".outro.vxs.tmp-Ghi789", "jogo.vxs", "jogo.vxs.tmp-Jkl012"}));
    ::close(live);
}

TEST(SameFile, AnySpellingOfOneFileIsTheSameFile) {
    test::TempDir dir;
    const std::string a = dir.path("a.vxs"), b = dir.path("b.vxs");
    test::writeFile(a, "a");
    test::writeFile(b, "a");
    fs::create_symlink("a.vxs", dir.path("link.vxs"));
    fs::create_hard_link(a, dir.path("hard.vxs"));
    fs::create_directory(dir.path("sub"));
    const struct {
        std::string x, y;
        bool same;
    } cases[] = {
        {a, a, true},
        {a, dir.path("sub/../a.vxs"), true},
        {a, dir.path("./a.vxs"), true},
        {a, dir.path("link.vxs"), true},
        {a, dir.path("hard.vxs"), true},
        {a, b, false},  // equal bytes, two files
        {a, dir.path("missing.vxs"), false},
        {dir.path("missing.vxs"), dir.path("missing.vxs"), false},  // nothing to destroy
        {a, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x + " " + c.y);
        EXPECT_EQ(sameFile(c.x, c.y), c.same);
        EXPECT_EQ(sameFile(c.y, c.x), c.same);
    }
}

}  // namespace
}  // namespace vexto
