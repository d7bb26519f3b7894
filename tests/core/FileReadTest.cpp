// The reader of files the program did not write: every kind of thing that can
// stand at a file's path is answered at once, with the true reason.

#include "core/FileRead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace tarnix {
namespace {

namespace fs = std::filesystem;

// Reads in a thread of its own; a read that has not returned after a generous
// wait fails the test instead of hanging it (the thread is left behind).
std::optional<ReadResult> readWithin(const std::string& path, std::size_t maxBytes) {
    // The lambda copies path and maxBytes, so the detached thread does not refer to this frame
    // once a timeout has returned.
    std::packaged_task<ReadResult()> task([=] { return readUntrustedFile(path, maxBytes); });
    std::future<ReadResult> result = task.get_future();
    // The future keeps the shared result, so the thread can be detached at once and this function
    // returns whether or not the read finishes.
    std::thread(std::move(task)).detach();
    // A FIFO with no writer or an endless device such as /dev/zero is the kind of path where a
    // waiting or unending read would show up here as nullopt rather than as a hung test.
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        return std::nullopt;
    }
    return result.get();
}

class FileReadTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs and separate tests out of each
        // other's files; remove_all first clears anything an interrupted earlier run left behind.
        dir = fs::path(testing::TempDir()) /
              ("file-read-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned, and binary mode stores the bytes unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir;
};

TEST_F(FileReadTest, EveryKindOfPathIsAnsweredAtOnceWithItsReason) {
    const std::string text = "1.2,0\n1.184,6e-22\n";
    const std::string regular = write("curve.txt", text);
    const std::string fifo = (dir / "fifo.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = (dir / "loop.txt").string();
    // A link that points to itself makes opening fail with the system's too-many-links error,
    // which the reader reports as CannotOpen rather than Missing.
    fs::create_symlink("loop.txt", loop);
    const std::string dangling = (dir / "dangling.txt").string();
    fs::create_symlink("nowhere.txt", dangling);
    const std::string link = (dir / "link.txt").string();
    fs::create_symlink("curve.txt", link);
    // This file is one byte over the 2000-byte cap used below and so gives TooLarge, yet both
    // sizes print as 2 kB in the reason.
    const std::string large = write("large.txt", std::string(2001, '1'));
    const std::string empty = write("empty.txt", "");
    // A path that continues below a regular file is reported as missing, the same as a dangling
    // link.
    const std::string inFile = regular + "/inside.txt"; // a file taken for a folder

    struct Case {
        std::string name;
        std::string path;
        ReadFault fault;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"regular", regular, ReadFault::None, ""},
        {"link to a regular file", link, ReadFault::None, ""},
        {"empty", empty, ReadFault::None, ""},
        {"FIFO", fifo, ReadFault::NotRegular, "it is a FIFO (named pipe)"},
        {"directory", dir.string(), ReadFault::NotRegular, "it is a directory"},
        {"endless device", "/dev/zero", ReadFault::NotRegular, "it is a device"},
        {"symbolic link loop", loop, ReadFault::CannotOpen,
         "it cannot be opened: too many levels of symbolic links"},
        {"too large", large, ReadFault::TooLarge,
         "it is 2 kB, more than the 2 kB such a file may hold"},
        {"missing", (dir / "missing.txt").string(), ReadFault::Missing, "it is missing"},
        {"dangling link", dangling, ReadFault::Missing, "it is missing"},
        {"below a file", inFile, ReadFault::Missing, "it is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = readWithin(c.path, 2000);
        ASSERT_TRUE(r) << "the read did not return";
        EXPECT_EQ(r->fault, c.fault);
        EXPECT_EQ(r->reason, c.reason);
        EXPECT_EQ(r->ok(), c.fault == ReadFault::None);
        if (r->ok()) {
            // A successful read returns the whole text, through a link as well, and the empty file
            // gives empty text with no fault.
            EXPECT_EQ(r->text, c.path == empty ? "" : text);
        } else {
            EXPECT_TRUE(r->text.empty());
            // message() joins the path and the reason with ": ".
            EXPECT_EQ(r->message(), c.path + ": " + c.reason);
        }
    }
    // A file of exactly the cap is read.
    const auto exact = readWithin(large, 2001);
    // The cap includes its own value: the same 2001-byte file is read whole when maxBytes is 2001.
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->text.size(), 2001u);
}

TEST_F(FileReadTest, AFileThatCannotBeOpenedGivesTheSystemsReason) {
    // The superuser is not held back by permission bits, so the open would succeed and no fault
    // could be seen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may open any file";
    }
    const std::string locked = write("locked.txt", "1,2\n");
    ::chmod(locked.c_str(), 0);
    const auto r = readWithin(locked, 100);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fault, ReadFault::CannotOpen);
    EXPECT_EQ(r->reason, "it cannot be opened: permission denied");
}

TEST(FileRead, SizesReadAsAPersonWritesThem) {
    // One byte takes the singular, 999 stays in bytes, and 101,498,690 is shown as a whole 101 MB.
    EXPECT_EQ(sizeText(1), "1 byte");
    EXPECT_EQ(sizeText(999), "999 bytes");
    EXPECT_EQ(sizeText(8'000'000), "8 MB");
    EXPECT_EQ(sizeText(101'498'690), "101 MB");
    EXPECT_EQ(sizeText(3'000'000'000), "3 GB");
}

} // namespace
} // namespace tarnix
