// DDS pictures: a file that decodes gives exactly width x height pixels, no
// more than its bytes can hold (two pixels a byte at the most, for DXT1), and
// the same pixels each time.
#include "DdsImage.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DdsImage image;
  if (!DecodeDds(data, size, image)) {
    FUZZ_CHECK(image.width == 0 && image.height == 0 && image.argb.empty());
    return 0;
  }
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  FUZZ_CHECK(image.argb.size() == size_t(image.width) * size_t(image.height));
  FUZZ_CHECK(image.argb.size() <= 2 * size);
  DdsImage again;
  FUZZ_CHECK(DecodeDds(data, size, again));
  FUZZ_CHECK(again.argb == image.argb);
  return 0;
}
