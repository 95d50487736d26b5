/*
 * Turns the floor plans into the XML text files of the pack: one index of the hospitals and one
 * layout for each floor. HospitalFiles walks the plans, builds the index as it goes and calls
 * LayoutText for each floor, so the file name in the index and the name the layout is stored under
 * come from the same string. LayoutText writes nodes first, then links, then points, passing its
 * values through Num and Element. Everything is built in memory and returned; nothing is written
 * to disk here.
 */
#include "HospitalFiles.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The label goes only into the XML comment above a point, so a type without an entry harmlessly
// becomes "point".
const char* TypeName(int type) {
  static const std::map<int, const char*> kNames = {{0, "empty place"},     {1, "bed"},
                                                    {2, "waiting chairs"},  {3, "X-ray"},
                                                    {4, "quick treatment"}, {5, "glass door"},
                                                    {6, "outside"},         {7, "triage desk"},
                                                    {8, "elevator"},        {9, "elevator arrival"},
                                                    {10, "laundry"},        {11, "pharmacy"},
                                                    {12, "ambulance bay"},  {13, "plant"},
                                                    {15, "water cooler"},   {16, "food machine"},
                                                    {17, "CAT scanner"},    {34, "television"},
                                                    {19, "physiotherapy"},  {20, "eye examination"},
                                                    {21, "psychiatry"},     {22, "chemotherapy"},
                                                    {23, "baby scanner"},   {24, "dentist"},
                                                    {25, "cardiology"},     {26, "operating table"},
                                                    {31, "ultrasound"},     {32, "upper pharmacy"},
                                                    {33, "stretcher spot"}, {35, "helicopter pad"}};
  auto it = kNames.find(type);
  return it == kNames.end() ? "point" : it->second;
}

// Design units with no needless decimals.
std::string Num(float v) {
  char text[32];
  // Whole values print as integers, 180 as "180"; others keep one decimal, so 12.34 becomes "12.3"
  // and finer placement is lost.
  if (v == std::floor(v)) {
    std::snprintf(text, sizeof text, "%d", int(v));
  } else {
    std::snprintf(text, sizeof text, "%.1f", double(v));
  }
  return text;
}

// Values go in unescaped, which suits the numbers and spaces that every caller passes.
void Element(std::string& out, const char* name, const std::string& values) {
  out += "  <";
  out += name;
  out += ">" + values + "</";
  out += name;
  out += ">\n";
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

std::string LayoutText(const FloorPlan& plan) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The fixed text is under 130 characters, so the numbers fit. A longer text would be cut before
  // its closing mark and turn the elements after it into comment.
  char head[200];
  std::snprintf(head, sizeof head,
                "<!-- Hospital %d, floor %d: the walk graph (nodes and both-way links whose cost "
                "is their length), then the action points. -->\n",
                plan.hospital + 1, plan.floor);
  out += head;
  out += "<WorldInfo>\n";
  // Points into plan.nodes, which stays unchanged during the call. If an id occurs twice, both
  // positions are written but link costs use the later one.
  std::map<int, const PlanNode*> nodes;
  for (const PlanNode& n : plan.nodes) {
    nodes[n.id] = &n;
    Element(out, "nodePos", std::to_string(n.id) + " " + Num(n.x) + " " + Num(n.y));
  }
  for (auto [a, b] : plan.links) {
    // at() throws when a link names a node the plan lacks, so no layout comes out with a dangling
    // link.
    const PlanNode* na = nodes.at(a);
    const PlanNode* nb = nodes.at(b);
    // Nodes at (100, 400) and (130, 440) cost 50. Rounding keeps the cost a whole number, the same
    // in both directions.
    const float cost = std::round(std::hypot(na->x - nb->x, na->y - nb->y));
    Element(out, "connectsTo", std::to_string(a) + " " + std::to_string(b) + " " + Num(cost));
    Element(out, "connectsTo", std::to_string(b) + " " + std::to_string(a) + " " + Num(cost));
  }
  for (const PlanPoint& p : plan.points) {
    const std::string id = std::to_string(p.id);
    out += "  <!-- " + id + ": " + TypeName(p.type) +
           (p.make == PointMake::kEquipment && p.slotKind == 1 ? " (beds only)" : "") + " -->\n";
    // The second number differs by kind: an empty place gives its slotKind, a drop area its
    // action-point type.
    if (p.make == PointMake::kEquipment) {
      Element(out, "actionEquipmentID", id + " " + std::to_string(p.slotKind));
    } else {
      Element(out, "actionDropArea", id + " " + std::to_string(p.type));
    }
    Element(out, "actionPos", id + " " + Num(p.x) + " " + Num(p.y));
    if (p.hidden) Element(out, "actionEnabled", id + " 0");
    Element(out, "actionNode", id + " " + std::to_string(p.nurseNode));
    // A negative patient node means none and is left out, whereas the nurse node is written even
    // when it is -1.
    if (p.patientNode >= 0) {
      Element(out, "actionPatientNode", id + " " + std::to_string(p.patientNode));
    }
    // Without slots of its own a point writes neither count nor places, leaving the prototype's
    // slots in force.
    if (!p.slots.empty()) {
      Element(out, "actionLinkCount", id + " " + std::to_string(p.slots.size()));
      for (size_t i = 0; i < p.slots.size(); ++i) {
        Element(out, "actionLinkPoint",
                id + " " + std::to_string(i) + " " + Num(p.slots[i].first) + " " +
                    Num(p.slots[i].second));
      }
    }
    if (p.hasArea) {
      Element(out, "actionArea",
              id + " " + Num(p.area[0]) + " " + Num(p.area[1]) + " " + Num(p.area[2]) + " " +
                  Num(p.area[3]));
    }
  }
  out += "</WorldInfo>\n";
  return out;
}

std::vector<PackFile> HospitalFiles() {
  const std::vector<HospitalPlan>& hospitals = HospitalPlans();
  std::string index = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  index +=
      "<!-- The hospitals of the campaign: each with its name and floors; a floor's layout is "
      "InfoFolder + Info, its picture ImagesFolder + HospitalImage with the hospital number, "
      "the floor index and the weather. -->\n";
  index += "<HospitalInfo>\n";
  index += "  <Number>" + std::to_string(hospitals.size()) + "</Number>\n";
  index += "  <ImagesFolder>Media\\Textures\\Hospitals\\</ImagesFolder>\n";
  // The %d marks are written literally, as a pattern for whoever reads the index.
  index += "  <HospitalImage>hospital%d_piso%d_%d.dds</HospitalImage>\n";
  index += "  <InfoFolder>Media\\Levels\\</InfoFolder>\n";
  std::vector<PackFile> layouts;
  for (size_t h = 0; h < hospitals.size(); ++h) {
    const HospitalPlan& hospital = hospitals[h];
    // Tags count from 1 while the plans count from 0: h = 0 with floor 2 gives Hospital1 and
    // Level3.
    const std::string tag = "Hospital" + std::to_string(h + 1);
    index += "  <" + tag + ">\n";
    index += "    <Name>" + hospital.name + "</Name>\n";
    // This counts the floors but the Level tags use floor.floor, so a hospital's floors must be
    // numbered from 0 without gaps for the two to agree.
    index += "    <Levels>" + std::to_string(hospital.floors.size()) + "</Levels>\n";
    for (const FloorPlan& floor : hospital.floors) {
      const std::string file = LayoutFileName(int(h), floor.floor);
      index += "    <Level" + std::to_string(floor.floor + 1) + "><Info>" + file +
               "</Info></Level" + std::to_string(floor.floor + 1) + ">\n";
      layouts.push_back({"Media/Levels/" + file, Bytes(LayoutText(floor))});
    }
    index += "  </" + tag + ">\n";
  }
  index += "</HospitalInfo>\n";
  // The index is complete only after the loop, so layouts wait in their own list and follow it
  // here.
  std::vector<PackFile> files = {{"Media/hospitals.xml", Bytes(index)}};
  files.insert(files.end(), layouts.begin(), layouts.end());
  return files;
}
