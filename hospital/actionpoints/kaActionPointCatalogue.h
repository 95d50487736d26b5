// The prototypes of the action points, one per type id, filled once at
// start-up from "Media\objectInfo.xml". Floors clone them into the points they
// place; the workshop reads their prices, energies and availability.
#pragma once

#include <map>
#include <memory>
#include <string>

class kaActionPoint;
class kaLayerManager;

// The comfort items: plant (13), water (15), food (16) and television (34).
// Bought, they appear on their own hidden points; sold or cleared, they only
// hide again.
constexpr bool IsComfortItemType(int type) {
  return type == 13 || type == 15 || type == 16 || type == 34;
}

class kaActionPointCatalogue {
 public:
  using PrototypeMap = std::map<int, std::unique_ptr<kaActionPoint>>;

  kaActionPointCatalogue();
  ~kaActionPointCatalogue();
  kaActionPointCatalogue(const kaActionPointCatalogue&) = delete;
  kaActionPointCatalogue& operator=(const kaActionPointCatalogue&) = delete;

  // LoadObjectInfo, then fresh invisible points for the ids that take no data
  // from the file (0, 6, 9, 12, 33, 35). False when the file cannot be read.
  bool Load();
  // The same from a file buffer (zero-terminated), for tests and tools.
  bool LoadFromBuffer(const char* buffer);
  static constexpr const wchar_t* kObjectFileName = L"Media\\objectInfo.xml";
  // Reads "Media\objectInfo.xml" through the resource loader and applies its
  // elements in file order. False when it is missing, does not parse or has
  // no ObjectInfo root. Lines that do not make sense are skipped one by one.
  bool LoadObjectInfo();
  bool LoadObjectInfoFromBuffer(const char* buffer);

  // A new point of the class of that type id, built from configuration; null
  // for 14 and ids outside 0-35.
  static std::unique_ptr<kaActionPoint> CreateActionPoint(int type);

  // The prototype of that type; made (invisible) and stored when missing.
  // Null for a type id that has no class: nothing is stored for it.
  kaActionPoint* GetPrototype(int type);
  // The stored prototype or null; never creates one.
  kaActionPoint* FindPrototype(int type) const;
  const PrototypeMap& GetPrototypes() const { return mPrototypes; }

  // Deletes every prototype (the catalogue stays usable, empty).
  void Destroy();

 private:
  // Fresh invisible points for the ids that take no data from the file.
  void MakeFreshPrototypes();
  // One element of the object file; false when its text was refused.
  bool ApplyElement(const std::wstring& name, const wchar_t* text);

  PrototypeMap mPrototypes;
};

// Created empty on the first call.
kaActionPointCatalogue* GetActionPointCatalogue();
// Shutdown: destroys the prototypes and the catalogue; a later call to
// GetActionPointCatalogue makes a new empty one.
void DeleteActionPointCatalogue();

// A floor's points by instance id.
using kaActionPointMap = std::map<int, kaActionPoint*>;

// The point with that instance id, or null.
kaActionPoint* FindActionPoint(int id, const kaActionPointMap& points);
// Inserts every point, in id order, at its sorted place into the actors layer
// (layer 1) of a floor's layer manager; the points' own layer link is left as
// it is. The layer then holds them: a point deleted elsewhere must first be
// taken out of that layer.
void AddActionPointsToLayer(const kaActionPointMap& points, kaLayerManager* floorLayers);
