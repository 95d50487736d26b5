// Hand-built font files, a headless window with the test media, and the
// box around the lit pixels of a captured frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "TestFolders.h"
#include "TestPictures.h"
#include "kaEngine.h"

namespace fonttests {

// Little-endian bytes of a font file.
struct Bytes {
  std::string s;
  Bytes& U8(unsigned v) {
    s.push_back(char(v));
    return *this;
  }
  Bytes& U16(unsigned v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
  Bytes& S32(int32_t v) {
    const auto u = uint32_t(v);
    return U8(u & 0xFF).U8((u >> 8) & 0xFF).U8((u >> 16) & 0xFF).U8(u >> 24);
  }
  Bytes& Raw(const std::string& raw) {
    s += raw;
    return *this;
  }
  // A block whose length counts its own four bytes.
  Bytes& Block(uint8_t type, const std::string& data) {
    return U8(type).S32(int32_t(data.size() + 4)).Raw(data);
  }
  Bytes& Char(unsigned id, unsigned x, unsigned y, unsigned w, unsigned h, int xo, int yo, int adv,
              unsigned page) {
    return U16(id)
        .U16(x)
        .U16(y)
        .U16(w)
        .U16(h)
        .U16(uint16_t(xo))
        .U16(uint16_t(yo))
        .U16(uint16_t(adv))
        .U8(page)
        .U8(15);
  }
};

inline std::string Signature(int version = 2) { return std::string("BMF") + char(version); }
inline std::string Common(unsigned lineHeight) {
  return Bytes().U16(lineHeight).U16(8).U16(16).U16(8).U16(2).U8(0).s;
}
inline std::string Pages(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += n + '\0';
  return out;
}

// The test font's glyphs: a space first (the fallback, advance 4), 'A' a
// 4 x 6 white block on page 0 (x offset 1, y offset 2, advance 6), 'B' a
// 4 x 6 red block on page 1 (advance 5), 'C' on page 7, which does not exist
// (advance 9).
inline std::string TestChars() {
  return Bytes()
      .Char(32, 0, 0, 0, 0, 0, 0, 4, 0)
      .Char('A', 0, 0, 4, 6, 1, 2, 6, 0)
      .Char('B', 4, 0, 4, 6, 0, 0, 5, 1)
      .Char('C', 0, 0, 4, 6, 0, 0, 9, 7)
      .s;
}

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;

struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1: nothing lit
  bool operator==(const Box& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << "]";
}

// GetEngine's engine (the pack attached) in the shared headless window, with
// a Media folder holding the test fonts' two pages.
class FontFixture : public HeadlessWindow {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    HeadlessWindow::SetUp();
    folder_ = MakeTestFolder("font_media");
    ASSERT_TRUE(WritePage("Media/TestFonts/pg0.dds", kWhite));
    ASSERT_TRUE(WritePage("Media/TestFonts/pg1.dds", kRed));
    hge_->Test_SetBaseFolder(folder_);
    logStart_ = hge_->Test_GetLog().size();
  }

  // The engine's log lines written since SetUp: the engine, and its log,
  // outlive each test of the process.
  std::vector<std::wstring> NewLog() const {
    const std::vector<std::wstring>& log = hge_->Test_GetLog();
    return {log.begin() + std::ptrdiff_t(std::min(logStart_, log.size())), log.end()};
  }
  int NewLogLinesWith(const std::wstring& text) const {
    int n = 0;
    for (const std::wstring& line : NewLog()) n += line.find(text) != std::wstring::npos;
    return n;
  }

  // A 16 x 8 page of one colour.
  bool WritePage(const std::string& name, uint32_t argb) {
    return WriteTestPicture(folder_ + "/" + name, std::vector<uint32_t>(16 * 8, argb), 16, 8);
  }
  void WriteFont(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(WriteTestFile(folder_ + "/Media/TestFonts/" + name, bytes));
  }
  // The whole two-page test font with every block type.
  std::string TestFontBytes(unsigned lineHeight = 10) {
    return Bytes()
        .Raw(Signature())
        .Block(1, "info")
        .Block(2, Common(lineHeight))
        .Block(3, Pages({"pg0.dds", "pg1.dds"}))
        .Block(4, TestChars())
        .Block(5, std::string(6, '\0'))
        .s;
  }

  // The lit pixels in rows top..bottom.
  Box LitBox(int top = 0, int bottom = kH - 1) const {
    Box box;
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (!Pixel(x, y)) continue;
        if (box.left < 0 || x < box.left) box.left = x;
        if (x > box.right) box.right = x;
        if (box.top < 0) box.top = y;
        box.bottom = y;
      }
    }
    return box;
  }

  std::string folder_;
  size_t logStart_ = 0;
};

}  // namespace fonttests
