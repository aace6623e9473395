/*
 * Tests UnnamedTemporaryFile with TMPDIR pointed at a fresh test folder. Bytes written through the
 * file's path are read back through ReadAll, and the folder lists no names either while the file
 * is open or after it is destroyed. A TMPDIR that names a folder that does not exist makes the
 * constructor throw EFCreateError, naming that folder and the system's reason.
 * TemporaryFolderSetting must be made before the file so that creation sees the new TMPDIR, and it
 * restores the old value when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Exceptions.h"
#include "platform/UnnamedTemporaryFile.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// Points TMPDIR at a folder for the life of the object.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const std::string& folder) {
    // An unset variable and an empty one both leave FOld empty, so the destructor unsets TMPDIR in
    // either case.
    if (const char* old = std::getenv("TMPDIR")) FOld = old;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderSetting() {
    if (FOld.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", FOld.c_str(), 1);
    }
  }

 private:
  std::string FOld;
};

TEST(UnnamedTemporaryFileTest, WrittenThroughItsPathReadBackAndNeverNamed) {
  test::TempFolder folder;
  const TemporaryFolderSetting setting(folder.Path());
  std::string read;
  {
    const UnnamedTemporaryFile file;
    std::FILE* out = std::fopen(file.Path().c_str(), "wb");
    ASSERT_NE(out, nullptr);
    // The 100,000 filler bytes come before a closing "end", so a read that stops early loses the
    // tail and fails the comparison below.
    const std::string bytes(100'000, 'x');
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fputs("end", out);
    std::fclose(out);
    // The file is checked for a folder entry while it is still open and has just been written.
    EXPECT_TRUE(folder.Names().empty());
    file.ReadAll([&read](const char* bytes, size_t count) { read.append(bytes, count); });
  }
  // This check runs after the inner block has destroyed the file object, and the folder must still
  // be empty.
  EXPECT_EQ(read, std::string(100'000, 'x') + "end");
  EXPECT_TRUE(folder.Names().empty());
}

TEST(UnnamedTemporaryFileTest, AMissingFolderIsNamedInTheFailure) {
  test::TempFolder folder;
  // "gone" is never created, so TMPDIR names a missing directory.
  const TemporaryFolderSetting setting(folder / "gone");
  try {
    const UnnamedTemporaryFile file;
    ADD_FAILURE() << "made a file in a missing folder";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + folder / "gone" + "\". No such file or directory");
  }
}

}  // namespace
}  // namespace kel
