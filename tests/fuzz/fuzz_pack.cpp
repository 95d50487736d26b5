// The resource pack over any archive (the fixed password of the seeds): a
// pack that passes its check reads its entries the same each time, never
// more than the size limit, and the start of each entry as the whole begins;
// one that does not pass is closed.
#include <zip.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ResourcePack.h"

namespace {
constexpr const char* kPassword = "velorin-fuzz-seeds";
std::string gPath;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  gPath = FuzzBaseFolder() + "/fuzz.zip";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(FuzzWriteFile(gPath, data, size));
  ResourcePack pack;
  const ResourcePack::Problem problem = pack.OpenChecked(gPath, kPassword);
  FUZZ_CHECK(pack.IsOpen() == (problem == ResourcePack::Problem::None));
  ResourceBuffer out;
  if (problem != ResourcePack::Problem::None) {
    FUZZ_CHECK(!pack.Read("Media/globals.xml", out));
    return 0;
  }
  // The archive's own list of names.
  int error = 0;
  zip_t* zip = zip_open(gPath.c_str(), ZIP_RDONLY, &error);
  FUZZ_CHECK(zip != nullptr);
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && i < 64; ++i) {
    const char* name = zip_get_name(zip, zip_uint64_t(i), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    if (!name || zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0) continue;
    if (!pack.Read(name, out)) {
      FUZZ_CHECK(out.empty());
      continue;
    }
    FUZZ_CHECK(out.data()[out.size()] == 0);
    const std::vector<uint8_t> first(out.data(), out.data() + out.size());
    FUZZ_CHECK(pack.Read(name, out));
    FUZZ_CHECK(std::vector<uint8_t>(out.data(), out.data() + out.size()) == first);
    FUZZ_CHECK(first.size() <= 64u * 1024u * 1024u);
    // The start of an entry is the start of the whole, and its size the
    // whole's.
    for (size_t count : {size_t(0), size_t(1), size_t(128), first.size() + 5}) {
      uint64_t whole = 0;
      FUZZ_CHECK(pack.ReadStart(name, count, out, &whole));
      FUZZ_CHECK(whole == first.size());
      const size_t expected = std::min(count, first.size());
      FUZZ_CHECK(out.size() == expected);
      FUZZ_CHECK(std::equal(out.data(), out.data() + expected, first.begin()));
    }
  }
  zip_discard(zip);
  return 0;
}
