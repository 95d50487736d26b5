/*
 * Checks action points from type number to finished object: the factory picks a class, a loaded
 * object file fills one hidden prototype per type, and Clone makes separate points from a
 * prototype. GetPrototype makes a missing prototype on demand while FindPrototype just looks, so
 * FindPrototype is the one that shows what a load made. The tests that load text use a catalogue
 * of their own. The test of the game's file uses the shared catalogue and deletes it at the end,
 * and the test of the tuning values replaces the shared globals and sets them to null when done.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointAmbulance.h"
#include "actionpoints/kaActionPointBabyscan.h"
#include "actionpoints/kaActionPointBed.h"
#include "actionpoints/kaActionPointCAT.h"
#include "actionpoints/kaActionPointCardiology.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointChair.h"
#include "actionpoints/kaActionPointChemotherapy.h"
#include "actionpoints/kaActionPointCloset.h"
#include "actionpoints/kaActionPointDentist.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "actionpoints/kaActionPointFood.h"
#include "actionpoints/kaActionPointGarbage.h"
#include "actionpoints/kaActionPointGlassDoor.h"
#include "actionpoints/kaActionPointHelicopter.h"
#include "actionpoints/kaActionPointLaundry.h"
#include "actionpoints/kaActionPointOperation.h"
#include "actionpoints/kaActionPointOphthalmology.h"
#include "actionpoints/kaActionPointOutside.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointPhysiotherapy.h"
#include "actionpoints/kaActionPointPlant.h"
#include "actionpoints/kaActionPointPsychiatry.h"
#include "actionpoints/kaActionPointQuickTreat.h"
#include "actionpoints/kaActionPointStretcher.h"
#include "actionpoints/kaActionPointTelevision.h"
#include "actionpoints/kaActionPointTriage.h"
#include "actionpoints/kaActionPointUltraScan.h"
#include "actionpoints/kaActionPointUpperPharmacy.h"
#include "actionpoints/kaActionPointWater.h"
#include "actionpoints/kaActionPointXRay.h"
#include "assets/kaTextureEntry.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"

namespace {

// A second table of type against class, kept apart from the factory so that the two can be
// compared. The default stands for 35 but also catches 14 and numbers out of range, so callers
// must leave those out first.
const std::type_info& ExpectedClass(int type) {
  switch (type) {
    case 0:
      return typeid(kaActionPointEmpty);
    case 1:
      return typeid(kaActionPointBed);
    case 2:
      return typeid(kaActionPointChair);
    case 3:
      return typeid(kaActionPointXRay);
    case 4:
      return typeid(kaActionPointQuickTreat);
    case 5:
      return typeid(kaActionPointGlassDoor);
    case 6:
    case 9:
      return typeid(kaActionPointOutside);
    case 7:
      return typeid(kaActionPointTriage);
    case 8:
      return typeid(kaActionPointElevator);
    case 10:
      return typeid(kaActionPointLaundry);
    case 11:
      return typeid(kaActionPointPharmacy);
    case 12:
      return typeid(kaActionPointAmbulance);
    case 13:
      return typeid(kaActionPointPlant);
    case 15:
      return typeid(kaActionPointWater);
    case 16:
      return typeid(kaActionPointFood);
    case 17:
      return typeid(kaActionPointCAT);
    case 18:
      return typeid(kaActionPointGarbage);
    case 19:
      return typeid(kaActionPointPhysiotherapy);
    case 20:
      return typeid(kaActionPointOphthalmology);
    case 21:
      return typeid(kaActionPointPsychiatry);
    case 22:
      return typeid(kaActionPointChemotherapy);
    case 23:
      return typeid(kaActionPointBabyscan);
    case 24:
      return typeid(kaActionPointDentist);
    case 25:
      return typeid(kaActionPointCardiology);
    case 26:
      return typeid(kaActionPointOperation);
    // Four types share this class, so comparing classes cannot tell them apart; the factory test
    // also compares GetType for that reason.
    case 27:
    case 28:
    case 29:
    case 30:
      return typeid(kaActionPointCloset);
    case 31:
      return typeid(kaActionPointUltraScan);
    case 32:
      return typeid(kaActionPointUpperPharmacy);
    case 33:
      return typeid(kaActionPointStretcher);
    case 34:
      return typeid(kaActionPointTelevision);
    default:
      return typeid(kaActionPointHelicopter);
  }
}

// Gives an empty name for a null object or one without a texture entry, so a missing picture shows
// up as a failed comparison instead of a crash.
std::wstring TextureName(const kaObject* object) {
  return object && object->GetTextureEntry() ? object->GetTextureEntry()->GetFileName() : L"";
}

// Adds the XML header and the root element the loader asks for; a file with another root is
// refused, as AFileThatIsNotAnObjectFileFails shows.
std::string ObjectFile(const std::string& body) {
  return "<?xml version=\"1.0\"?><ObjectInfo>" + body + "</ObjectInfo>";
}

}  // namespace

TEST(CatalogueTest, FactoryMakesTheClassOfEveryDefinedIdAndNothingElse) {
  for (int type = 0; type <= 35; ++type) {
    SCOPED_TRACE(type);
    std::unique_ptr<kaActionPoint> point = kaActionPointCatalogue::CreateActionPoint(type);
    if (type == 14) {
      EXPECT_EQ(point, nullptr);
      continue;
    }
    ASSERT_NE(point, nullptr);
    // typeid applied to a reference to a polymorphic class gives the class of the object itself,
    // not the declared base.
    const kaActionPoint& made = *point;
    EXPECT_EQ(typeid(made), ExpectedClass(type));
    EXPECT_EQ(point->GetType(), type);  // the closets keep their own id
  }
  // The numbers next to both ends of the range, -1 and 36, and two far beyond it must give null as
  // well.
  for (int type : {-1, 36, 99, 1 << 30}) {
    EXPECT_EQ(kaActionPointCatalogue::CreateActionPoint(type), nullptr) << type;
  }
}

TEST(CatalogueTest, GetPrototypeStoresNothingForAnIdWithoutClass) {
  kaActionPointCatalogue catalogue;
  EXPECT_EQ(catalogue.GetPrototype(14), nullptr);
  EXPECT_EQ(catalogue.GetPrototype(-3), nullptr);
  // A failed request must leave no null entry behind, or code walking the prototypes would meet
  // one.
  EXPECT_TRUE(catalogue.GetPrototypes().empty());
  kaActionPoint* chair = catalogue.GetPrototype(2);
  ASSERT_NE(chair, nullptr);
  EXPECT_FALSE(chair->IsVisible());
  // The second request returns the stored object, so pointers to a prototype stay good across
  // calls.
  EXPECT_EQ(catalogue.GetPrototype(2), chair);
  // FindPrototype makes nothing: type 3 was not asked for through GetPrototype, so it is still
  // absent.
  EXPECT_EQ(catalogue.FindPrototype(3), nullptr);
}

// The game's own object file, from the pack: a prototype for every defined
// id, each invisible, with the pictures the later kinds take.
TEST(CatalogueTest, TheDemoFileGivesEveryKindItsPrototype) {
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  // The count belongs to the engine and may already be above zero from earlier work, so it is
  // compared before and after the load and not with zero.
  const int decodedBefore = GetEngine()->Test_GetDecodedTextureCount();
  ASSERT_TRUE(catalogue->Load());
  // The hidden prototypes take their frame sizes from the pictures' headers:
  // no picture is decoded for them.
  EXPECT_EQ(GetEngine()->Test_GetDecodedTextureCount(), decodedBefore);
  for (int type = 0; type <= 35; ++type) {
    if (type == 14) continue;
    SCOPED_TRACE(type);
    // GetPrototype would also make a type the file left out, so a non-null result says little
    // here; the picture and frame size checks below show that the file's values arrived.
    kaActionPoint* point = catalogue->GetPrototype(type);
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->IsVisible());
    // Six types have no picture of their own: 0, 6, 9, 12, 33 and 35. The other 29 must have one,
    // so a new type without a picture has to be added to this list.
    const bool drawn =
        !(type == 0 || type == 6 || type == 9 || type == 12 || type == 33 || type == 35);
    EXPECT_EQ(point->GetTextureEntry() != nullptr, drawn);
    if (drawn) {
      ASSERT_NE(point->GetTextureEntry(), nullptr);
      EXPECT_EQ(point->GetTextureEntry()->GetReferenceCount(), 0);  // hidden: no reference
      EXPECT_GT(point->GetFrameWidth(), 0.0f);
      EXPECT_GT(point->GetFrameHeight(), 0.0f);
    }
  }
  EXPECT_EQ(catalogue->FindPrototype(14), nullptr);
  EXPECT_EQ(catalogue->GetPrototype(28)->GetCurrentFrame(), 1);
  EXPECT_EQ(catalogue->GetPrototype(11)->GetLinkCount(), 3);

  // The dynamic cast gives null for a wrong class, and the ASSERT then ends the test before the
  // pointer is used.
  auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(catalogue->GetPrototype(11));
  ASSERT_NE(pharmacy, nullptr);
  for (int i = 0; i < kaActionPointPharmacy::kPartCount; ++i) {
    EXPECT_NE(pharmacy->GetPart(i).GetPicture(), nullptr) << i;
  }
  // The upper counters draw no wall shelves or board: they have the pharmacist
  // and the sign only.
  auto* upper = dynamic_cast<kaActionPointPharmacy*>(catalogue->GetPrototype(32));
  ASSERT_NE(upper, nullptr);
  for (int i = 0; i < kaActionPointPharmacy::kPartCount; ++i) {
    EXPECT_EQ(upper->GetPart(i).GetPicture() != nullptr, i == 1 || i == 3) << i;
  }
  auto* triage = dynamic_cast<kaActionPointTriage*>(catalogue->GetPrototype(7));
  ASSERT_NE(triage, nullptr);
  for (int i = 0; i < kaActionPointTriage::kDeskCount; ++i) {
    EXPECT_NE(triage->GetDesk(i).GetPicture(), nullptr) << i;
  }
  auto* bed = dynamic_cast<kaActionPointBed*>(catalogue->GetPrototype(1));
  ASSERT_NE(bed, nullptr);
  // 4 is the highest information slot a file may fill: BadLinesAreSkippedAndTheGoodOnesLoad has
  // slots 0 and 5 refused.
  EXPECT_NE(bed->GetInfoPicture(4).GetPicture(), nullptr);
  auto* dentist = dynamic_cast<kaActionPointDentist*>(catalogue->GetPrototype(24));
  ASSERT_NE(dentist, nullptr);
  EXPECT_NE(dentist->GetChildSeat().GetPicture(), nullptr);

  // Everything obtained from the shared catalogue above, its prototypes and their pictures, must
  // not be used after this call.
  DeleteActionPointCatalogue();
}

TEST(CatalogueTest, EachElementReachesItsPrototype) {
  kaActionPointCatalogue catalogue;
  // The lines are read in order, and the order matters for link points. An objectImg line gives
  // type, frames, columns, rows, starting frame and file name, so "3 4 4 1 2" is type 3 with 4
  // frames in 4 columns and 1 row, starting at frame 2. A LinkedObject line gives type, part, x
  // and y offset, frames, columns, rows and file name. The unknown element and the empty count at
  // the end must not make the load fail.
  ASSERT_TRUE(catalogue.LoadFromBuffer(ObjectFile(R"(
    <objectLinkPoint>2 0 9 9</objectLinkPoint>
    <objectLinkCount>2 2</objectLinkCount>
    <objectLinkPoint>2 1 4.5 -6</objectLinkPoint>
    <objectImg>3 4 4 1 2 ap_xray.dds</objectImg>
    <objectCheckBox>3 1 60</objectCheckBox>
    <objectFloor>3 5 -7</objectFloor>
    <LinkedObject>32 2 0 56 1 1 1 ap_pharmacy_wall.dds</LinkedObject>
    <LinkedObject>32 3 0 -30 1 0 -2 ap_pharmacy_front.dds</LinkedObject>
    <objectImg>12 4 4 1 0 ap_xray.dds</objectImg>
    <objectLinkCount>12 3</objectLinkCount>
    <somethingElse>2 7</somethingElse>
    <objectLinkCount></objectLinkCount>
  )")
                                           .c_str()));

  kaActionPoint* chair = catalogue.FindPrototype(2);
  ASSERT_NE(chair, nullptr);
  ASSERT_EQ(chair->GetLinkCount(), 2);
  // The point given before the count is lost.
  EXPECT_EQ(chair->GetLinkPoint(0).x, 0.0f);
  EXPECT_EQ(chair->GetLinkPoint(0).y, 0.0f);
  EXPECT_EQ(chair->GetLinkPoint(1).x, 4.5f);  // 600 high: used as written
  EXPECT_EQ(chair->GetLinkPoint(1).y, -6.0f);

  kaActionPoint* xray = catalogue.FindPrototype(3);
  ASSERT_NE(xray, nullptr);
  EXPECT_EQ(xray->GetFrameCount(), 4);
  EXPECT_EQ(xray->GetColumns(), 4);
  EXPECT_EQ(xray->GetRows(), 1);
  EXPECT_EQ(xray->GetCurrentFrame(), 2);
  // The file gives the bare name; the loader puts the texture folder in front of it.
  EXPECT_EQ(TextureName(xray), L"Media\\Textures\\ap_xray.dds");
  EXPECT_EQ(xray->GetFloorOffsetX(), 5.0f);
  EXPECT_EQ(xray->GetFloorOffsetY(), -7.0f);

  auto* upper = dynamic_cast<kaActionPointPharmacy*>(catalogue.FindPrototype(32));
  ASSERT_NE(upper, nullptr);
  // The folder depends on the part: part 2 comes from the plain texture folder, while part 3 comes
  // from Hospitals.
  EXPECT_EQ(TextureName(upper->GetPart(2).GetPicture()), L"Media\\Textures\\ap_pharmacy_wall.dds");
  EXPECT_EQ(TextureName(upper->GetPart(3).GetPicture()),
            L"Media\\Textures\\Hospitals\\ap_pharmacy_front.dds");
  EXPECT_EQ(upper->GetPart(3).GetOffsetY(), -30.0f);
  // Zero columns and negative rows of a linked picture become one.
  EXPECT_EQ(upper->GetPart(3).GetPicture()->GetColumns(), 1);
  EXPECT_EQ(upper->GetPart(3).GetPicture()->GetRows(), 1);

  // The ambulance bay is made fresh whatever the file said of it.
  kaActionPoint* bay = catalogue.FindPrototype(12);
  ASSERT_NE(bay, nullptr);
  // The file gave type 12 a picture and three link points, and neither may remain after the load.
  EXPECT_EQ(bay->GetTextureEntry(), nullptr);
  EXPECT_EQ(bay->GetLinkCount(), 0);
  EXPECT_FALSE(bay->IsVisible());
  // The text has no line for these types, yet LoadFromBuffer makes them, as it does type 12. They
  // are the same six that have no picture in the game's file.
  for (int type : {0, 6, 9, 33, 35}) EXPECT_NE(catalogue.FindPrototype(type), nullptr) << type;
}

// Each bad line is skipped on its own; the good lines around it still load.
TEST(CatalogueTest, BadLinesAreSkippedAndTheGoodOnesLoad) {
  const std::string longName(300, 'a');
  // Apart from 17, no type in these lines has a good line anywhere in the text, so a prototype of
  // such a type could only come from a line that should have been refused.
  const char* badLines[] = {
      "<objectImg>14 4 4 1 0 ap_xray.dds</objectImg>",      // no class
      "<objectImg>99 4 4 1 0 ap_xray.dds</objectImg>",      // no class
      "<objectLinkCount>-1 2</objectLinkCount>",            // no class
      "<objectLinkPoint>17 5 1 1</objectLinkPoint>",        // slot outside the count
      "<objectLinkPoint>17 -1 1 1</objectLinkPoint>",       // negative slot
      "<objectLinkCount>18 -4</objectLinkCount>",           // negative count
      "<objectLinkCount>18 100000</objectLinkCount>",       // absurd count
      "<objectImg>19 4 0 1 0 ap_xray.dds</objectImg>",      // zero columns
      "<objectImg>19 4 4 0 0 ap_xray.dds</objectImg>",      // zero rows
      "<objectImg>19 4 4 1</objectImg>",                    // values missing
      "<objectImg>19 4 4 1 0 ../../etc/x.bit</objectImg>",  // climbs out
      "<objectImg>19 4 4 1 0 /tmp/x.dds</objectImg>",       // absolute
      "<objectCheckBox>19 x y</objectCheckBox>",            // not numbers
      "<objectFloor>19 1</objectFloor>",                    // value missing
      "<bedInformationObject>5 0 0 5 5 1 0 ap_bed_info.dds</bedInformationObject>",
      "<bedInformationObject>0 0 0 5 0 1 0 ap_bed_info.dds</bedInformationObject>",
      "<LinkedObject>7 7 0 0 1 1 1 ap_triage_desk.dds</LinkedObject>",
      "<LinkedObject>11 4 0 0 1 1 1 ap_pharmacy_back.dds</LinkedObject>",
      "<LinkedObject>24 1 0 0 1 1 1 ap_dentist_seat.dds</LinkedObject>",
      "<LinkedObject>3 0 0 0 1 1 1 ap_xray.dds</LinkedObject>",  // no extra pictures
  };
  std::string body = "<objectLinkCount>17 2</objectLinkCount>";
  body += "<objectImg>19 4 4 1 " + longName + "</objectImg>";  // file name too long
  for (const char* line : badLines) body += line;
  // The good lines stand after the bad ones, which proves that reading goes on past a refused
  // line. With a count of 2 the slots are 0 and 1, so slot 1 is accepted here while slot 5 above
  // is not.
  body += "<objectLinkPoint>17 1 3 4</objectLinkPoint>";
  body += "<objectCheckBox>17 2 40</objectCheckBox>";

  kaActionPointCatalogue catalogue;
  // This call reads the lines alone. LoadFromBuffer would add the types that need no line, and the
  // count of one prototype at the end would fail.
  ASSERT_TRUE(catalogue.LoadObjectInfoFromBuffer(ObjectFile(body).c_str()));

  // A refused line makes no prototype either.
  for (int type : {14, 99, -1, 1, 3, 7, 11, 18, 19, 24}) {
    EXPECT_EQ(catalogue.FindPrototype(type), nullptr) << type;
  }
  kaActionPoint* cat = catalogue.FindPrototype(17);
  ASSERT_NE(cat, nullptr);
  ASSERT_EQ(cat->GetLinkCount(), 2);
  EXPECT_EQ(cat->GetLinkPoint(1).x, 3.0f);
  EXPECT_EQ(cat->GetLinkPoint(1).y, 4.0f);
  EXPECT_EQ(catalogue.GetPrototypes().size(), 1u);
}

TEST(CatalogueTest, AFileThatIsNotAnObjectFileFails) {
  kaActionPointCatalogue catalogue;
  EXPECT_FALSE(catalogue.LoadFromBuffer("<ObjectInfo><objectImg>"));
  EXPECT_FALSE(catalogue.LoadFromBuffer("<?xml version=\"1.0\"?><Other></Other>"));
  EXPECT_FALSE(catalogue.LoadFromBuffer(nullptr));
  // A failed load must not add even the types that LoadFromBuffer makes without a line.
  EXPECT_TRUE(catalogue.GetPrototypes().empty());
}

// A clone is a new point of the same class that shares no picture, slot or
// link point with its prototype.
TEST(CatalogueTest, ClonesShareNothingWithTheirPrototype) {
  kaActionPointCatalogue catalogue;
  // Fills one object of each kind that holds extra pictures: counter, triage desk, bed and
  // dentist. A bedInformationObject line names no type; its first number is the slot, and it goes
  // to type 1.
  ASSERT_TRUE(catalogue.LoadFromBuffer(ObjectFile(R"(
    <objectImg>11 4 4 1 0 ap_pharmacy.dds</objectImg>
    <objectLinkCount>11 2</objectLinkCount>
    <objectLinkPoint>11 0 -5 6</objectLinkPoint>
    <LinkedObject>11 1 0 50 4 4 1 ap_pharmacist.dds</LinkedObject>
    <LinkedObject>11 3 0 -30 1 1 1 ap_pharmacy_front.dds</LinkedObject>
    <LinkedObject>7 2 1 -28 1 1 1 ap_triage_desk.dds</LinkedObject>
    <bedInformationObject>3 -44 28 5 5 1 0 ap_bed_info.dds</bedInformationObject>
    <LinkedObject>24 0 30 10 1 1 1 ap_dentist_seat.dds</LinkedObject>
  )")
                                           .c_str()));

  for (int type = 0; type <= 35; ++type) {
    // Types without a line in the text are made here on demand, so the loop clones every type with
    // a class. Type 14 gives null and is passed over.
    kaActionPoint* prototype = catalogue.GetPrototype(type);
    if (!prototype) continue;
    SCOPED_TRACE(type);
    // The new id is kept 40 away from the type, so a clone that mixed up the two would be caught:
    // type 3 must give id 43 and type 3.
    std::unique_ptr<kaActionPoint> clone = prototype->Clone(40 + type);
    ASSERT_NE(clone, nullptr);
    const kaActionPoint& a = *clone;
    const kaActionPoint& b = *prototype;
    EXPECT_EQ(typeid(a), typeid(b));
    EXPECT_EQ(clone->GetId(), 40 + type);
    EXPECT_EQ(clone->GetType(), type);
  }

  auto* counter = static_cast<kaActionPointPharmacy*>(catalogue.GetPrototype(11));
  std::unique_ptr<kaActionPoint> copy = counter->Clone(5);
  auto* counterCopy = static_cast<kaActionPointPharmacy*>(copy.get());
  ASSERT_EQ(counterCopy->GetLinkCount(), 2);
  // Moving the clone's point to 100, 100 must leave the prototype's at -5; a shared list of points
  // would change both.
  counterCopy->SetLinkPoint(0, 100.0f, 100.0f);
  EXPECT_EQ(counter->GetLinkPoint(0).x, -5.0f);
  for (int part : {1, 3}) {
    ASSERT_NE(counterCopy->GetPart(part).GetPicture(), nullptr);
    // The picture objects must differ while the offsets are equal: the clone copies the values but
    // has its own pictures.
    EXPECT_NE(counterCopy->GetPart(part).GetPicture(), counter->GetPart(part).GetPicture());
    EXPECT_EQ(counterCopy->GetPart(part).GetOffsetY(), counter->GetPart(part).GetOffsetY());
  }
  // The text gives no part 0, and cloning must leave an empty part empty.
  EXPECT_EQ(counterCopy->GetPart(0).GetPicture(), nullptr);

  auto* desk = static_cast<kaActionPointTriage*>(catalogue.GetPrototype(7));
  std::unique_ptr<kaActionPoint> deskCopy = desk->Clone(6);
  const kaLinkedPicture& record = static_cast<kaActionPointTriage*>(deskCopy.get())->GetDesk(2);
  ASSERT_NE(record.GetPicture(), nullptr);
  EXPECT_NE(record.GetPicture(), desk->GetDesk(2).GetPicture());
  EXPECT_EQ(record.GetOffsetX(), 1.0f);

  auto* bed = static_cast<kaActionPointBed*>(catalogue.GetPrototype(1));
  std::unique_ptr<kaActionPoint> bedCopy = bed->Clone(7);
  const kaLinkedPicture& info = static_cast<kaActionPointBed*>(bedCopy.get())->GetInfoPicture(3);
  ASSERT_NE(info.GetPicture(), nullptr);
  EXPECT_NE(info.GetPicture(), bed->GetInfoPicture(3).GetPicture());

  auto* dentist = static_cast<kaActionPointDentist*>(catalogue.GetPrototype(24));
  std::unique_ptr<kaActionPoint> dentistCopy = dentist->Clone(8);
  const kaLinkedPicture& seat =
      static_cast<kaActionPointDentist*>(dentistCopy.get())->GetChildSeat();
  ASSERT_NE(seat.GetPicture(), nullptr);
  EXPECT_NE(seat.GetPicture(), dentist->GetChildSeat().GetPicture());

  // Deleting the prototypes leaves the clones whole.
  catalogue.Destroy();
  EXPECT_TRUE(catalogue.GetPrototypes().empty());
  EXPECT_NE(counterCopy->GetPart(1).GetPicture(), nullptr);
}

// Each kind reads its own tuning section in its constructor.
TEST(CatalogueTest, KindsReadTheirOwnSections) {
  const std::string globals = R"(<?xml version="1.0"?><Globals>
    <kaActionPointXRay><InUseTime>6</InUseTime><Damage>0.5</Damage><Bill>40</Bill>
      <Price>900</Price><Energy>3</Energy><Salary>20</Salary><Maintenance>5</Maintenance>
      <RepairTime>4</RepairTime><MinHospitalLevel>0 2 -1 -1 -1 -1 -1</MinHospitalLevel></kaActionPointXRay>
    <kaActionPointBed><InUseTime>8</InUseTime><RepairTime>9</RepairTime></kaActionPointBed>
    <kaActionPointChair><Bill>2</Bill><Price>15</Price></kaActionPointChair>
    <kaActionPointPlant><Price>120</Price><Energy>7</Energy><MinHospitalLevel>1</MinHospitalLevel></kaActionPointPlant>
    <kaActionPointTriage><InUseTime>3</InUseTime><Bill>10</Bill></kaActionPointTriage>
    <kaActionPointPharmacy><Price>300</Price></kaActionPointPharmacy>
  </Globals>)";
  // This has to come before the first CreateActionPoint, because the constructors read their
  // values from the globals; points made earlier would not have these numbers.
  SetGlobalsForTest(std::make_unique<kaGlobals>(globals.data(), globals.size()));

  auto xray = kaActionPointCatalogue::CreateActionPoint(3);
  auto* machine = static_cast<kaActionPointXRay*>(xray.get());
  EXPECT_EQ(machine->GetInUseTime(), 6.0f);
  EXPECT_EQ(machine->GetRepairTime(), 4.0f);
  EXPECT_EQ(machine->GetDamage(), 0.5f);
  EXPECT_EQ(machine->GetBill(), 40.0f);
  EXPECT_EQ(machine->GetPrice(), 900.0f);
  EXPECT_EQ(machine->GetMaintenance(), 5.0f);
  EXPECT_TRUE(machine->IsPurchasable());
  EXPECT_TRUE(machine->AcceptsDrops());
  // The first argument picks an entry of MinHospitalLevel and the second must be greater than that
  // entry. With "0 2 -1 ...", entry 1 is 2, so 2 is refused and 3 accepted. An entry of -1 means
  // not available at any level, which is why even 9 fails for entry 2.
  EXPECT_TRUE(machine->IsAvailable(0, 1));
  EXPECT_FALSE(machine->IsAvailable(1, 2));
  EXPECT_TRUE(machine->IsAvailable(1, 3));
  EXPECT_FALSE(machine->IsAvailable(2, 9));

  auto bed = kaActionPointCatalogue::CreateActionPoint(1);
  EXPECT_EQ(static_cast<kaActionPointBed*>(bed.get())->GetRepairTime(), 0.0f);  // not its key
  EXPECT_EQ(static_cast<kaActionPointBed*>(bed.get())->GetInUseTime(), 8.0f);

  auto chair = kaActionPointCatalogue::CreateActionPoint(2);
  EXPECT_EQ(chair->GetBill(), 2.0f);
  EXPECT_EQ(chair->GetPrice(), 15.0f);
  EXPECT_TRUE(chair->AcceptsDrops());
  // A price alone does not make a point purchasable: the chair costs 15 and still says no.
  EXPECT_FALSE(chair->IsPurchasable());

  // The plant has no Energy key: it stays 0.
  auto plant = kaActionPointCatalogue::CreateActionPoint(13);
  EXPECT_EQ(plant->GetPrice(), 120.0f);
  EXPECT_EQ(plant->GetEnergy(), 0.0f);
  EXPECT_TRUE(plant->IsPurchasable());
  EXPECT_FALSE(plant->AcceptsDrops());
  // The single value 1 fills entry 0, and 2 is greater than 1.
  EXPECT_TRUE(plant->IsAvailable(0, 2));
  EXPECT_FALSE(plant->IsAvailable(1, 9));  // entries not given stay -1

  auto triage = kaActionPointCatalogue::CreateActionPoint(7);
  EXPECT_EQ(static_cast<kaActionPointTriage*>(triage.get())->GetInUseTime(), 3.0f);
  EXPECT_EQ(triage->GetBill(), 10.0f);
  EXPECT_TRUE(triage->AcceptsDrops());
  EXPECT_FALSE(triage->IsPurchasable());

  // Type 32 has no section in this text and takes its price from the kaActionPointPharmacy
  // section, as type 11 does.
  EXPECT_EQ(kaActionPointCatalogue::CreateActionPoint(32)->GetPrice(), 300.0f);
  EXPECT_FALSE(kaActionPointCatalogue::CreateActionPoint(6)->OwnsPatients());
  EXPECT_TRUE(kaActionPointCatalogue::CreateActionPoint(12)->AcceptsDrops());
  EXPECT_FALSE(kaActionPointCatalogue::CreateActionPoint(33)->AcceptsDrops());

  // The globals are shared by the whole process, so they are cleared for the tests that follow.
  // The checks above are all EXPECT, which do not leave the test early, so a failed one does not
  // skip this line.
  SetGlobalsForTest(nullptr);
}
