/*
 * Turns the patient and course data into records, then draws courses at random and builds the
 * patients that follow them. Load has to succeed first, since it fills the records, and
 * ResetForStage next, since it picks the table cell whose courses form the pools. CreatePatient
 * then takes a course from the pools through PickCourse and hands it to CreatePatientOfKind, which
 * chooses a head, a number and the class to build. Patients keep pointers to the kind and head
 * records and to the icon table and icon animation held here, so the factory and its loaded data
 * must outlive them.
 */
#include "patients/kaPatientFactory.h"

#include <cwchar>
#include <string>

#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"

namespace {

// A weight at or below this counts as zero, so the course stays out of the pools.
constexpr float kMinWeight = 0.000001f;
// Limits patientCount before the kind vectors are sized from it.
constexpr int kMaxKinds = 256;
constexpr int kMaxHeadId = 9999;
constexpr int kMaxHeadsPerKind = 4;
// Rows 0 to 6 of a course table come from H1 to H7; row 7 holds the endless cells, one column for
// each difficulty.
constexpr int kEndlessRow = 7;
constexpr int kEndlessColumns = 3;

// Blank-separated numbers one after the other, each the whole token.
class NumberReader : public kaTokenReader {
 public:
  using kaTokenReader::kaTokenReader;

  // Hides the base's ranged Int, which is why the call inside has to be qualified.
  bool Int(int& out) { return kaTokenReader::Int(out, -2147483647L, 2147483647L); }
};

// Number lists that stop at the first token that is not a number.
std::vector<int> ReadIntList(const wchar_t* text) {
  // "3 5 x 7" gives 3 and 5. Unlike the other readers here there is no AtEnd check, so what
  // follows the last number is not an error, and text without a leading number gives an empty
  // list.
  std::vector<int> values;
  NumberReader reader(text);
  int v = 0;
  while (reader.Int(v)) values.push_back(v);
  return values;
}

// Frame (minus 1) of machines.dds for each action-point type.
void FillMachineIcons(int* table) {
  // Pairs of type and icon. A type without a pair gets 0, which is also the icon of type 19, so 0
  // can't be used to tell that a type has no icon. Types index the table directly and must stay
  // below kMachineTypes.
  static const int kIcons[][2] = {{1, 22},  {3, 20},  {4, 30},  {7, 31}, {13, 28}, {15, 26},
                                  {16, 24}, {17, 8},  {19, 0},  {20, 2}, {21, 10}, {22, 6},
                                  {23, 14}, {24, 18}, {25, 16}, {26, 4}, {31, 12}, {34, 33}};
  for (int i = 0; i < kaPatientFactory::kMachineTypes; ++i) table[i] = 0;
  for (const auto& icon : kIcons) table[icon[0]] = icon[1];
}

// Made on first use, deleted by DeletePatientFactory (the session).
kaPatientFactory* gPatientFactory = nullptr;

}  // namespace

kaPatientFactory::kaPatientFactory() : mPatientMaxId(GetGlobalInt(L"kaPatient", L"PatientMaxId")) {
  // NextPatientNumber hands out 0 to mPatientMaxId - 1, so mothers, counted upwards from here,
  // never share a number with the patients it serves.
  mNextMotherNumber = mPatientMaxId;
  FillMachineIcons(mMachineIcons);
  // All 35 cells of the 7 x 5 sheet count as frames: the television's icon
  // (value 33, shown as frame 34) is the last cell.
  mMachineIconAnimation = std::make_unique<kaObjectAnimation>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\machines.dds"), 0.0f, 0.0f, 1.0f, 35, 7,
      5);
}

// Defaulted here because kaObjectAnimation is a complete type in this file, which the owning
// pointer needs in order to delete it.
kaPatientFactory::~kaPatientFactory() = default;

// Drops the data and the pools but keeps the number counters, the stage's row and column and the
// machine icons. Kind and head pointers handed out earlier are invalid afterwards.
void kaPatientFactory::Clear() {
  mKindsByBehaviour.clear();
  mKinds.clear();
  mKindDefined.clear();
  mHeads.clear();
  mCourses.clear();
  mGroups.clear();
  for (float& b : mBalloon) b = 0.0f;
  mCurrentGroup = -1;
  mGroupDraws = 0;
  mDrawnFromGroup = 0;
}

// Without an engine it returns before touching anything, so earlier data survives; if either file
// can't be loaded, the factory ends up empty.
bool kaPatientFactory::Load() {
  HGE* engine = GetEngine();
  if (!engine) return false;
  uint32_t patientSize = 0;
  uint32_t courseSize = 0;
  void* patientInfo = engine->Resource_Load(L"Media\\patientInfo.xml", &patientSize);
  void* courseInfo = engine->Resource_Load(L"Media\\courseInfo.xml", &courseSize);
  bool loaded = false;
  if (patientInfo && courseInfo) {
    loaded = LoadFromBuffers(static_cast<const char*>(patientInfo), patientSize,
                             static_cast<const char*>(courseInfo), courseSize);
  } else {
    Clear();
  }
  // Each buffer is freed on its own, as one may have loaded without the other. This can happen
  // right after parsing because the records hold copies of the values.
  if (patientInfo) engine->Resource_Free(patientInfo);
  if (courseInfo) engine->Resource_Free(courseInfo);
  return loaded;
}

// All or nothing: a failure at whichever step clears everything again, so half-read data is never
// left behind. CheckData comes last because it looks kinds up through mKindsByBehaviour, which is
// filled just before it.
bool kaPatientFactory::LoadFromBuffers(const char* patientInfo, size_t patientSize,
                                       const char* courseInfo, size_t courseSize) {
  Clear();
  if (!patientInfo || !courseInfo || !ReadPatientInfo(patientInfo, patientSize) ||
      !ReadCourseInfo(courseInfo, courseSize)) {
    Clear();
    return false;
  }
  for (size_t i = 0; i < mKinds.size(); ++i) {
    // The lists hold copies. Only mKindId is read from them when a patient is made, and the record
    // a patient links to comes from mKinds.
    if (mKindDefined[i]) mKindsByBehaviour[mKinds[i].mBehaviourId].push_back(mKinds[i]);
  }
  if (!CheckData()) {
    Clear();
    return false;
  }
  return true;
}

// Reads each line into locals and stores it only once the whole line has proved good. After the
// first bad line the remaining entries are skipped, and element names not listed here are ignored.
bool kaPatientFactory::ReadPatientInfo(const char* buffer, size_t size) {
  const float scale = GetScreenScale();
  bool good = true;
  // Which of a kind's three lines were seen: body, ids, heads.
  std::vector<int> kindLines;
  bool counted = false;

  // mKinds is empty until patientCount has been read, so a kind line placed before it fails the
  // load.
  auto kindAt = [&](NumberReader& reader, int& kind) {
    return reader.Int(kind) && kind >= 0 && kind < static_cast<int>(mKinds.size());
  };

  const bool parsed =
      ForEachXmlEntry(L"PatientInfo", buffer, size, [&](const wchar_t* name, const wchar_t* text) {
        if (!good) return;
        NumberReader reader(text);
        const std::wstring element(name);
        if (element == L"patientCount") {
          int count = 0;
          // A second patientCount is refused, as assigning the vectors again would wipe kinds
          // already read.
          if (counted || !reader.Int(count) || count < 1 || count > kMaxKinds || !reader.AtEnd()) {
            good = false;
            return;
          }
          counted = true;
          mKinds.assign(count, kaPatientKind());
          mKindDefined.assign(count, false);
          kindLines.assign(count, 0);
          for (int i = 0; i < count; ++i) mKinds[i].mKindId = i;
        } else if (element == L"patientHead") {
          int id = 0;
          float h[8];
          good = reader.Int(id) && id >= 0 && id <= kMaxHeadId;
          for (int i = 0; good && i < 8; ++i) good = reader.Float(h[i]);
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          // Either head line creates the entry. A head with only this line keeps kNoHead for its
          // animations, and one with only patientHeadIds keeps zero offsets.
          kaPatientHead& head = mHeads[id];
          head.mHeadId = id;
          for (int i = 0; i < 8; ++i) head.mOffsets[i] = h[i] * scale;
        } else if (element == L"patientHeadIds") {
          // The file lists head animations 8, 10, 9, 11, 12, 13, 0, 1, ..., 7.
          static const int kOrder[14] = {8, 10, 9, 11, 12, 13, 0, 1, 2, 3, 4, 5, 6, 7};
          int id = 0;
          int ids[14];
          good = reader.Int(id) && id >= 0 && id <= kMaxHeadId;
          for (int i = 0; good && i < 14; ++i) good = reader.Int(ids[i]);
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          kaPatientHead& head = mHeads[id];
          head.mHeadId = id;
          // The seventh id on the line (i = 6) lands in slot 0 and the first in slot 8.
          for (int i = 0; i < 14; ++i) head.mHeadIds[kOrder[i]] = ids[i];
        } else if (element == L"patientBody") {
          int kind = 0;
          float v[9];
          good = kindAt(reader, kind);
          for (int i = 0; good && i < 9; ++i) good = reader.Float(v[i]);
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          kaPatientKind& record = mKinds[kind];
          // The first number is the walk speed and the next eight are K0 to K7. On a screen 900
          // high the scale is 1.5, so a speed of 40 becomes 60 pixels per second.
          record.mWalkSpeed = v[0] * scale;
          for (int i = 0; i < 8; ++i) record.mOffsets[i] = v[i + 1] * scale;
          // Bit 1 stands for the body line, 2 for the ids and 4 for the heads, so a complete kind
          // reaches 7. A repeated line overwrites the values and leaves the bits alone.
          kindLines[kind] |= 1;
        } else if (element == L"patientBodyIds") {
          // The file lists body animations 8, 7, 0, 1, ..., 6.
          static const int kOrder[9] = {8, 7, 0, 1, 2, 3, 4, 5, 6};
          int kind = 0;
          int behaviour = 0;
          int ids[9];
          good = kindAt(reader, kind) && reader.Int(behaviour);
          for (int i = 0; good && i < 9; ++i) good = reader.Int(ids[i]);
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          kaPatientKind& record = mKinds[kind];
          record.mBehaviourId = behaviour;
          for (int i = 0; i < 9; ++i) record.mBodyIds[kOrder[i]] = ids[i];
          kindLines[kind] |= 2;
        } else if (element == L"patientBodyHeads") {
          int kind = 0;
          int count = 0;
          good =
              kindAt(reader, kind) && reader.Int(count) && count >= 1 && count <= kMaxHeadsPerKind;
          std::vector<int> heads;
          for (int i = 0; good && i < count; ++i) {
            int head = 0;
            good = reader.Int(head);
            heads.push_back(head);
          }
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          // Whether these heads exist is checked only after the whole file is read, so head lines
          // may follow the kinds that use them.
          mKinds[kind].mHeadIds = heads;
          kindLines[kind] |= 4;
        } else if (element == L"patientBalloon") {
          float b[4];
          for (int i = 0; good && i < 4; ++i) good = reader.Float(b[i]);
          if (!good || !reader.AtEnd()) {
            good = false;
            return;
          }
          // This element is optional; without it the offsets stay at the zeros Clear set.
          for (int i = 0; i < 4; ++i) mBalloon[i] = b[i] * scale;
        }
      });
  if (!parsed || !good || !counted) return false;

  // A kind is defined by all three of its lines, each naming known heads; a
  // kind with none of them stays undefined and is never built.
  for (size_t i = 0; i < mKinds.size(); ++i) {
    if (kindLines[i] == 0) continue;
    if (kindLines[i] != 7) return false;
    for (int head : mKinds[i].mHeadIds) {
      if (mHeads.find(head) == mHeads.end()) return false;
    }
    mKindDefined[i] = true;
  }
  return true;
}

// Each Course element becomes one entry: behaviour, start health, damage, machine list, bed list
// and a table of weight cells.
bool kaPatientFactory::ReadCourseInfo(const char* buffer, size_t size) {
  std::unique_ptr<kaXmlHandle> doc = kaXmlHandle::Parse(buffer, size);
  if (!doc) return false;
  if (!doc->EnterChild(L"CourseInfo")) return false;

  bool good = true;
  doc->ForEachChild(L"Course", [&](kaXmlHandle* course) {
    kaCourseEntry entry;
    NumberReader behaviour(course->GetChildText(L"BehaviorId"));
    // Assigned without regard to the previous course's result, so a failure has to end the walk
    // through the false returned from the callback.
    good = behaviour.Int(entry.behaviourId) && behaviour.AtEnd();
    NumberReader health(course->GetChildText(L"StartHealth"));
    good = good && health.Float(entry.startHealth) && health.AtEnd();
    NumberReader damage(course->GetChildText(L"DamageAmount"));
    good = good && damage.Float(entry.damage) && damage.AtEnd();
    if (!good) return false;

    entry.machines = ReadIntList(course->GetChildText(L"Machines"));
    for (int machine : entry.machines) {
      // Machine types index the icon table, so one outside it fails the load. 0 is allowed, since
      // it ends a course.
      if (machine < 0 || machine >= kMachineTypes) good = false;
    }
    entry.bed = ReadIntList(course->GetChildText(L"Bed"));

    // One weight cell: "weight maximum group"; a missing cell stays weight 0.
    auto readCell = [&](const wchar_t* text, kaCourseCell& cell) {
      if (!text) return;
      NumberReader reader(text);
      // "2.5 3 0" means weight 2.5, at most 3 draws before the pools are refilled, and group 0.
      if (!reader.Float(cell.weight) || !reader.Int(cell.maximum) || !reader.Int(cell.group) ||
          !reader.AtEnd()) {
        good = false;
      }
    };
    for (int row = 0; good && row < 7; ++row) {
      // Each row gets its own sub-handle to descend with, so course stays on the Course element
      // for the next row and for the Endless cells.
      std::unique_ptr<kaXmlHandle> hospital = course->CreateSubHandle();
      const std::wstring rowName = L"H" + std::to_wstring(row + 1);
      if (!hospital || !hospital->EnterChild(rowName.c_str())) continue;
      for (int column = 0; column < kaCourseEntry::kColumns; ++column) {
        const std::wstring cellName = L"L" + std::to_wstring(column + 1);
        readCell(hospital->GetChildText(cellName.c_str()), entry.table[row][column]);
      }
    }
    for (int column = 0; good && column < kEndlessColumns; ++column) {
      // These names count from 0, while H and L count from 1: Endless0 is column 0, and so is L1.
      const std::wstring cellName = L"Endless" + std::to_wstring(column);
      readCell(course->GetChildText(cellName.c_str()), entry.table[kEndlessRow][column]);
    }
    if (good) mCourses.push_back(std::move(entry));
    return good;
  });
  return good;
}

// Checks up front what drawing relies on: each course that isn't for the ambulance must have at
// least one kind with its behaviour.
bool kaPatientFactory::CheckData() const {
  bool drawsMothers = false;
  bool hasAmbulance = false;
  for (const kaCourseEntry& course : mCourses) {
    if (course.behaviourId == kAmbulanceBehaviour) {
      // Ambulance courses skip the lookup by behaviour because their rider is built as kind 3,
      // checked at the end.
      hasAmbulance = true;
      continue;
    }
    auto kinds = mKindsByBehaviour.find(course.behaviourId);
    if (kinds == mKindsByBehaviour.end() || kinds->second.empty()) return false;
    for (const kaPatientKind& kind : kinds->second) {
      // A child alone would have no course; kind 11 means a delivery.
      if (kind.mKindId == kaPatient::kKindChild || kind.mKindId == kAmbulanceKind) return false;
      if (kind.mKindId == kaPatient::kKindMother) drawsMothers = true;
    }
  }
  // A mother can't be built without her child, so the child's kind must be defined; the lone
  // mother's kind and head 5 are required along with it.
  if (drawsMothers &&
      (!GetKind(kaPatient::kKindChild) || !GetKind(kaPatient::kKindLoneMother) || !GetHead(5))) {
    return false;
  }
  if (hasAmbulance && !GetKind(3)) return false;
  return true;
}

// Null for an id out of range and for a kind that had no lines in the file. The pointer stays good
// until the data is cleared or loaded again.
const kaPatientKind* kaPatientFactory::GetKind(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(mKinds.size()) || !mKindDefined[kind]) return nullptr;
  return &mKinds[kind];
}

const kaPatientHead* kaPatientFactory::GetHead(int head) const {
  auto found = mHeads.find(head);
  return found == mHeads.end() ? nullptr : &found->second;
}

void kaPatientFactory::ResetForStage(int hospitalIndex, int stageIndex) {
  // With -1 as the last number, the search for the next one starts at 0.
  mLastNumber = -1;
  mNextMotherNumber = mPatientMaxId + 1;
  kaGame* game = FindGame();
  mEndless = game && game->GetMode() == kaGame::kModeEndless;
  if (mEndless) {
    mRow = kEndlessRow;
    mColumn = game->GetEndlessDifficulty();
  } else {
    mRow = hospitalIndex;
    mColumn = stageIndex;
  }
  BuildPools();
}

// Copies the stage's courses into groups keyed by group number. Counting draws and removing
// used-up courses touches only these copies, so mCourses stays whole and the pools can be rebuilt
// from it.
void kaPatientFactory::BuildPools() {
  mGroups.clear();
  mCurrentGroup = -1;
  mGroupDraws = 0;
  mDrawnFromGroup = 0;
  // A cell outside the table has no courses: the stage gets no patients. The
  // last row belongs to the endless difficulties only.
  const bool inTable = mEndless ? (mColumn >= 0 && mColumn < kEndlessColumns)
                                : (mRow >= 0 && mRow < kEndlessRow && mColumn >= 0 &&
                                   mColumn < kaCourseEntry::kColumns);
  if (!inTable) return;
  for (const kaCourseEntry& course : mCourses) {
    const kaCourseCell& cell = course.table[mRow][mColumn];
    // Negative groups are left out because mCurrentGroup uses -1 for "none" and the search for the
    // next group starts above it.
    if (cell.weight <= kMinWeight || cell.maximum <= 0 || cell.group < 0) continue;
    std::vector<kaCourseEntry>& group = mGroups[cell.group];
    group.push_back(course);
    group.back().table[mRow][mColumn].used = 0;
  }
  NextGroup();
}

// Moves to the next higher group that still has courses and allows it as many draws as it has
// courses now. With groups 0 and 2, group 0 leads to 2, and from 2 it returns false with the state
// unchanged.
bool kaPatientFactory::NextGroup() {
  for (auto it = mGroups.upper_bound(mCurrentGroup); it != mGroups.end(); ++it) {
    if (it->second.empty()) continue;
    mCurrentGroup = it->first;
    mGroupDraws = static_cast<int>(it->second.size());
    mDrawnFromGroup = 0;
    return true;
  }
  return false;
}

// Draws a course from the current group with a chance proportional to its weight and copies it to
// out. A group of n courses gets n draws and loses at most one course in each, so it can't run
// empty before its turn is over.
bool kaPatientFactory::PickCourse(kaCourseEntry& out) {
  if (mCurrentGroup < 0) return false;
  auto found = mGroups.find(mCurrentGroup);
  if (found == mGroups.end() || found->second.empty()) return false;
  std::vector<kaCourseEntry>& group = found->second;

  float sum = 0.0f;
  for (const kaCourseEntry& course : group) {
    const float weight = course.table[mRow][mColumn].weight;
    if (weight > kMinWeight) sum += weight;
  }
  HGE* engine = GetEngine();
  float v = engine ? engine->Random_Float(0.0f, sum - 0.01f) : 0.0f;
  // v stays below the sum, so the walk ends on a course; the last one takes
  // what rounding leaves over.
  size_t chosen = group.size() - 1;
  // Weights 1 and 3 give a sum of 4. A v of 0.8 drops to -0.2 at the first course and picks it;
  // 2.5 drops to 1.5, then to -1.5, and picks the second.
  for (size_t i = 0; i < group.size(); ++i) {
    const float weight = group[i].table[mRow][mColumn].weight;
    if (weight > kMinWeight) v -= weight;
    if (v <= 0.0f) {
      chosen = i;
      break;
    }
  }

  kaCourseCell& cell = group[chosen].table[mRow][mColumn];
  ++cell.used;
  // The copy must come before the erase, which destroys the chosen entry when its maximum is
  // reached and leaves cell dangling.
  out = group[chosen];
  if (cell.used >= cell.maximum) group.erase(group.begin() + static_cast<long>(chosen));

  // After the highest group, -1 sends the search back to the lowest one with courses left. With
  // two courses in group 0 and one in group 1, the groups are drawn in the order 0, 0, 1 and then
  // 0 again if it still has courses.
  if (++mDrawnFromGroup >= mGroupDraws && !NextGroup()) {
    mCurrentGroup = -1;
    // Every course reached its maximum: the pools start over; the numbers
    // stay as they are.
    if (!NextGroup()) BuildPools();
  }
  return true;
}

// The caller owns the result. Null doesn't have to mean failure: an ambulance course puts its
// patient into the ambulance and returns null as well. The draw counts against the course's
// maximum even if no patient can be built.
kaPatient* kaPatientFactory::CreatePatient() {
  kaCourseEntry course;
  if (!PickCourse(course)) return nullptr;
  if (course.behaviourId == kAmbulanceBehaviour) {
    return CreatePatientOfKind(kAmbulanceKind, course, true);
  }
  auto kinds = mKindsByBehaviour.find(course.behaviourId);
  if (kinds == mKindsByBehaviour.end() || kinds->second.empty()) return nullptr;
  const int count = static_cast<int>(kinds->second.size());
  const int index = GetEngine()->Random_Int(0, count - 1);
  if (index < 0 || index >= count) return nullptr;
  return CreatePatientOfKind(kinds->second[index].mKindId, course, true);
}

// Picks evenly among the entries of the kind's list, so a head listed twice is twice as likely.
const kaPatientHead* kaPatientFactory::PickHead(int kind) {
  const kaPatientKind* record = GetKind(kind);
  if (!record || record->mHeadIds.empty()) return nullptr;
  const int count = static_cast<int>(record->mHeadIds.size());
  const int index = GetEngine()->Random_Int(0, count - 1);
  if (index < 0 || index >= count) return nullptr;
  return GetHead(record->mHeadIds[index]);
}

namespace {

// The course goes in as pending, so the patient's current course stays unset until RevealCourse. A
// patient that never passes through here keeps the defaults of 100 health and no damage.
void AttachCourse(kaPatient* patient, const kaCourseEntry& course) {
  auto record = std::make_unique<kaPatientCourse>();
  record->mMachines = course.machines;
  record->mBed = course.bed;
  patient->SetPendingCourse(std::move(record));
  patient->SetHealth(course.startHealth);
  patient->SetDamage(course.damage);
}

}  // namespace

// Has one path each for the ambulance, a mother with her child, a child and all other kinds.
// attachCourse matters only for the last: the ambulance and mother paths attach the course
// themselves, and a child built directly gets none here.
kaPatient* kaPatientFactory::CreatePatientOfKind(int kind, const kaCourseEntry& course,
                                                 bool attachCourse) {
  if (kind == kAmbulanceKind) {
    kaStretcher* stretcher = GetStretcher();
    kaAmbulance* ambulance = GetAmbulance();
    if (!stretcher || !ambulance) return nullptr;
    // With the stretcher in use or a patient already in the ambulance, nobody is created and the
    // drawn course is lost.
    if (stretcher->GetState() != kaStretcher::kIdle || ambulance->GetPatient()) return nullptr;
    std::unique_ptr<kaPatient> rider(CreatePatientOfKind(3, course, false));
    if (!rider) return nullptr;
    AttachCourse(rider.get(), course);
    // The rider is handed over before the drive starts. A parked ambulance departs and one that is
    // away arrives; in other states no drive is started here.
    ambulance->SetPatient(std::move(rider));
    if (ambulance->GetState() == kaAmbulance::kParked) {
      ambulance->Depart();
    } else if (ambulance->GetState() == kaAmbulance::kAway) {
      ambulance->Arrive();
    }
    // The ambulance owns the rider now, so the caller must not receive it too.
    return nullptr;
  }

  const kaPatientKind* record = GetKind(kind);
  const kaPatientHead* head = PickHead(kind);
  if (!record || !head) return nullptr;

  if (kind == kaPatient::kKindMother) {
    // Held by a unique_ptr so that she is freed if the child can't be made. Her number is used up
    // only after that succeeds, so a failure leaves no gap.
    std::unique_ptr<kaPatientMum> mum =
        std::make_unique<kaPatientMum>(mNextMotherNumber, record, kind, 0.0f, 0.0f, head, mBalloon,
                                       mMachineIcons, mMachineIconAnimation.get());
    kaPatient* child = CreatePatientOfKind(kaPatient::kKindChild, course, false);
    if (!child) return nullptr;
    // The cast holds because the child kind is built as a kaPatientChild further down.
    kaPatientChild* carried = static_cast<kaPatientChild*>(child);
    mum->SetChild(carried);
    // Both links are needed: the child's destructor follows mMum to clear the mother's pointer to
    // it. The course goes to the child alone, and the mother has none.
    carried->mMum = mum.get();
    AttachCourse(carried, course);
    ++mNextMotherNumber;
    return mum.release();
  }

  const int number = NextPatientNumber();
  if (number < 0) return nullptr;
  if (kind == kaPatient::kKindChild) {
    return new kaPatientChild(number, record, kind, 0.0f, 0.0f, head, mBalloon, mMachineIcons,
                              mMachineIconAnimation.get());
  }
  kaPatient* patient = new kaPatient(number, record, kind, 0.0f, 0.0f, head, mBalloon,
                                     mMachineIcons, mMachineIconAnimation.get());
  if (attachCourse) AttachCourse(patient, course);
  return patient;
}

// Tries each number once, starting after the last one given and wrapping round, and skips those
// still in use. With a maximum of 10 and a last number of 8 it tries 9, 0, 1 and so on. It returns
// -1 when all are taken, and then no patient is built.
int kaPatientFactory::NextPatientNumber() {
  if (mPatientMaxId <= 0) return -1;
  for (int i = 1; i <= mPatientMaxId; ++i) {
    const int number = ((mLastNumber + i) % mPatientMaxId + mPatientMaxId) % mPatientMaxId;
    if (!FindPatient(number)) {
      mLastNumber = number;
      return number;
    }
  }
  return -1;
}

// A newly made factory has no data, so it creates no patients until it has been loaded and reset
// for a stage.
kaPatientFactory* GetPatientFactory() {
  if (!gPatientFactory) gPatientFactory = new kaPatientFactory();
  return gPatientFactory;
}

void DeletePatientFactory() {
  // The global is cleared before the delete, so it never points to a factory being destroyed.
  // Calling this without a factory does nothing, and the next GetPatientFactory makes a fresh,
  // empty one.
  kaPatientFactory* factory = gPatientFactory;
  gPatientFactory = nullptr;
  delete factory;
}
