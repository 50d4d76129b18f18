// A private temporary folder for tests that write host files; removed with its
// contents when the test ends.
#ifndef TESTS_SIM_TEMP_DIR_H
#define TESTS_SIM_TEMP_DIR_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Creates a uniquely named folder when constructed and deletes it with its contents when
// destroyed; between the two, paths are built from that folder and whole files pass through in
// binary, so line ends stay as written.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = ::testing::TempDir() + "vorlane_XXXXXX";
    // mkdtemp replaces the X's in place and returns null on failure; path_ then stays empty and
    // the destructor removes nothing.
    if (char *p = mkdtemp(tmpl.data())) path_ = p;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string &name) const { return path_ + "/" + name; }
  std::string write(const std::string &name, const std::string &content) const {
    const std::string p = file(name);
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  static std::string read(const std::string &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

#endif
