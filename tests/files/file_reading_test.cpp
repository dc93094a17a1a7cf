// What the three readers do with names that are not ordinary files, and with files larger
// than their format can be: a clear refusal, never a hang, never an unbounded read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "file_fixtures.h"
#include "files/event_sequence_import.h"
#include "files/file_reading.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "support/fakes.h"

namespace vexto {
namespace {

struct Reader {
    const char* name;
    std::function<bool(Session&, Ports&, const std::string&)> load;
    const char* invalid;  // how the reader calls a bad file
};

const Reader kReaders[] = {
    {"session", loadSessionFile, "não é uma sessão válida do Vexto"},
    {"team", loadTeamFileFrom, "não é um arquivo de time válido"},
    {"esf", importEventSequenceFile, "não é uma sequência de eventos válida"},
};

// A file of `size` bytes that takes no room on the disk.
void sparseFile(const std::string& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST(FileReading, OnlyRegularFilesAreReadAndOthersAreRefusedAtOnce) {
    test::TempDir dir;
    const std::string fifo = dir.path("fila"), socketPath = dir.path("soquete");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);  // no writer: opening it to read would wait forever
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "o nome é de um dispositivo, não de um arquivo comum"},  // never ends
        {fifo, "o nome é de uma fila (FIFO), não de um arquivo comum"},
        {socketPath, "o nome é de um soquete, não de um arquivo comum"},
        {dir.dir(), "o nome é de uma pasta"},
        {dir.path("nada.vxs/x"), "o arquivo ou a pasta não existe"},
        {dir.path("fila/x"), "uma parte do caminho não é uma pasta"},
    };
    for (const Reader& r : kReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(r.name) + " " + c.path);
            Session s = test::busySession();
            const std::string before = test::snapshot(s);
            test::FakePorts fp;
            EXPECT_FALSE(r.load(s, fp.ports, c.path));
            EXPECT_EQ(test::snapshot(s), before);
            ASSERT_EQ(fp.prompter.asked.size(), 1u);
            EXPECT_EQ(fp.prompter.last().title, "Impossível Abrir");
            EXPECT_EQ(fp.prompter.last().text, "Não foi possível abrir \"" + c.path + "\": " + c.reason);
        }
    }
    ::close(sock);
}

TEST(FileReading, NoReaderGoesPastTheLargestFileItsFormatCanHave) {
    test::TempDir dir;
    // The team file's largest size is 2788 bytes (23 players, 12 buttons): a byte more is
    // refused before anything is read, however large the file.
    const struct {
        const Reader& reader;
        off_t size;
        std::string reason;
    } cases[] = {
        {kReaders[1], 2789, "o arquivo tem mais de 2788 bytes, mais do que um arquivo deste tipo pode ter"},
        {kReaders[1], off_t{1} << 40, "o arquivo tem mais de 2788 bytes, mais do que um arquivo deste tipo pode ter"},
        // The count and 2^32 - 1 records of 20 bytes.
        {kReaders[2], 4 + 20 * off_t{0xFFFFFFFF} + 1,
         "o arquivo tem mais de 85899345904 bytes, mais do que um arquivo deste tipo pode ter"},
        // A session of zeros has no events and no team: everything after is trailing, and
        // that is known without reading it.
        {kReaders[0], off_t{1} << 40,
         "o arquivo tem " + std::to_string((off_t{1} << 40) - 2068) + " bytes a mais depois dos dados"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reader.name) + " " + std::to_string(c.size));
        const std::string path = dir.path("grande");
        sparseFile(path, c.size);
        Session s = test::busySession();
        const std::string before = test::snapshot(s);
        test::FakePorts fp;
        EXPECT_FALSE(c.reader.load(s, fp.ports, path));
        EXPECT_EQ(test::snapshot(s), before);
        ASSERT_EQ(fp.prompter.asked.size(), 1u);
        EXPECT_EQ(fp.prompter.last().text, "O arquivo \"" + path + "\" " + c.reader.invalid + ": " + c.reason);
    }
}

TEST(FileReading, WholeFileReadStopsAtItsLimitAndSeesTheEndOfSmallerFiles) {
    test::TempDir dir;
    const std::string path = dir.path("bytes");
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{99}, std::size_t{100}, std::size_t{101},
                                   std::size_t{200'000}}) {
        SCOPED_TRACE(size);
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7);
        test::writeFile(path, content);
        FileBytes bytes;
        std::string error;
        const std::uint64_t limit = size <= 100 ? 100 : 300'000;
        ASSERT_EQ(readWholeFile(path, limit, bytes, error), ReadStatus::Ok) << error;
        EXPECT_EQ(bytes.view(), content);
        if (size > 0) {
            EXPECT_EQ(readWholeFile(path, size - 1, bytes, error), ReadStatus::TooLarge);
            EXPECT_EQ(error, reasonTooLarge(size - 1));
        }
    }
}

}  // namespace
}  // namespace vexto
