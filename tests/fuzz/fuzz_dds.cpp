// DDS pictures: a file that decodes gives exactly width x height pixels, no
// more than its bytes can hold (two pixels a byte at the most, for DXT1), and
// the same pixels each time; its header alone tells that it will decode, and
// its size, before any pixel is decoded.
#include <algorithm>

#include "DdsImage.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DdsImage image;
  DdsHeader header;
  const bool headerSaysYes = ReadDdsHeader(data, std::min(size, kDdsHeaderSize), size, header);
  if (!DecodeDds(data, size, image)) {
    FUZZ_CHECK(image.width == 0 && image.height == 0 && image.argb.empty());
    FUZZ_CHECK(!headerSaysYes);
    return 0;
  }
  FUZZ_CHECK(headerSaysYes);
  FUZZ_CHECK(header.width == image.width && header.height == image.height);
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  FUZZ_CHECK(image.argb.size() == size_t(image.width) * size_t(image.height));
  FUZZ_CHECK(image.argb.size() <= 2 * size);
  DdsImage again;
  FUZZ_CHECK(DecodeDds(data, size, again));
  FUZZ_CHECK(again.argb == image.argb);
  return 0;
}
