// Bitmap fonts over any font file (its pages beside it, "page.dds" among
// them): what reads stays within the file, widths are numbers, wrapping only
// turns spaces into line feeds and counts its lines, and drawing works.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "assets/kaFont.h"
#include "assets/kaTextureManager.h"
#include "kaEngine.h"

namespace {
const std::wstring kSample = L"Lumra's nurse r\u00e9sum\u00e9, 100% \u2603\ttab\nnext  line";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUpWithWindow();
  const std::vector<uint8_t> page = FuzzPicture(64, 64);
  FUZZ_CHECK(FuzzWriteFile(FuzzBaseFolder() + "/Media/Fuzz/page.dds", page.data(), page.size()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(FuzzWriteFile(FuzzBaseFolder() + "/Media/Fuzz/font.fnt", data, size));
  {
    kaFont font(L"Media\\Fuzz\\font.fnt", false);
    FUZZ_CHECK(size_t(font.GetGlyphCount()) <= size / 18);
    FUZZ_CHECK(size_t(font.GetPageCount()) <= size);
    FUZZ_CHECK(std::isfinite(font.GetStringWidth(kSample)));
    for (wchar_t c : kSample) FUZZ_CHECK(std::isfinite(font.GetCharWidth(c)));

    int lines = 0;
    const std::wstring wrapped = font.WrapText(kSample, 60.0f, &lines);
    FUZZ_CHECK(wrapped.size() == kSample.size());
    int breaks = 0;
    for (size_t i = 0; i < wrapped.size(); ++i) {
      if (wrapped[i] != kSample[i]) FUZZ_CHECK(kSample[i] == L' ' && wrapped[i] == L'\n');
      breaks += wrapped[i] == L'\n';
    }
    FUZZ_CHECK(lines == breaks + 1);

    HGE* hge = GetEngine();
    if (hge->Gfx_BeginScene()) {
      font.Render(10, 10, kaFont::kAlignLeft, kSample);
      font.RenderBox(100, 100, 200, 100, kaFont::kAlignCentre | kaFont::kAlignMiddle, kSample);
      hge->Gfx_EndScene();
    }
  }
  // Page names come from the file: the entries they made go with the font.
  DeleteTextureManager();
  return 0;
}
