// Loading the DORNAVEL library: its exports are listed from the image the
// loader mapped, so damage the loader does not look at cannot mislead the
// listing, and a file the loader refuses is reported with its message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <elf.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/library.h"
#include "top/type_list.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

std::vector<char> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  std::vector<char> bytes(f ? static_cast<size_t>(f.tellg()) : 0);
  f.seekg(0);
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// A file in a directory of this test's own, removed with it.
class TempFile {
 public:
  TempFile(const std::string& name, const std::vector<char>& bytes) {
    char dir[] = "/tmp/dornavel_library_test_XXXXXX";
    dir_ = mkdtemp(dir) ? dir : "";
    path_ = dir_ + "/" + name;
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_, path_;
};

const std::string kBuilt = HostLibraryDirectory() + "/libDORNAVEL.so";

TEST(LibraryTest, ListsTheExportsOfTheLoadedImage) {
  DornavelLibrary lib(kBuilt);
  ASSERT_TRUE(lib.ok()) << lib.error();
  // Every row of the type list, and nothing the loader cannot find.
  std::vector<std::string> expected;
#define DORNAVEL_TEST_EXPECT(NAME) expected.push_back(#NAME);
  DORNAVEL_TYPES(DORNAVEL_TEST_EXPECT)
  DORNAVEL_TOP_TYPE(DORNAVEL_TEST_EXPECT)
#undef DORNAVEL_TEST_EXPECT
  for (const auto& t : expected) EXPECT_THAT(lib.Types(), testing::Contains(t));
  // The loader resolves every listed type's exports.
  for (const auto& t : lib.Types()) EXPECT_NE(lib.Compatibility(t), nullptr) << t;
}

TEST(LibraryTest, ADamagedSectionHeaderOffsetDoesNotMisleadTheListing) {
  std::vector<char> bytes = ReadFile(kBuilt);
  ASSERT_GT(bytes.size(), sizeof(Elf64_Ehdr));
  auto* eh = reinterpret_cast<Elf64_Ehdr*>(bytes.data());
  ASSERT_GT(eh->e_shnum, 0);
  // An offset that wraps around when the section headers' size is added.
  eh->e_shoff = ~static_cast<Elf64_Off>(0) - 63;
  TempFile copy("libDORNAVEL.so", bytes);
  DornavelLibrary damaged(copy.path());
  ASSERT_TRUE(damaged.ok()) << damaged.error();
  DornavelLibrary built(kBuilt);
  EXPECT_FALSE(built.exports().empty());
  EXPECT_EQ(damaged.exports(), built.exports());
  EXPECT_EQ(damaged.Types(), built.Types());
}

TEST(LibraryTest, AFileTheLoaderRefusesIsNamedWithTheLoadersMessage) {
  struct Case {
    const char* what;
    std::vector<char> bytes;
    const char* loaderSays;
  } cases[] = {
      {"text", std::vector<char>(4096, 'x'), "invalid ELF header"},
      {"empty", {}, "file too short"},
  };
  for (const auto& c : cases) {
    TempFile file("libDORNAVEL.so", c.bytes);
    DornavelLibrary lib(file.path());
    EXPECT_FALSE(lib.ok()) << c.what;
    EXPECT_THAT(lib.error(), StartsWith("cannot load the library " + file.path() + ": ")) << c.what;
    EXPECT_THAT(lib.error(), HasSubstr(c.loaderSays)) << c.what;
    EXPECT_TRUE(lib.Types().empty()) << c.what;
  }
}

}  // namespace
