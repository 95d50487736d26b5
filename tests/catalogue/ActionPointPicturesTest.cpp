/*
 * Renders the bed, scanner, treatment and amenity pictures in memory and checks that each has the
 * right size and is not almost blank. It then takes the file names out of objectInfo.xml and looks
 * each one up among the pictures registered with the builder, so a name in the data with no
 * drawing behind it fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PicturesAmenities.h"
#include "PicturesBeds.h"
#include "PicturesScanners.h"
#include "PicturesTreatments.h"
#include "TestFolders.h"

// Every sheet of the machines and furniture draws, and every file the object
// file names is drawn by the builder (with these or with the floor's own
// points, the counters and the desks).
TEST(ActionPointPicturesTest, EveryNamedSheetIsDrawn) {
  std::vector<Picture> sheets = BedPictures();
  for (const auto& more : {ScannerPictures(), TreatmentPictures(), AmenityPictures()}) {
    sheets.insert(sheets.end(), more.begin(), more.end());
  }
  for (const Picture& picture : sheets) {
    SCOPED_TRACE(picture.name);
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(picture, argb));
    ASSERT_EQ(argb.size(), size_t(picture.width) * picture.height);
    size_t opaque = 0;
    for (uint32_t pixel : argb) opaque += (pixel >> 24) != 0;
    EXPECT_GT(opaque, argb.size() / 10);
  }

  std::set<std::string> drawn;
  for (const Picture& picture : RegisteredPictures()) {
    EXPECT_TRUE(drawn.insert(picture.name).second) << picture.name;
  }
  const std::string file = ReadTestFile(SourceDir() + "/media/Media/objectInfo.xml");
  ASSERT_FALSE(file.empty());
  const std::regex element("<(objectImg|bedInformationObject|LinkedObject)>([^<]*)</");
  size_t named = 0;
  for (auto it = std::sregex_iterator(file.begin(), file.end(), element);
       it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[2];
    const std::string name = text.substr(text.find_last_of(' ') + 1);
    // Part 3 of a type 11 or 32 counter lies in the Hospitals folder. In "32 3 0 -30" the first "
    // 3 " starts at the first space, so it matches; in "11 1 3 0" it starts later and does not.
    const bool hospitalFolder = (*it)[1] == "LinkedObject" && text.find(" 3 ") == text.find(' ') &&
                                (text.rfind("11 ", 0) == 0 || text.rfind("32 ", 0) == 0);
    const std::string path =
        std::string("Media/Textures/") + (hospitalFolder ? "Hospitals/" : "") + name;
    EXPECT_TRUE(drawn.count(path)) << path;
    ++named;
  }
  // A pattern that matched nothing would pass the loop above without one check; this count stops
  // that.
  EXPECT_GT(named, 30u);
}
