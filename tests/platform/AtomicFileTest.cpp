/*
 * Exercises ReplaceFileAtomically and ReplaceFilesTogether, which build each new file in a hidden
 * temporary beside its target and move it into place only after the writes have succeeded. The
 * tests check that a failing write or a bad name leaves the targets and the folder as they were,
 * and that names are checked before any write runs. They also check that devices, FIFOs and links
 * to them are written straight through, while links to regular files keep leading to the replaced
 * file and modes are kept. Others cover paths near PATH_MAX, temporaries left by dead processes,
 * and cleanup on signals, run in forked children so the test process survives.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/TemporaryFiles.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// Gives each test a fresh temporary folder, so Names() lists only what the test and the code under
// test left there.
class AtomicFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

// Writes `content` into `file` and closes it.
void Put(File& file, const std::string& content) {
  ASSERT_EQ(file.Write(content.data(), static_cast<int64_t>(content.size())),
            static_cast<int64_t>(content.size()));
  ASSERT_TRUE(file.Close());
}

TEST_F(AtomicFileTest, WritesAnEmptyHiddenTemporaryBesideTheTargetThenRenamesIt) {
  const std::string target = folder / "out.txt";
  test::WriteFile(target, "earlier");
  std::vector<std::string> namesWhileWriting;
  ReplaceFileAtomically(target, [&](File& file) {
    namesWhileWriting = folder.Names();
    // Seeking to the end yields 0, so the callback starts from an empty file rather than a copy of
    // the earlier target.
    EXPECT_EQ(file.Seek(0, File::Origin::End), 0);
    Put(file, "new");
  });
  // During the write the folder holds the target and one temporary. The temporary sorts first
  // because it begins with a dot followed by the target's name.
  ASSERT_EQ(namesWhileWriting.size(), 2u);
  EXPECT_EQ(namesWhileWriting[0].rfind(".out.txt.", 0), 0u) << namesWhileWriting[0];
  EXPECT_EQ(test::ReadFile(target), "new");
  // After the rename only the target name is left.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileTest, FailureRemovesTheTemporaryAndKeepsTheTarget) {
  const std::string target = folder / "out.txt";
  test::WriteFile(target, "good");
  // The callback's own exception passes through unchanged, and the partly written temporary is
  // removed.
  EXPECT_THROW(ReplaceFileAtomically(target,
                                     [](File& file) {
                                       Put(file, "half");
                                       throw std::runtime_error("boom");
                                     }),
               std::runtime_error);
  EXPECT_EQ(test::ReadFile(target), "good");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(AtomicFileTest, TemporaryFileThatCannotBeMadeRaisesTheCreateErrorForTheTarget) {
  const std::string target = folder / "missing/out.txt";
  bool written = false;
  try {
    ReplaceFileAtomically(target, [&](File&) { written = true; });
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    // The error names the target, not its temporary, and carries the system's reason text; the
    // callback never runs because no temporary could be made.
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + target + "\". No such file or directory");
  }
  EXPECT_FALSE(written);
}

using Names = std::vector<std::string>;

// A write that fills the file with `content`.
std::function<void(File&)> Writes(const std::string& content) {
  return [content](File& file) { Put(file, content); };
}

TEST_F(AtomicFileTest, FilesAreReplacedTogetherOrNotAtAll) {
  struct Case {
    const char* name;
    bool earlierFiles;
    int failingWrite;  // -1: none fails
  };
  // Each case runs in its own folder; failingWrite picks which of the two writes throws after
  // writing part of its file.
  for (const Case& c :
       {Case{"all new", false, -1}, Case{"all replaced", true, -1}, Case{"first fails", true, 0},
        Case{"second fails", true, 1}, Case{"second fails, none there", false, 1}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder here;
    if (c.earlierFiles) {
      test::WriteFile(here / "a.txt", "old a");
      test::WriteFile(here / "a.xml", "old x");
    }
    std::vector<FileReplacement> files{{here / "a.txt", Writes("new a")},
                                       {here / "a.xml", Writes("new x")}};
    if (c.failingWrite >= 0) {
      files[static_cast<size_t>(c.failingWrite)].write = [](File& file) {
        Put(file, "half");
        throw std::runtime_error("No space left on device");
      };
      EXPECT_THROW(ReplaceFilesTogether(files), std::runtime_error);
      // When the second write fails, the first has already filled its temporary, yet no target
      // changes or appears, because files are moved into place only after every write succeeds.
      EXPECT_EQ(here.Names(), c.earlierFiles ? (Names{"a.txt", "a.xml"}) : Names{});
      if (c.earlierFiles) {
        EXPECT_EQ(test::ReadFile(here / "a.txt"), "old a");
        EXPECT_EQ(test::ReadFile(here / "a.xml"), "old x");
      }
    } else {
      ReplaceFilesTogether(files);
      EXPECT_EQ(here.Names(), (Names{"a.txt", "a.xml"}));
      EXPECT_EQ(test::ReadFile(here / "a.txt"), "new a");
      EXPECT_EQ(test::ReadFile(here / "a.xml"), "new x");
    }
  }
}

TEST_F(AtomicFileTest, AFolderInTheWayStopsTheReplacementBeforeAnyFileChanges) {
  test::WriteFile(folder / "a.txt", "old a");
  ASSERT_EQ(::mkdir((folder / "a.xml").c_str(), 0700), 0);
  try {
    // The folder at a.xml is found before any write, so a.txt keeps its old contents and no
    // temporary is left.
    ReplaceFilesTogether({{folder / "a.txt", Writes("new a")}, {folder / "a.xml", Writes("x")}});
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + folder / "a.xml" + "\". Is a directory");
  }
  EXPECT_EQ(test::ReadFile(folder / "a.txt"), "old a");
  EXPECT_EQ(folder.Names(), (Names{"a.txt", "a.xml"}));
}

TEST_F(AtomicFileTest, WhatIsNoRegularFileIsWrittenStraightThrough) {
  // A device of the test's own: as /dev/null, it takes what is written.
  if (::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a device needs root";
  ASSERT_EQ(::symlink("null", (folder / "to-null").c_str()), 0);
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  // The FIFO is opened for reading first and without blocking, so the later open for writing finds
  // a reader and does not block the test.
  const int reader = ::open((folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ReplaceFilesTogether({{folder / "null", Writes("a")},
                        {folder / "to-null", Writes("b")},
                        {folder / "fifo", Writes("c")},
                        {folder / "plain", Writes("d")}});
  char received[8] = {};
  // Exactly the one byte written by that callback arrives through the FIFO.
  EXPECT_EQ(::read(reader, received, sizeof received), 1);
  EXPECT_EQ(std::string(received), "c");
  ::close(reader);
  struct stat info {};
  // stat follows the link, so both names must still lead to a character device rather than to a
  // new regular file.
  for (const char* name : {"null", "to-null"}) {
    ASSERT_EQ(::stat((folder / name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << name;
  }
  // lstat does not follow the link: the name itself must still be a symbolic link.
  ASSERT_EQ(::lstat((folder / "to-null").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // No temporary is left, and only plain is a new entry.
  EXPECT_EQ(folder.Names(), (Names{"fifo", "null", "plain", "to-null"}));
}

TEST_F(AtomicFileTest, ALinkToARegularFileKeepsLeadingToTheNewFile) {
  test::WriteFile(folder / "real.txt", "old");
  ASSERT_EQ(::symlink("real.txt", (folder / "link.txt").c_str()), 0);
  ReplaceFileAtomically(folder / "link.txt", Writes("new"));
  struct stat info {};
  // The link stays a link, and the file it leads to gets the new contents.
  ASSERT_EQ(::lstat((folder / "link.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(test::ReadFile(folder / "real.txt"), "new");
}

TEST_F(AtomicFileTest, EveryNameIsCheckedBeforeAnythingIsWritten) {
  test::WriteFile(folder / "a.txt", "old a");
  ASSERT_EQ(::mkdir((folder / "dir").c_str(), 0700), 0);
  // A 256-character name is one longer than the usual 255-byte limit on a single name.
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {folder / std::string(256, 'n'), "File name too long"},
      {folder / "dir", "Is a directory"},
      {folder / "missing/x.txt", "No such file or directory"},
      {folder / "a.txt/x.txt", "Not a directory"},
  };
  // Each bad second name must raise its create error before the first file's write runs, and leave
  // the folder as it was.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool written = false;
    try {
      ReplaceFilesTogether(
          {{folder / "a.txt", [&](File&) { written = true; }}, {c.name, Writes("")}});
      ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + c.name + "\". " + c.reason);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.Names(), (Names{"a.txt", "dir"}));
  }
}

TEST_F(AtomicFileTest, APathNearTheSystemsLimitIsReplacedThoughItsTemporaryIsLonger) {
  // Folders of 200 characters down to a file whose path is as long as the
  // system accepts.
  std::string path = folder.Path();
  // Adds 200-character folders while one more folder and a final name of at least 20 characters
  // would still fit under PATH_MAX.
  while (path.size() + 1 + 200 + 1 + 20 < PATH_MAX) {
    path += "/" + std::string(200, 'f');
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  }
  // The final name fills the path to PATH_MAX - 1 characters, the longest that fits with the
  // terminating null.
  path += "/" + std::string(PATH_MAX - 1 - path.size() - 1, 'o');
  ASSERT_EQ(path.size(), static_cast<size_t>(PATH_MAX - 1));
  test::WriteFile(path, "old");
  // The hidden temporary's name is longer than the target's, yet the replacement must still
  // succeed.
  ReplaceFileAtomically(path, Writes("new"));
  EXPECT_EQ(test::ReadFile(path), "new");
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {0600, 0640, 0604, 0755}) {
    SCOPED_TRACE(mode);
    const std::string target = folder / "out.txt";
    test::WriteFile(target, "earlier");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    ReplaceFileAtomically(target, Writes("new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type
    // bits.
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(test::ReadFile(target), "new");
  }
}

TEST_F(AtomicFileTest, TemporariesOfTheSameFileLeftByADeadProcessAreRemoved) {
  const std::string abandoned = ".out.txt.0badc0de.tmp";
  const std::string running = ".out.txt.12345678.tmp";
  // Only names of the form .out.txt. plus eight hex digits plus .tmp belong to out.txt. A
  // different target, a part that is not eight hex digits, or a shorter part do not match, and
  // those files must survive.
  const Names others = {".other.txt.0badc0de.tmp", ".out.txt.notatemp.tmp", ".out.txt.1234.tmp"};
  for (const std::string& name : Names{abandoned, running}) test::WriteFile(folder / name, "x");
  for (const std::string& name : others) test::WriteFile(folder / name, "x");
  // The lock a running writer holds on its temporary file.
  const int held = ::open((folder / running).c_str(), O_RDONLY);
  // The exclusive flock marks this temporary as held by a live writer, so it is kept while the
  // unlocked one is removed.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  ReplaceFileAtomically(folder / "out.txt", Writes("new"));
  ::close(held);
  Names expected = others;
  expected.push_back(running);
  expected.push_back("out.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
}

// Runs `body` in a child process; returns its wait status.
int InChildProcess(const std::function<void()>& body) {
  // The child runs body and leaves through _exit, skipping exit handlers and the test framework's
  // teardown in the copied process. The parent waits and returns the raw status for WIFSIGNALED
  // and WTERMSIG.
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(AtomicFileTest, ASignalRemovesTheTemporariesAndEndsTheProcessByThatSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    test::TempFolder here;
    test::WriteFile(here / "b.txt", "old b");
    // In the child, a.txt is replaced in full first. During the joint replacement, the second
    // write raises the signal after the first temporary has been written.
    const int status = InChildProcess([&] {
      RemoveTemporaryFilesOnSignals();
      ReplaceFileAtomically(here / "a.txt", Writes("new a"));
      ReplaceFilesTogether(
          {{here / "b.txt", Writes("new b")}, {here / "b.xml", [signal](File& file) {
                                                 Put(file, "half");
                                                 ::raise(signal);
                                               }}});
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    // The handler must end the child by that same signal, not by a normal exit.
    EXPECT_EQ(WTERMSIG(status), signal);
    // Both temporaries are gone; a.txt keeps its finished replacement, and b.txt its old contents.
    EXPECT_EQ(here.Names(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(test::ReadFile(here / "a.txt"), "new a");
    EXPECT_EQ(test::ReadFile(here / "b.txt"), "old b");
  }
}

TEST_F(AtomicFileTest, ASignalDuringAnUninterruptedStepWaitsForItsEnd) {
  const int status = InChildProcess([&] {
    RemoveTemporaryFilesOnSignals();
    // A signal raised inside RunUninterrupted must wait for the step to end. The file is still
    // written, and then the signal ends the process before _exit(3) is reached.
    RunUninterrupted([&] {
      ::raise(SIGTERM);
      test::WriteFile(folder / "placed", "");
    });
    ::_exit(3);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(folder.Names(), (Names{"placed"}));
}

}  // namespace
}  // namespace kel
