/*
 * Builds one hidden prototype for each action point type and fills it from the object file. Load
 * passes each XML element to ApplyElement, which parses the values, fetches the prototype through
 * GetPrototype, creating it on first use, and applies the setting; the types in kFreshTypes are
 * then made anew. mPrototypes owns the points, so pointers handed out last only until Destroy or a
 * replacement. The catalogue itself sits in one shared slot that is filled on first request and
 * emptied by DeleteActionPointCatalogue.
 */
#include "actionpoints/kaActionPointCatalogue.h"

#include <cwchar>
#include <utility>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointAmbulance.h"
#include "actionpoints/kaActionPointBabyscan.h"
#include "actionpoints/kaActionPointBed.h"
#include "actionpoints/kaActionPointCAT.h"
#include "actionpoints/kaActionPointCardiology.h"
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
#include "assets/kaTextureManager.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "scene/kaLayerManager.h"

namespace {

// The points that take no data from the object file: they are made fresh.
constexpr int kFreshTypes[] = {0, 6, 9, 12, 33, 35};
// More patient slots than any point has; a count above it is a broken line.
constexpr int kMaxLinkCount = 64;
// A file name longer than this is a broken line, not a texture.
constexpr size_t kMaxFileNameLength = 200;

constexpr const wchar_t* kTextureFolder = L"Media\\Textures\\";
constexpr const wchar_t* kHospitalTextureFolder = L"Media\\Textures\\Hospitals\\";

// The blank-separated values of an element's text, with the catalogue's own
// bounds on whole numbers and its checked file names.
class ValueReader : public kaTokenReader {
 public:
  using kaTokenReader::kaTokenReader;

  bool Int(int& out) { return kaTokenReader::Int(out, -1000000, 1000000); }

  // A design coordinate, scaled to the screen.
  bool Coordinate(float& out) {
    if (!Float(out)) return false;
    // With a screen scale of 0.5, a design value of 300 becomes 150. A value that cannot be read
    // is not scaled.
    out *= GetScreenScale();
    return true;
  }

  // A plain relative file name: no folder that climbs out, no absolute path.
  bool FileName(std::wstring& out) {
    const std::wstring* next = Next();
    if (!next) return false;
    // The name is checked before out is written, so a refused name never reaches the caller.
    if (!IsPlainRelativeName(*next, kMaxFileNameLength)) return false;
    out = *next;
    return true;
  }
};

// A hidden animation of a whole sheet: hidden pictures hold no texture.
std::unique_ptr<kaObjectAnimation> MakePicture(const std::wstring& path, float fps, int frameCount,
                                               int columns, int rows) {
  kaTextureEntry* texture = GetTextureManager()->GetTexture(path);
  auto picture =
      std::make_unique<kaObjectAnimation>(texture, 0.0f, 0.0f, fps, frameCount, columns, rows);
  picture->SetVisible(false);
  return picture;
}

// The holder is never destroyed: the catalogue goes in the shutdown sequence
// only, not at exit after the textures its prototypes hold.
std::unique_ptr<kaActionPointCatalogue>& CatalogueSlot() {
  // The static is a pointer to the slot, and no destructor runs for it at exit. The slot inside
  // can still be emptied and filled again.
  static auto* catalogue = new std::unique_ptr<kaActionPointCatalogue>();
  return *catalogue;
}

}  // namespace

kaActionPointCatalogue::kaActionPointCatalogue() = default;
kaActionPointCatalogue::~kaActionPointCatalogue() = default;

// The object file comes first and the fresh prototypes after it. When the file fails, no fresh
// prototypes are made and the catalogue may be partly filled.
bool kaActionPointCatalogue::Load() {
  if (!LoadObjectInfo()) return false;
  MakeFreshPrototypes();
  return true;
}

// Same order as Load, with the XML taken from memory. Prototypes from an earlier load are not
// cleared, so new values are applied on top of them.
bool kaActionPointCatalogue::LoadFromBuffer(const char* buffer) {
  if (!LoadObjectInfoFromBuffer(buffer)) return false;
  MakeFreshPrototypes();
  return true;
}

void kaActionPointCatalogue::MakeFreshPrototypes() {
  for (int type : kFreshTypes) {
    std::unique_ptr<kaActionPoint> point = CreateActionPoint(type);
    point->SetVisible(false);
    // Assignment replaces a prototype that an element may have created meanwhile. An objectFloor
    // line for type 12, for example, sets an offset on a point that is thrown away here, and
    // pointers to that point become invalid.
    mPrototypes[type] = std::move(point);
  }
}

bool kaActionPointCatalogue::LoadObjectInfo() {
  return ForEachXmlEntry(
      L"ObjectInfo", kObjectFileName,
      [this](const wchar_t* name, const wchar_t* text) { ApplyElement(name, text); });
}

bool kaActionPointCatalogue::LoadObjectInfoFromBuffer(const char* buffer) {
  if (!buffer) return false;
  return ForEachXmlEntry(L"ObjectInfo", buffer, [this](const wchar_t* name, const wchar_t* text) {
    ApplyElement(name, text);
  });
}

// Applies one element, whose text is a row of values in fixed order, and returns false when it is
// refused. The values are read and checked before the prototype is changed, so a broken line
// leaves no half-applied setting. For objectLinkPoint, the text "3 1 200 150" means type 3, slot 1
// and the design position 200, 150.
bool kaActionPointCatalogue::ApplyElement(const std::wstring& name, const wchar_t* text) {
  ValueReader values(text);

  if (name == L"objectLinkCount") {
    int type = 0, count = 0;
    if (!values.Int(type) || !values.Int(count)) return false;
    if (count < 0 || count > kMaxLinkCount) return false;
    // GetPrototype creates the point on first mention, so elements of one type need no
    // introduction; a type that CreateActionPoint does not know gives null and the line is
    // refused.
    kaActionPoint* point = GetPrototype(type);
    return point && point->SetLinkCount(count);
  }

  if (name == L"objectLinkPoint") {
    int type = 0, index = 0;
    float x = 0.0f, y = 0.0f;
    if (!values.Int(type) || !values.Int(index) || !values.Coordinate(x) || !values.Coordinate(y)) {
      return false;
    }
    // The slot must exist already, so the line that sets the link count has to come before the
    // link points that need it.
    kaActionPoint* point = GetPrototype(type);
    // A slot outside the point's count is refused with -1.
    return point && point->SetLinkPoint(index, x, y) >= 0;
  }

  if (name == L"objectImg") {
    int type = 0, frameCount = 0, columns = 0, rows = 0, startFrame = 0;
    std::wstring file;
    if (!values.Int(type) || !values.Int(frameCount) || !values.Int(columns) || !values.Int(rows) ||
        !values.Int(startFrame) || !values.FileName(file)) {
      return false;
    }
    // Tested before the texture is requested, so a line with an impossible grid loads nothing.
    if (columns < 1 || rows < 1 || frameCount < 1) return false;
    kaActionPoint* point = GetPrototype(type);
    if (!point) return false;
    kaTextureEntry* texture = GetTextureManager()->GetTexture(kTextureFolder + file);
    return point->SetImage(texture, frameCount, columns, rows, startFrame);
  }

  if (name == L"bedInformationObject") {
    // The value named unused is read only to get past it to the file name that follows.
    int index = 0, frameCount = 0, columns = 0, rows = 0, unused = 0;
    float x = 0.0f, y = 0.0f;
    std::wstring file;
    if (!values.Int(index) || !values.Coordinate(x) || !values.Coordinate(y) ||
        !values.Int(frameCount) || !values.Int(columns) || !values.Int(rows) ||
        !values.Int(unused) || !values.FileName(file)) {
      return false;
    }
    if (index < 0 || index >= kaActionPointBed::kInfoPictureCount) return false;
    // A frame count of 0 is let through here, whereas objectImg needs at least 1.
    if (columns < 1 || rows < 1 || frameCount < 0) return false;
    // Type 1 is the bed, and only that class has information pictures. Beds cloned later copy them
    // from this prototype.
    auto* bed = dynamic_cast<kaActionPointBed*>(GetPrototype(1));
    if (!bed) return false;
    return bed->SetInfoPicture(
        index, MakePicture(kTextureFolder + file, 4.0f, frameCount, columns, rows), x, y);
  }

  if (name == L"LinkedObject") {
    int type = 0, index = 0, frameCount = 0, columns = 0, rows = 0;
    float x = 0.0f, y = 0.0f;
    std::wstring file;
    if (!values.Int(type) || !values.Int(index) || !values.Coordinate(x) || !values.Coordinate(y) ||
        !values.Int(frameCount) || !values.Int(columns) || !values.Int(rows) ||
        !values.FileName(file)) {
      return false;
    }
    // Odd counts are corrected here instead of refused: a frame count of -3 becomes 0, and 0
    // columns become 1.
    if (frameCount < 0) frameCount = 0;
    if (columns < 1) columns = 1;
    if (rows < 1) rows = 1;
    // Only the desk, the counters and the dentist take extra pictures; the
    // index is checked before a prototype is made for the line.
    if (type == 7) {
      if (index < 0 || index >= kaActionPointTriage::kDeskCount) return false;
      auto* desk = dynamic_cast<kaActionPointTriage*>(GetPrototype(type));
      // The null test comes first, so no texture is requested when the cast has failed.
      return desk &&
             desk->SetDesk(
                 index, MakePicture(kTextureFolder + file, 1.0f, frameCount, columns, rows), x, y);
    }
    // Both counters are handled through the kaActionPointPharmacy interface, so the class made for
    // type 32 has to derive from it or its lines are refused.
    if (type == 11 || type == 32) {
      if (index < 0 || index >= kaActionPointPharmacy::kPartCount) return false;
      auto* counter = dynamic_cast<kaActionPointPharmacy*>(GetPrototype(type));
      // Part 3 is the one picture that comes from the hospitals' folder.
      const wchar_t* folder = index == 3 ? kHospitalTextureFolder : kTextureFolder;
      return counter &&
             counter->SetPart(index, MakePicture(folder + file, 1.0f, frameCount, columns, rows), x,
                              y);
    }
    if (type == 24) {
      // The dentist has a single extra picture, the child seat, so no index but 0 is accepted.
      if (index != 0) return false;
      auto* dentist = dynamic_cast<kaActionPointDentist*>(GetPrototype(type));
      if (!dentist) return false;
      dentist->SetChildSeat(MakePicture(kTextureFolder + file, 1.0f, frameCount, columns, rows), x,
                            y);
      return true;
    }
    return false;
  }

  // Both elements hold a type and an offset; only the setter differs.
  if (name == L"objectCheckBox" || name == L"objectFloor") {
    int type = 0;
    float x = 0.0f, y = 0.0f;
    if (!values.Int(type) || !values.Coordinate(x) || !values.Coordinate(y)) return false;
    kaActionPoint* point = GetPrototype(type);
    if (!point) return false;
    if (name == L"objectCheckBox") {
      point->SetCheckBoxOffset(x, y);
    } else {
      point->SetFloorOffset(x, y);
    }
    return true;
  }

  // An element with an unknown name changes nothing.
  return false;
}

// Maps a type number to its class; the caller owns the result. Numbers without a case, such as 14,
// give null. A new type needs a case here before an element can configure it, because GetPrototype
// creates its points through this function.
std::unique_ptr<kaActionPoint> kaActionPointCatalogue::CreateActionPoint(int type) {
  switch (type) {
    case 0:
      return std::make_unique<kaActionPointEmpty>(type);
    case 1:
      return std::make_unique<kaActionPointBed>(type);
    case 2:
      return std::make_unique<kaActionPointChair>(type);
    case 3:
      return std::make_unique<kaActionPointXRay>(type);
    case 4:
      return std::make_unique<kaActionPointQuickTreat>(type);
    case 5:
      return std::make_unique<kaActionPointGlassDoor>(type);
    // Types that share a class still pass their own number to the constructor, so the points can
    // be told apart. The same holds for 27 to 30.
    case 6:
    case 9:
      return std::make_unique<kaActionPointOutside>(type);
    case 7:
      return std::make_unique<kaActionPointTriage>(type);
    case 8:
      return std::make_unique<kaActionPointElevator>(type);
    case 10:
      return std::make_unique<kaActionPointLaundry>(type);
    case 11:
      return std::make_unique<kaActionPointPharmacy>(type);
    case 12:
      return std::make_unique<kaActionPointAmbulance>(type);
    case 13:
      return std::make_unique<kaActionPointPlant>(type);
    case 15:
      return std::make_unique<kaActionPointWater>(type);
    case 16:
      return std::make_unique<kaActionPointFood>(type);
    case 17:
      return std::make_unique<kaActionPointCAT>(type);
    case 18:
      return std::make_unique<kaActionPointGarbage>(type);
    case 19:
      return std::make_unique<kaActionPointPhysiotherapy>(type);
    case 20:
      return std::make_unique<kaActionPointOphthalmology>(type);
    case 21:
      return std::make_unique<kaActionPointPsychiatry>(type);
    case 22:
      return std::make_unique<kaActionPointChemotherapy>(type);
    case 23:
      return std::make_unique<kaActionPointBabyscan>(type);
    case 24:
      return std::make_unique<kaActionPointDentist>(type);
    case 25:
      return std::make_unique<kaActionPointCardiology>(type);
    case 26:
      return std::make_unique<kaActionPointOperation>(type);
    case 27:
    case 28:
    case 29:
    case 30:
      return std::make_unique<kaActionPointCloset>(type);
    case 31:
      return std::make_unique<kaActionPointUltraScan>(type);
    case 32:
      return std::make_unique<kaActionPointUpperPharmacy>(type);
    case 33:
      return std::make_unique<kaActionPointStretcher>(type);
    case 34:
      return std::make_unique<kaActionPointTelevision>(type);
    case 35:
      return std::make_unique<kaActionPointHelicopter>(type);
    default:
      return nullptr;
  }
}

// Returns the one prototype of a type and creates it hidden if needed. The map keeps ownership, so
// callers must not delete the result. A null for an unknown type is not stored.
kaActionPoint* kaActionPointCatalogue::GetPrototype(int type) {
  auto found = mPrototypes.find(type);
  if (found != mPrototypes.end()) return found->second.get();
  std::unique_ptr<kaActionPoint> point = CreateActionPoint(type);
  if (!point) return nullptr;
  point->SetVisible(false);
  // Taken before the move, which leaves point empty.
  kaActionPoint* result = point.get();
  mPrototypes.emplace(type, std::move(point));
  return result;
}

// Unlike GetPrototype this creates nothing, so null may just mean that the type has not been asked
// for yet.
kaActionPoint* kaActionPointCatalogue::FindPrototype(int type) const {
  auto found = mPrototypes.find(type);
  return found == mPrototypes.end() ? nullptr : found->second.get();
}

void kaActionPointCatalogue::Destroy() { mPrototypes.clear(); }

// The first call makes an empty catalogue and does not load it; Load or LoadFromBuffer must follow
// before the prototypes carry file data. A call after DeleteActionPointCatalogue starts again with
// an empty one.
kaActionPointCatalogue* GetActionPointCatalogue() {
  auto& catalogue = CatalogueSlot();
  if (!catalogue) catalogue = std::make_unique<kaActionPointCatalogue>();
  return catalogue.get();
}

void DeleteActionPointCatalogue() {
  auto& catalogue = CatalogueSlot();
  // The prototypes go while the slot still holds the catalogue, and only then is the slot emptied.
  // A second call finds nothing and does no harm.
  if (catalogue) catalogue->Destroy();
  catalogue.reset();
}

// An id that is absent and an id stored with a null point both give null.
kaActionPoint* FindActionPoint(int id, const kaActionPointMap& points) {
  auto found = points.find(id);
  return found == points.end() ? nullptr : found->second;
}

// Puts the points of a floor into its layer 1. InsertSorted decides their place there, so the
// map's order by id is not the drawing order. Null entries are skipped.
void AddActionPointsToLayer(const kaActionPointMap& points, kaLayerManager* floorLayers) {
  if (!floorLayers) return;
  kaLayer* actors = floorLayers->GetLayer(1);
  for (const auto& [id, point] : points) {
    if (point) actors->InsertSorted(point);
  }
}
