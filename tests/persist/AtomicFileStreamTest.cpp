/*
 * Tests WriteFileAtomically, which is given a target path and a callback that writes through a
 * TStream. A finished write must replace any earlier file with the new content. A throw from the
 * callback, a missing folder, a target that is a folder, or a write the system refuses must leave
 * the earlier file as it was. Each test works in its own TempFolder, and folder.Names() must list
 * only the expected names, showing that no temporary file remains.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "persist/AtomicFileStream.h"
#include "persist/Exceptions.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

void WriteText(TStream& stream, const std::string& text) {
  // Writes the string's bytes without a trailing null.
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

class AtomicFileStreamTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(AtomicFileStreamTest, WritesANewFileWithNormalPermissions) {
  const std::string target = folder / "out.txt";
  WriteFileAtomically(target, [](TStream& s) { WriteText(s, "hello"); });
  EXPECT_EQ(test::ReadFile(target), "hello");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // Only the owner read and write bits are checked, so the test holds under any umask that leaves
  // them set.
  EXPECT_EQ(info.st_mode & 0600, 0600u);
}

TEST_F(AtomicFileStreamTest, ReplacesAnEarlierFile) {
  const std::string target = folder / "out.txt";
  // The earlier content is longer than the new one, so any leftover tail after "new" would show up
  // in the read.
  test::WriteFile(target, "a much longer earlier content");
  WriteFileAtomically(target, [](TStream& s) { WriteText(s, "new"); });
  EXPECT_EQ(test::ReadFile(target), "new");
}

TEST_F(AtomicFileStreamTest, FailureKeepsTheEarlierFileAndLeavesNoTemporary) {
  const std::string target = folder / "out.txt";
  test::WriteFile(target, "good");
  EXPECT_THROW(WriteFileAtomically(target,
                                   [](TStream& s) {
                                     WriteText(s, "half");
                                     // The callback has already written part of its output when it
                                     // throws; the same exception type must come out of
                                     // WriteFileAtomically.
                                     throw EReadError("Stream read error");
                                   }),
               EReadError);
  EXPECT_EQ(test::ReadFile(target), "good");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileStreamTest, FailureWithoutEarlierFileLeavesNothing) {
  EXPECT_THROW(
      WriteFileAtomically(folder / "out.txt", [](TStream&) { throw std::runtime_error("boom"); }),
      std::runtime_error);
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(AtomicFileStreamTest, MissingFolderRaisesTheCreateError) {
  const std::string target = folder / "missing/out.txt";
  try {
    WriteFileAtomically(target, [](TStream& s) { WriteText(s, "x"); });
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    // The message gives the target path and then the system's reason.
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + target + "\". No such file or directory");
  }
}

TEST_F(AtomicFileStreamTest, TargetThatIsAFolderRaisesTheCreateErrorAndLeavesNoTemporary) {
  const std::string target = folder / "out.txt";
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  try {
    WriteFileAtomically(target, [](TStream& s) { WriteText(s, "x"); });
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + target + "\". Is a directory");
  }
  // Only the folder created in the test remains.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileStreamTest, AWriteTheSystemRefusesNamesTheOutputAndTheReason) {
  // Past the file-size limit, as on a full disk, the system refuses the
  // write; run in a child process that keeps the limit to itself.
  const std::string target = folder / "out.txt";
  const std::string report = folder / "report";
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // A 4096-byte limit lies below the 10000 bytes written, so the write must be refused.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteFileAtomically(target, [](TStream& s) { WriteText(s, std::string(10000, 'x')); });
    } catch (const EFWriteError& e) {
      // The child reports through a file, because expectations checked in the child do not reach
      // the parent's test result.
      test::WriteFile(report, e.what());
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(test::ReadFile(report), "Cannot write file \"" + target + "\": File too large");
  // Only the report remains: neither the target nor a temporary file is left behind.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"report"});
}

}  // namespace
}  // namespace kel
