/*
 * Runs one floor of the hospital: its points, its walk graph, the patients on it and the pointer
 * input that drags them or sends the nurse. Loading fills the point map and the graph from XML,
 * and only then are the points put into the actors layer, sorted into the special fields and
 * linked to queue and pharmacy. Each frame updates the points first and then the patients, whose
 * lifecycle decides whether they are treated, sent walking, handed to another floor or deleted.
 * Points, layers, the drag state and the nurse's path refer to the same objects by plain pointers,
 * so whatever is deleted or replaced must first be taken out of each of them.
 */
#include "session/kaLevel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "actionpoints/kaActionPointGlassDoor.h"
#include "actionpoints/kaActionPointMumHandler.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointStretcher.h"
#include "actionpoints/kaPharmacyUser.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "particles/kaParticles.h"
#include "particles/kaPyroParticles.h"
#include "pathfinding/kaPathFinder.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientFactory.h"
#include "patients/kaPatientMum.h"
#include "hgeParticleSystem.h"
#include "scene/kaMovementLinear.h"
#include "scene/kaObject.h"
#include "session/kaElevatorQueue.h"
#include "session/kaGame.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"

namespace {

// Point type ids the floor treats apart.
enum PointType {
  kEmptyType = 0,
  kBedType = 1,
  kChairType = 2,
  kGlassDoorType = 5,
  kOutsideType = 6,
  kTriageType = 7,
  kElevatorType = 8,
  kArrivalType = 9,
  kPharmacyType = 11,
  kUpperPharmacyType = 32,
  kStretcherType = 33,
  kHelipadType = 35,
};

constexpr int kRainWeather = 1;

// Patient body and head animation indices the floor sets.
constexpr int kBodyLeaving = 7;
constexpr int kBodyStanding = 8;
constexpr int kHeadLeaving = 10;
// How long a collapsed patient lies before UpdatePatients lets it leave.
constexpr float kLyingSeconds = 1.0f;

int PatientStartNode() { return GetGlobalInt(L"kaPatient", L"PatientStartNode"); }
int PatientChairNode() { return GetGlobalInt(L"kaPatient", L"PatientChairNode"); }
float GlassDoorDistance() {
  return GetGlobalFloat(L"kaActionPointGlassDoor", L"GlassDoorMinDistance");
}
float ElevatorDoorDistance() { return GetGlobalFloat(L"kaActionPointElevator", L"DoorMinDistance"); }

float Distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

// A snapshot of a layer's children, front-most first: the search may move
// objects between layers.
std::vector<kaRenderable*> FrontToBack(kaLayer* layer) {
  const auto& children = layer->GetChildren();
  return std::vector<kaRenderable*>(children.rbegin(), children.rend());
}

kaActionPoint* AsActionPoint(kaRenderable* object) {
  auto* driven = dynamic_cast<kaMouseDriven*>(object);
  if (!driven || driven->GetKind() != kaMouseDriven::kKindActionPoint) return nullptr;
  return dynamic_cast<kaActionPoint*>(object);
}

kaPatient* AsPatient(kaRenderable* object) {
  auto* driven = dynamic_cast<kaMouseDriven*>(object);
  if (!driven || driven->GetKind() != kaMouseDriven::kKindPatient) return nullptr;
  return dynamic_cast<kaPatient*>(object);
}

// The mother's child while the link holds (a deleted child clears it).
kaPatientChild* LiveChild(kaPatient* patient) {
  auto* mum = dynamic_cast<kaPatientMum*>(patient);
  return mum ? mum->GetChild() : nullptr;
}

kaPatientMum* LiveMum(kaPatient* patient) {
  auto* child = dynamic_cast<kaPatientChild*>(patient);
  return child ? child->mMum : nullptr;
}

kaTutorial* ActiveTutorial() {
  kaTutorial* tutorial = GetTutorial();
  return tutorial->IsActive() ? tutorial : nullptr;
}

// Without an active tutorial every drop is allowed; with one, the tutorial decides for this
// patient and this point.
bool MayDrop(kaPatient* patient, kaActionPoint* point) {
  kaTutorial* tutorial = ActiveTutorial();
  return !tutorial || tutorial->MayDropPatient(patient, point);
}

using ElementHandler = bool (*)(kaLevel*, const wchar_t*);
struct ElementEntry {
  const wchar_t* name;
  ElementHandler handler;
};

}  // namespace

// ---- life ---------------------------------------------------------------------

kaLevel::kaLevel() = default;

kaLevel::~kaLevel() {
  // Patients first: a point still holding one lets go of it, so that neither
  // the point nor the layers delete it again. Those riding the elevator belong
  // to the queue.
  for (kaPatient* patient : mPatientList) {
    if (mElevatorQueue && mElevatorQueue->Contains(patient)) continue;
    if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
    delete patient;
  }
  mPatientList.clear();
  kaLayer* actors = GetActorsLayer();
  for (auto& [id, point] : mActionPoints) {
    // The layer deletes what it still holds, so a point must be off it before it is deleted here,
    // or it would be deleted twice.
    point->SetLayer(nullptr);
    // A point inserted without its layer link is still listed there.
    actors->Remove(point);
    delete point;
  }
  mActionPoints.clear();
  mUpdateList.clear();
  // The layers (a member) delete the rest: the picture, the nurse, splashes.
}

// ---- loading ------------------------------------------------------------------

bool kaLevel::Load(int floorIndex, const std::wstring& worldInfoPath, float x, float y,
                   kaTextureEntry* picture, kaElevatorQueue* queue) {
  mFloorIndex = floorIndex;
  mElevatorQueue = queue;
  if (mBackground) {
    delete mBackground;
    mBackground = nullptr;
  }
  if (picture) {
    // The picture is placed relative to the floor so that it ends up in the middle of the screen.
    // With x = 100 it is put at 300; RenderBackground adds 100 and the screen shift, which is 112
    // on a screen 1024 wide, and that makes 512.
    mBackground = new kaObject(picture, 400.0f - x, GetScreenHeight() / 2.0f - y);
    mBackground->SetLayer(mLayers.GetLayer(kPictureLayer));
  }
  // The points have to exist before ClassifyActionPoints can link them. When the file cannot be
  // read, the floor's position stays as it was and nothing is linked.
  if (!LoadWorldInfo(worldInfoPath)) return false;
  mFloorX = x;
  mFloorY = y;
  ClassifyActionPoints();
  return true;
}

bool kaLevel::LoadWorldInfo(const std::wstring& path) {
  // The result of the single element is dropped, so an unknown or malformed entry is skipped and
  // the rest of the file still loads.
  return ForEachXmlEntry(L"WorldInfo", path, [this](const wchar_t* name, const wchar_t* text) {
    DispatchWorldInfoElement(this, name, text);
  });
}

bool kaLevel::LoadWorldInfoFromBuffer(const char* buffer) {
  if (!buffer) return false;
  return ForEachXmlEntry(L"WorldInfo", buffer, [this](const wchar_t* name, const wchar_t* text) {
    DispatchWorldInfoElement(this, name, text);
  });
}

bool kaLevel::DispatchWorldInfoElement(kaLevel* floor, const wchar_t* name, const wchar_t* text) {
  // Of the action elements, only actionEquipmentID, actionFixedID and actionDropArea make a point.
  // The others look one up by id and fail if it is not there yet, so in the file they have to
  // follow the element that makes it.
  static const ElementEntry kTable[] = {
      {L"actionEquipmentID", &kaLevel::OnActionEquipmentID},
      {L"actionFixedID", &kaLevel::OnActionFixedID},
      {L"actionEnabled", &kaLevel::OnActionEnabled},
      {L"actionNode", &kaLevel::OnActionNode},
      {L"actionPatientNode", &kaLevel::OnActionPatientNode},
      {L"actionPos", &kaLevel::OnActionPos},
      {L"connectsTo", &kaLevel::OnConnectsTo},
      {L"nodePos", &kaLevel::OnNodePos},
      {L"actionDropArea", &kaLevel::OnActionDropArea},
      {L"actionLinkCount", &kaLevel::OnActionLinkCount},
      {L"actionLinkPoint", &kaLevel::OnActionLinkPoint},
      {L"actionArea", &kaLevel::OnActionArea},
  };
  if (!floor || !name) return false;
  const std::wstring key = name;
  for (const ElementEntry& entry : kTable) {
    if (key == entry.name) return entry.handler(floor, text);
  }
  return false;
}

namespace {

// A new point of that type under a free id, visible or not; false (nothing
// stored) for an id in use or a type without a prototype.
bool MakePoint(kaLevel* floor, int id, int type, std::unique_ptr<kaActionPoint>& out) {
  if (floor->GetActionPoint(id)) return false;
  kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
  if (!prototype) return false;
  out = prototype->Clone(id);
  return out != nullptr;
}

// The point named by the element's first value, made earlier in the file.
kaActionPoint* ReadPoint(kaLevel* floor, kaTokenReader& reader) {
  int id = 0;
  if (!reader.Int(id)) return nullptr;
  return floor->GetActionPoint(id);
}

// Positions in the file are unscaled: 200 at a screen scale of 1.5 becomes 300. Ids, counts and
// link costs are read directly and stay as written.
bool ReadScaled(kaTokenReader& reader, float& out) {
  if (!reader.Float(out, true)) return false;
  out *= GetScreenScale();
  return true;
}

}  // namespace

// Makes a place where a machine can be put: an empty point, hidden at first, whose slot kind comes
// from the file. A second element with the same id is refused and the first point stays.
bool kaLevel::OnActionEquipmentID(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  int id = 0, slotKind = 0;
  if (!reader.Int(id) || !reader.Int(slotKind)) return false;
  std::unique_ptr<kaActionPoint> point;
  if (!MakePoint(floor, id, kEmptyType, point)) return false;
  if (auto* empty = dynamic_cast<kaActionPointEmpty*>(point.get())) empty->SetSlotKind(slotKind);
  point->SetVisible(false);
  return floor->AddActionPoint(std::move(point));
}

bool kaLevel::OnActionFixedID(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  int id = 0, type = 0;
  if (!reader.Int(id) || !reader.Int(type)) return false;
  std::unique_ptr<kaActionPoint> point;
  if (!MakePoint(floor, id, type, point)) return false;
  return floor->AddActionPoint(std::move(point));
}

bool kaLevel::OnActionDropArea(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  int id = 0, type = 0;
  if (!reader.Int(id) || !reader.Int(type)) return false;
  std::unique_ptr<kaActionPoint> point;
  if (!MakePoint(floor, id, type, point)) return false;
  // The one difference from OnActionFixedID: a drop area is made visible here, whatever its
  // prototype says.
  point->SetVisible(true);
  return floor->AddActionPoint(std::move(point));
}

bool kaLevel::OnActionEnabled(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  int flag = 0;
  if (!point || !reader.Int(flag)) return false;
  point->SetVisible(flag != 0);
  return true;
}

bool kaLevel::OnActionNode(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  int node = 0;
  if (!point || !reader.Int(node)) return false;
  point->SetNurseNode(node);
  return true;
}

bool kaLevel::OnActionPatientNode(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  int node = 0;
  if (!point || !reader.Int(node)) return false;
  point->SetPatientNode(node);
  return true;
}

bool kaLevel::OnActionPos(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  float pos[2] = {0.0f, 0.0f};
  if (!point || !ReadScaled(reader, pos[0]) || !ReadScaled(reader, pos[1])) return false;
  point->SetPosition(pos);
  return true;
}

bool kaLevel::OnActionLinkCount(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  int count = 0;
  if (!point || !reader.Int(count)) return false;
  return point->SetLinkCount(count);
}

bool kaLevel::OnActionLinkPoint(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  int index = 0;
  float x = 0.0f, y = 0.0f;
  if (!point || !reader.Int(index) || !ReadScaled(reader, x) || !ReadScaled(reader, y)) {
    return false;
  }
  // A negative result from SetLinkPoint means that the link point was not taken.
  return point->SetLinkPoint(index, x, y) >= 0;
}

bool kaLevel::OnActionArea(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  kaActionPoint* point = ReadPoint(floor, reader);
  float r[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  if (!point) return false;
  // All four values must be read before the point is touched, so a short line leaves its old hit
  // rectangle in place.
  for (float& value : r) {
    if (!ReadScaled(reader, value)) return false;
  }
  point->SetHitRect(r[0], r[1], r[2], r[3]);
  return true;
}

bool kaLevel::OnNodePos(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  int id = 0;
  float x = 0.0f, y = 0.0f;
  if (!floor || !reader.Int(id) || !ReadScaled(reader, x) || !ReadScaled(reader, y)) return false;
  // Finds the node or makes it. One that OnConnectsTo has already made keeps its links and only
  // gains its place and becomes walkable, so the two elements may come in either order.
  kaWalkNode& node = floor->mWalkNodes[id];
  node.x = x;
  node.y = y;
  node.enabled = true;
  return true;
}

bool kaLevel::OnConnectsTo(kaLevel* floor, const wchar_t* text) {
  kaTokenReader reader(text);
  int from = 0, to = 0;
  float cost = 0.0f;
  if (!floor || !reader.Int(from) || !reader.Int(to) || !reader.Float(cost, true)) return false;
  auto it = floor->mWalkNodes.find(from);
  if (it == floor->mWalkNodes.end()) {
    // Made by its link: no place and not walkable until its nodePos comes.
    it = floor->mWalkNodes.emplace(from, kaWalkNode(0.0f, 0.0f, false)).first;
  }
  // The link is stored on the from node alone. The to node is neither looked up nor made here.
  return it->second.AddLink(to, cost);
}

void kaLevel::ClassifyActionPoints() {
  kaLayer* actors = GetActorsLayer();
  // The list is built anew below; without this a second call would have each point updated twice a
  // frame.
  mUpdateList.clear();
  for (auto& [id, point] : mActionPoints) {
    // Remove first: a point listed without its link would stand there twice.
    actors->Remove(point);
    point->SetLayer(actors);
  }
  // Cleared before the points are sorted, so that a type the floor no longer has leaves null and
  // not a pointer to an old point.
  mChair = mGlassDoor = mOutside = mTriage = mElevator = mElevatorArrival = mPharmacy = nullptr;
  mHelipad = nullptr;
  for (auto& [id, point] : mActionPoints) {
    point->SetFloor(mFloorIndex);
    ClassifySpecial(point);
    LinkPoint(point);
    mUpdateList.push_back(point);
  }
  // Comes after the loop because on the ground floor the counter is mPharmacy, which is known only
  // when every point has been sorted.
  LinkPharmacyUsers();
}

// Remembers the point of each special type. Both pharmacy types share one field, and when a type
// occurs more than once the point visited last stays.
void kaLevel::ClassifySpecial(kaActionPoint* point) {
  switch (point->GetType()) {
    case kChairType: mChair = point; break;
    case kGlassDoorType: mGlassDoor = point; break;
    case kOutsideType: mOutside = point; break;
    case kTriageType: mTriage = point; break;
    case kElevatorType: mElevator = point; break;
    case kArrivalType: mElevatorArrival = point; break;
    case kPharmacyType:
    case kUpperPharmacyType: mPharmacy = point; break;
    case kHelipadType: mHelipad = point; break;
    default: break;
  }
}

// Gives a new point what its prototype cannot carry: the elevator gets this floor's queue and its
// buttons, the stretcher place its stretcher. Both ClassifyActionPoints and ReplaceActionPoint
// need this step.
void kaLevel::LinkPoint(kaActionPoint* point) {
  if (auto* elevator = dynamic_cast<kaActionPointElevator*>(point)) {
    elevator->SetQueue(mElevatorQueue);
    elevator->CreateButtons();
  }
  if (auto* spot = dynamic_cast<kaActionPointStretcher*>(point)) spot->AttachStretcher();
}

void kaLevel::LinkPharmacyUsers() {
  // Every floor's users queue at the ground floor's counter, where all
  // production happens; without one the null link queues nothing.
  auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(GroundFloorPharmacy());
  for (auto& [id, point] : mActionPoints) {
    if (auto* user = dynamic_cast<kaPharmacyUser*>(point)) user->SetPharmacy(pharmacy);
  }
}

// On floor 0 this is the floor's own counter, on floor 2 that of floor 0. It is null outside a
// session or while there is no ground floor to ask.
kaActionPoint* kaLevel::GroundFloorPharmacy() const {
  if (mFloorIndex == 0) return mPharmacy;
  kaGame* game = FindGame();
  kaLevel* ground = game ? game->GetFloor(0) : nullptr;
  return ground && ground != this ? ground->GetPharmacy() : nullptr;
}

// ---- frame and drawing ----------------------------------------------------------

float kaLevel::ScreenShift() { return (GetScreenWidth() - 800.0f) / 2.0f; }

// Points go before patients, so the patients are judged by what their machines did in this same
// frame.
void kaLevel::Update(float dt) {
  for (kaUpdateable* part : mUpdateList) part->Update(dt);
  UpdatePatients(dt);
  if (mRainSplashes) mRainSplashes->Update(dt);
}

// Updates each patient and then acts on its lifecycle. The list is walked by iterator because a
// patient may leave it during the step: to another floor, back to its mother, or for good.
void kaLevel::UpdatePatients(float dt) {
  kaPatient* pressed = PressedPatient();
  if (pressed) pressed->ShowBalloon();
  // Both flags are gathered over all patients and applied once at the end. Setting a door per
  // patient would let one who is far away shut it on another standing in it.
  bool atGlassDoor = false;
  bool atElevator = false;
  const float glassDistance = GlassDoorDistance();
  const float elevatorDistance = ElevatorDoorDistance();
  kaGame* game = FindGame();
  const bool raining = game && game->GetWeather() == kRainWeather;

  for (auto it = mPatientList.begin(); it != mPatientList.end();) {
    kaPatient* patient = *it;
    bool gone = false;
    // Balloons follow the pointer only while no patient is held; during a drag the held one alone
    // shows its balloon.
    if (!pressed && patient->HitTest(mPointer[0], mPointer[1])) patient->ShowBalloon();
    if (IsNearPoint(mGlassDoor, patient, glassDistance)) {
      atGlassDoor = true;
      // The glass door is where the rain starts and ends: those leaving open their overlay near
      // it, those coming in close theirs.
      if (raining && patient->GetLifecycle() == kaPatient::kLifeLeaving) patient->OpenRainOverlay();
      if (raining && patient->GetLifecycle() == kaPatient::kLifeWalkingIn) {
        patient->CloseRainOverlay();
      }
    }
    if (IsNearPoint(mElevator, patient, elevatorDistance)) atElevator = true;
    patient->Update(dt);

    switch (patient->GetLifecycle()) {
      case kaPatient::kLifeInHospital:
        // Being done is tested before health, so a patient whose treatment ends in the same frame
        // as its health reaches 0 counts as finished and does not collapse.
        if (patient->IsDone()) {
          FinishPatient(patient);
        } else if (patient->GetHealth() <= 0.0f) {
          CollapsePatient(patient);
        }
        break;
      case kaPatient::kLifeLeaving:
      case kaPatient::kLifeWalkingIn:
        gone = StepPatientWalk(patient);
        break;
      case kaPatient::kLifeFinished:
        if (patient->GetPosture() == kaPatient::kPostureCollapsed) {
          // Written as a negation so that a timer of exactly 0 lets the patient go, as does one
          // that has run below it.
          if (!(patient->GetLyingTimer() > 0.0f)) patient->SetLifecycle(kaPatient::kLifeLeaving);
        } else if (patient->GetPosture() == kaPatient::kPostureWalkingOut) {
          kaObjectAnimation* body = patient->GetBodyAnimation();
          // The patient starts walking only when the leaving animation has played out. If another
          // animation or no body is set, there is nothing to wait for and it leaves at once.
          const bool playing = patient->GetBodyAnimationIndex() == kBodyLeaving && body &&
                               body->IsPlaying();
          if (!playing) patient->SetLifecycle(kaPatient::kLifeLeaving);
        } else {
          patient->SetLifecycle(kaPatient::kLifeLeaving);
        }
        break;
      default:
        break;
    }

    if (patient->GetFloor() != mFloorIndex || gone) {
      // It went to another floor or back into its mother's arms.
      if (mPressed == patient) SetPressed(nullptr);
      it = mPatientList.erase(it);
    } else if (patient->GetLifecycle() == kaPatient::kLifeHandedOver) {
      // The entry is erased first, because DeletePatient does not touch the list and would leave a
      // dangling pointer in it.
      it = mPatientList.erase(it);
      DeletePatient(patient);
    } else {
      ++it;
    }
  }
  // The nurse holds the elevator door open just as a patient does.
  if (IsNurseNearElevator()) atElevator = true;
  UpdateDoors(atGlassDoor, atElevator);
}

// A floor without a glass door or elevator has null in that field; the cast then gives null and
// the door is skipped.
void kaLevel::UpdateDoors(bool someoneAtGlassDoor, bool someoneAtElevator) {
  if (auto* door = dynamic_cast<kaActionPointGlassDoor*>(mGlassDoor)) {
    door->SetShut(!someoneAtGlassDoor);
  }
  if (auto* elevator = dynamic_cast<kaActionPointElevator*>(mElevator)) {
    elevator->SetShut(!someoneAtElevator);
  }
}

void kaLevel::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  mLayers.RenderAt(mFloorX + ScreenShift() + dx, mFloorY + dy);
}

void kaLevel::RenderBackground(float alpha) {
  if (!mBackground) return;
  // The picture's own alpha is put back after drawing, so the value passed in holds for this one
  // call.
  const float own = mBackground->GetAlpha();
  mBackground->SetAlpha(alpha);
  mBackground->RenderAt(mFloorX + ScreenShift(), mFloorY);
  mBackground->SetAlpha(own);
}

void kaLevel::SetAlpha(float alpha) { mLayers.SetAlpha(alpha); }
float kaLevel::GetAlpha() const { return mLayers.GetAlpha(); }

// ---- pointer input --------------------------------------------------------------

kaPatient* kaLevel::PressedPatient() const {
  auto* driven = mPressed;
  if (!driven || driven->GetKind() != kaMouseDriven::kKindPatient) return nullptr;
  return dynamic_cast<kaPatient*>(driven);
}

// Letting go also tells the mouse that nothing is held. Pressing does not set that flag, since a
// pressed point is not carried; MouseDown and StartDrag set it for patients.
void kaLevel::SetPressed(kaMouseDriven* pressed) {
  mPressed = pressed;
  if (!pressed) GetMouse()->SetHolding(false);
}

void kaLevel::MoveToLayer(kaRenderable* object, int layer) {
  if (object) object->SetLayer(mLayers.GetLayer(layer));
}

// A drop is tested at three places: the pointer, the base of the patient as it is held and its
// base when standing. One hit is enough, so the user may aim with the pointer or with the
// patient's feet.
void kaLevel::GetProbePoints(kaPatient* patient, float probes[3][2]) const {
  probes[0][0] = mPointer[0];
  probes[0][1] = mPointer[1];
  patient->GetHeldBase(probes[1][0], probes[1][1]);
  patient->GetStandingBase(probes[2][0], probes[2][1]);
}

namespace {
bool HitAtAny(kaActionPoint* point, const float probes[3][2]) {
  for (int i = 0; i < 3; ++i) {
    if (point->HitTest(probes[i][0], probes[i][1])) return true;
  }
  return false;
}
}  // namespace

kaActionPoint* kaLevel::FindHoverTarget(kaPatient* patient, const float probes[3][2]) {
  for (kaRenderable* child : FrontToBack(GetActorsLayer())) {
    kaActionPoint* point = AsActionPoint(child);
    if (!point || !HitAtAny(point, probes)) continue;
    // A point that is hit but takes no drops does not end the search; one lying behind it may
    // still be the target.
    if (point->AcceptsDrops() && MayDrop(patient, point)) return point;
  }
  return nullptr;
}

// Ends a drag that nobody accepted. The source point gets the first chance to take the patient
// back; otherwise the patient goes to where the drag began, on the actors layer.
void kaLevel::ReturnDraggedPatient(kaPatient* patient) {
  if (!patient) return;
  if (mDragSource) {
    mDragSource->ReturnPatient(patient);
    // Being back shows in the patient's current point, since ReturnPatient's result is not used
    // here.
    if (patient->GetCurrentActionPoint() == mDragSource) return;
    // A child handed out of a chair may be back in its mother's arms.
    kaPatientMum* mother = LiveMum(patient);
    if (mother && mother->HasChild() && mother->GetChild() == patient) return;
    // Otherwise the point kept no slot for it and cannot take it back.
  }
  patient->MoveTo(mDragOrigin[0], mDragOrigin[1]);
  MoveToLayer(patient, kActorsLayer);
}

void kaLevel::MouseDown(float x, float y) {
  // The floor is drawn shifted by half of the width beyond 800, and the pointer is shifted back to
  // match. On a screen 1024 wide the shift is 112, so x = 512 becomes 400.
  x -= ScreenShift();
  // A patient still held (its release was missed) goes back first.
  if (PressedPatient()) CancelDrag();

  kaMouseDriven* hit = nullptr;
  for (kaRenderable* child : FrontToBack(GetActorsLayer())) {
    if (kaPatient* patient = AsPatient(child)) {
      if (!patient->HitTest(x, y)) continue;
      // The origin is noted before the patient's own MouseDown and the change of layer, so that a
      // failed drop returns it to where it stood.
      mDragOrigin[0] = patient->GetX();
      mDragOrigin[1] = patient->GetY();
      // This patient was picked up from the layer and not through a point, so ReturnDraggedPatient
      // will use the origin alone.
      mDragSource = nullptr;
      patient->MouseDown(x, y);
      MoveToLayer(patient, kDragLayer);
      hit = patient;
      break;
    }
    kaActionPoint* point = AsActionPoint(child);
    if (!point) continue;
    // Asked before the point's own hit test, so a click on a patient in a machine picks up the
    // patient and does not send the nurse there.
    if (kaPatient* picked = point->PickPatient(x, y, true)) {
      mDragOrigin[0] = picked->GetX();
      mDragOrigin[1] = picked->GetY();
      mDragSource = point;
      picked->MouseDown(x, y);
      MoveToLayer(picked, kDragLayer);
      hit = picked;
      break;
    }
    // Node -1 means the nurse cannot go to this point. The click then passes through to whatever
    // lies behind, as it does when the tutorial forbids the walk.
    if (!point->HitTest(x, y) || point->GetNurseNode() == -1) continue;
    kaTutorial* tutorial = ActiveTutorial();
    if (tutorial && !tutorial->MayNurseWalkTo(point, GetNursePath()->GetNurse())) continue;
    // The nurse gets the target only if the point accepted a check box. The point counts as hit
    // either way, so the search ends here.
    if (point->AddCheckBox(x, y)) GetNursePath()->AddTarget(point, mFloorIndex);
    hit = point;
    break;
  }

  if (!hit) {
    if (mPressed) mPressed->MouseUp(x, y);
    SetPressed(nullptr);
    return;
  }
  if (mPressed && mPressed != hit) mPressed->MouseUp(x, y);
  mPressed = hit;
  if (hit->GetKind() == kaMouseDriven::kKindPatient) GetMouse()->SetHolding(true);
}

void kaLevel::MouseMove(float x, float y) {
  x -= ScreenShift();
  // Stored even when nothing is pressed: UpdatePatients uses it to find the patient under the
  // pointer.
  mPointer[0] = x;
  mPointer[1] = y;
  if (!mPressed) return;
  mPressed->MouseMove(x, y);
  kaPatient* patient = PressedPatient();
  if (!patient) return;
  float probes[3][2];
  GetProbePoints(patient, probes);
  // The old highlight goes before the new target is looked for, so no more than one point is lit,
  // and none when the patient is over nothing.
  if (mHovered) mHovered->ClearHighlight();
  mHovered = FindHoverTarget(patient, probes);
  if (mHovered) mHovered->DragOver(patient);
}

void kaLevel::MouseUp(float x, float y, int button) {
  x -= ScreenShift();
  // The release is where the pointer is (a move of the same frame may not
  // have come first).
  mPointer[0] = x;
  mPointer[1] = y;
  if (mHovered) mHovered->ClearHighlight();
  mHovered = nullptr;
  if (!mPressed) {
    // With nothing pressed, releasing the right button cancels the nurse's queued targets.
    if (button == kRightButton) GetNursePath()->Clear();
    return;
  }
  // While something is pressed, only the left button ends it; another button's release leaves the
  // drag going.
  if (button != kLeftButton) return;
  mPressed->MouseUp(x, y);
  kaPatient* patient = PressedPatient();
  if (!patient) {
    SetPressed(nullptr);
    return;
  }
  float probes[3][2];
  GetProbePoints(patient, probes);
  bool accepted = false;
  for (kaRenderable* child : FrontToBack(GetActorsLayer())) {
    kaActionPoint* point = AsActionPoint(child);
    if (!point || !HitAtAny(point, probes) || !MayDrop(patient, point)) continue;
    // The point itself has the last word. If it refuses, for whatever reason, the search goes on
    // to the points behind it.
    if (!point->AcceptsDrops() || !point->AcceptPatient(patient)) continue;
    // The source is told only now that the patient is gone for good; until a target has accepted
    // it, the pick can still be undone by ReturnDraggedPatient.
    if (mDragSource) mDragSource->ConfirmPick(patient);
    GetTutorial()->OnPatientDropped(point, patient);
    accepted = true;
    break;
  }
  if (!accepted) ReturnDraggedPatient(patient);
  mDragSource = nullptr;
  SetPressed(nullptr);
}

// Breaks off whatever is pressed, without a drop. The highlight goes first, then the patient goes
// back, and the source is cleared last because ReturnDraggedPatient still needs it.
void kaLevel::CancelDrag() {
  if (mHovered) mHovered->ClearHighlight();
  mHovered = nullptr;
  if (mPressed) {
    mPressed->MouseUp(0.0f, 0.0f);
    if (kaPatient* patient = PressedPatient()) {
      ReturnDraggedPatient(patient);
      // An update of zero seconds refreshes the patient at its returned place without letting time
      // pass for it.
      patient->Update(0.0f);
    }
    SetPressed(nullptr);
  }
  mDragSource = nullptr;
}

namespace {
// A place on the patient where its point's pick finds it first: its own hit
// test holds there and no patient of a higher slot covers it.
bool FindAnchor(kaActionPoint* point, kaPatient* patient, float& ax, float& ay) {
  kaObjectAnimation* body = patient->GetBodyAnimation();
  const float w = body ? std::max(body->GetFrameWidth(), 8.0f) : 64.0f;
  const float h = body ? std::max(body->GetFrameHeight(), 8.0f) : 128.0f;
  // The search grid is a 24th of the shorter side, but never finer than 1. A frame of 96 by 240 is
  // searched in steps of 4, one of 8 by 8 in steps of 1.
  const float step = std::max(1.0f, std::min(w, h) / 24.0f);
  const bool mirrored = point->IsPatientMirrored();
  int slot = -1;
  for (int i = 0; i < point->GetLinkCount(); ++i) {
    if (point->GetPatient(i) == patient) slot = i;
  }
  // The patient names this point as its own but sits in none of its slots, so no pick could return
  // it.
  if (slot < 0) return false;
  for (float y = patient->GetY() - h; y <= patient->GetY() + h; y += step) {
    for (float x = patient->GetX() - w; x <= patient->GetX() + w; x += step) {
      if (!patient->HitTestMirrored(x, y, mirrored)) continue;
      bool covered = false;
      // Only higher slots can hide this patient from the pick, so the slots are tested from the
      // last down to its own and the loop stops at the first one that covers the spot.
      for (int i = point->GetLinkCount() - 1; i > slot && !covered; --i) {
        kaPatient* other = point->GetPatient(i);
        covered = other && other->HitTestMirrored(x, y, mirrored);
      }
      if (covered) continue;
      ax = x;
      ay = y;
      return true;
    }
  }
  return false;
}
}  // namespace

// Starts a drag by call and not by a click on the patient. It refuses while something is pressed
// and for patients who are walking in, finished or leaving.
bool kaLevel::StartDrag(kaPatient* patient, float x, float y) {
  if (mPressed || !patient) return false;
  if (patient->GetLifecycle() != kaPatient::kLifeInHospital) return false;
  kaPatient* picked = patient;
  kaActionPoint* source = patient->GetCurrentActionPoint();
  if (source) {
    float ax = 0.0f, ay = 0.0f;
    if (!FindAnchor(source, patient, ax, ay)) return false;
    // The pick decides what is carried, so from here on picked is used and not the patient asked
    // for.
    picked = source->PickPatient(ax, ay, true);
    if (!picked) return false;
  }
  mDragSource = source;
  GetMouse()->SetHolding(true);
  mPressed = picked;
  mDragOrigin[0] = picked->GetX();
  mDragOrigin[1] = picked->GetY();
  picked->MouseDown(x - ScreenShift(), y);
  MoveToLayer(picked, kDragLayer);
  return true;
}

// ---- patients -----------------------------------------------------------------

kaPatient* kaLevel::SpawnPatient() {
  kaPatient* patient = GetPatientFactory()->CreatePatient();
  if (!patient) return nullptr;
  // Has to come before MovePatientToNode: it sets the patient's floor, and with a different floor
  // the walk to the chair would turn into a trip to the elevator.
  AddPatient(patient);
  MovePatientToNode(patient, PatientStartNode(), PatientChairNode(), mFloorIndex);
  patient->SetLifecycle(kaPatient::kLifeWalkingIn);
  // A new patient walks in upright; the update of zero seconds shows the changed posture before
  // its first frame.
  if (patient->GetPosture() != kaPatient::kPostureStanding) {
    patient->SetPosture(kaPatient::kPostureStanding);
    patient->SetBodyAnimation(kBodyStanding);
    patient->Update(0.0f);
  }
  kaGame* game = FindGame();
  if (game && game->GetWeather() == kRainWeather) patient->OpenRainOverlay();
  return patient;
}

void kaLevel::AddPatient(kaPatient* patient) {
  if (!patient) return;
  // A patient listed twice would be updated twice a frame and, in the destructor, deleted twice.
  if (std::find(mPatientList.begin(), mPatientList.end(), patient) != mPatientList.end()) return;
  mPatientList.push_back(patient);
  patient->SetFloor(mFloorIndex);
  patient->SetFloorChangePending(false);
}

void kaLevel::RemovePatient(kaPatient* patient) { mPatientList.remove(patient); }

// Removes what the hospital still holds for this patient, and for the child of a mother, by
// number. In a session the game is asked to do it; otherwise this floor and its elevator queue do
// it themselves.
void kaLevel::ForgetInSession(kaPatient* patient) {
  const int number = patient->GetNumber();
  kaPatientChild* child = LiveChild(patient);
  const int childNumber = child ? child->GetNumber() : -1;
  if (kaGame* game = FindGame()) {
    game->ForgetPatient(number);
    if (child) game->ForgetPatient(childNumber);
    return;
  }
  // A floor outside a session forgets on its own.
  ForgetPatient(number);
  if (mElevatorQueue) mElevatorQueue->Forget(number);
  if (child) {
    ForgetPatient(childNumber);
    if (mElevatorQueue) mElevatorQueue->Forget(childNumber);
  }
}

void kaLevel::RemoveAllPatients() {
  // Each patient is taken off the list before it is deleted, and the front is read again every
  // time, so the loop holds no iterator that could go stale.
  while (!mPatientList.empty()) {
    kaPatient* patient = mPatientList.front();
    mPatientList.pop_front();
    if (mPressed == patient) SetPressed(nullptr);
    ForgetInSession(patient);
    if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
    delete patient;
  }
}

// Points and nurse are told by number, not by pointer, so nothing here needs the patient itself.
void kaLevel::ForgetPatient(int patientNumber) {
  for (auto& [id, point] : mActionPoints) point->OnPatientGone(patientNumber);
  if (kaNurse* nurse = GetNursePath()->GetNurse()) nurse->DropItemsForPatient(patientNumber);
}

// Deletes a patient who has left. The caller must already have erased it from mPatientList, as
// UpdatePatients does.
void kaLevel::DeletePatient(kaPatient* patient) {
  kaGame* game = FindGame();
  // Taken away alive with its plan unfinished: it pays what it owes now.
  if (patient->GetHealth() > 0.0f && GetCourseMachine(patient->GetCourse()) != 0) {
    patient->SettleBill();
    GetHUD()->AddMoney(patient->GetBill());
    if (game) game->SetCoffeeCounter(0);
  }
  // Has to come before the delete, as it reads the numbers of the patient and its child.
  ForgetInSession(patient);
  if (mPressed == patient) SetPressed(nullptr);
  if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
  delete patient;
}

// Ends a completed treatment: frees the place, settles the bill, picks where the patient walks to
// and counts it. The patient stays on the floor as finished until UpdatePatients sends it off.
void kaLevel::FinishPatient(kaPatient* patient) {
  if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
  // A rider keeps its elevator's link, which no slot backs.
  patient->SetCurrentActionPoint(nullptr);
  MoveToLayer(patient, kActorsLayer);
  patient->SettleBill();
  patient->SetLifecycle(kaPatient::kLifeFinished);
  kaPatient::PlayEndSound(patient);
  auto* mum = dynamic_cast<kaPatientMum*>(patient);
  // Mothers do not play the leaving animation; they are set to leaving further down and go at
  // once.
  if (!mum && patient->GetPosture() != kaPatient::kPostureWalkingOut) {
    patient->SetPosture(kaPatient::kPostureWalkingOut);
    patient->SetBodyAnimation(kBodyLeaving);
    patient->SetHeadAnimation(kHeadLeaving);
    patient->Update(0.0f);
  }
  // By default the way leads to the start node on the ground floor. A child with a living link to
  // its mother walks to her node instead, and a mother whose child was taken away walks to her
  // exit point.
  int node = PatientStartNode();
  int floor = 0;
  bool counts = true;
  if (kaPatientMum* mother = LiveMum(patient)) {
    node = mother->GetWalkNode();
    floor = mother->GetFloor();
    // A child counts as treated only if it still has health left; mothers never count, and other
    // patients always do.
    counts = patient->GetHealth() > 0.0f;
  } else if (dynamic_cast<kaPatientChild*>(patient)) {
    counts = patient->GetHealth() > 0.0f;
  } else if (mum) {
    if (mum->IsChildTakenAway()) {
      node = mum->GetExitNode();
      floor = mum->GetExitFloor();
    }
    mum->SetLifecycle(kaPatient::kLifeLeaving);
    counts = false;
  }
  // The path is laid now but not walked yet: UpdatePatients steps only those who are leaving or
  // walking in, so a finished patient first plays out its animation.
  MovePatientToNode(patient, patient->GetWalkNode(), node, floor);
  ForgetInSession(patient);
  if (counts) {
    ++GetHUD()->treatedCount;
    if (kaGame* game = FindGame()) game->AdvanceRecipeCounter();
  }
}

void kaLevel::OnPatientCollapsed(kaPatient* patient) {
  ++GetHUD()->leftCount;
  if (kaGame* game = FindGame()) game->SetCoffeeCounter(0);
  // A patient in the hand goes back first. CollapsePatient then takes it out of its point with no
  // drag still pointing at it.
  if (PressedPatient() == patient) CancelDrag();
}

void kaLevel::CollapsePatient(kaPatient* patient) {
  OnPatientCollapsed(patient);
  ForgetInSession(patient);
  if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
  patient->SetCurrentActionPoint(nullptr);
  // The effect, the timer and the posture are set just once, for a patient who is not lying yet.
  if (patient->GetPosture() != kaPatient::kPostureCollapsed) {
    patient->SetPosture(kaPatient::kPostureCollapsed);
    patient->SetBodyAnimation(kBodyStanding);
    if (kaParticles* angry = patient->GetAngryEffect()) {
      // Stopped and fired again so that the effect starts from its beginning even if it is still
      // running.
      angry->GetParticleSystem()->Stop();
      angry->GetParticleSystem()->Fire();
      angry->SetActive(true);
    }
    patient->AttachAngryEffect();
    patient->SetLyingTimer(kLyingSeconds);
    patient->Update(0.0f);
  }
  MoveToLayer(patient, kActorsLayer);
  patient->SettleBill();
  patient->SetLifecycle(kaPatient::kLifeFinished);
  kaPatient::PlayEndSound(patient);
  int node = PatientStartNode();
  int floor = 0;
  // A collapsed child goes to its mother, wherever she is. A collapsed mother is set to leaving at
  // once, without waiting for the lying timer.
  if (kaPatientMum* mother = LiveMum(patient)) {
    node = mother->GetWalkNode();
    floor = mother->GetFloor();
  } else if (dynamic_cast<kaPatientMum*>(patient)) {
    patient->SetLifecycle(kaPatient::kLifeLeaving);
  }
  MovePatientToNode(patient, patient->GetWalkNode(), node, floor);
}

// Lays a walk from one node to another. If the target is on another floor, the walk here ends at
// the elevator, and the real target is kept on the patient for StepPatientWalk. From floor 2 to
// node 1 on floor 0, it stores floor 0 and node 1 and walks to this floor's elevator node.
void kaLevel::MovePatientToNode(kaPatient* patient, int fromNode, int toNode, int toFloor) {
  if (!patient) return;
  if (toFloor != patient->GetFloor()) {
    patient->SetTargetFloor(toFloor);
    patient->SetNodeAfterFloorChange(toNode);
    patient->SetFloorChangePending(true);
    toNode = mElevator ? mElevator->GetNurseNode() : -1;
  }
  std::vector<kaBasedNode> path = FindPath(mWalkNodes, fromNode, toNode);
  patient->FreeWalkPath();
  // The first node is where it stands; an empty path (no way, or a node the
  // graph lacks) is a walk that ends where it starts.
  for (size_t i = 1; i < path.size(); ++i) patient->GetWalkPath().push_back(path[i]);
  // The movement in progress is dropped and the patient is set on the from node, so the new path
  // starts exactly where the graph expects it.
  patient->SetMovement(nullptr);
  float x = 0.0f, y = 0.0f;
  if (GetNodePosition(fromNode, x, y)) patient->SetPosition(x, y);
  patient->SetWalkNode(fromNode);
  MoveToLayer(patient, kActorsLayer);
  patient->Update(0.0f);
}

void kaLevel::ReceivePatientAtElevator(kaPatient* patient) {
  if (!patient) return;
  // Also sets the patient's floor to this one; that change is how the floor it came from notices
  // that it must take the patient off its list.
  AddPatient(patient);
  patient->SetCurrentActionPoint(nullptr);
  const int node = mElevator ? mElevator->GetNurseNode() : -1;
  patient->SetWalkNode(node);
  float x = 0.0f, y = 0.0f;
  if (GetNodePosition(node, x, y)) patient->SetPosition(x, y);
  MoveToLayer(patient, kActorsLayer);
}

// Takes a walker one step further once it has stopped moving: the next node, then the change of
// floor, then whatever waits at the end. It returns true only when a child is back with its
// mother, so that the caller drops it from the list without deleting it.
bool kaLevel::StepPatientWalk(kaPatient* patient) {
  if (patient->IsMoving()) return false;
  auto& path = patient->GetWalkPath();
  while (!path.empty()) {
    const int node = path.front().id;
    path.pop_front();
    float x = 0.0f, y = 0.0f;
    if (!GetNodePosition(node, x, y)) {
      // A node the graph lacks: the walk ends where it is.
      path.clear();
      break;
    }
    const kaPatientKind* kind = patient->GetKindRecord();
    const float speed = kind ? kind->mWalkSpeed : 0.0f;
    patient->SetMovement(std::make_unique<kaMovementLinear>(x, y, speed));
    // Set when the leg starts, so the walk node is the one the patient is heading for, not the one
    // it left.
    patient->SetWalkNode(node);
    return false;
  }
  if (patient->IsFloorChangePending()) {
    kaGame* game = FindGame();
    kaLevel* target = game ? game->GetFloor(patient->GetTargetFloor()) : nullptr;
    if (target && target != this) {
      // The patient must belong to the target floor before the walk is laid, or MovePatientToNode
      // would see two different floors and send it to the elevator again.
      target->ReceivePatientAtElevator(patient);
      target->MovePatientToNode(patient, patient->GetWalkNode(), patient->GetNodeAfterFloorChange(),
                                patient->GetTargetFloor());
      return false;
    }
    // No such floor: the walk ends here.
    patient->SetFloorChangePending(false);
  }
  if (patient->GetLifecycle() == kaPatient::kLifeWalkingIn) {
    // The newcomer has arrived. It is offered to the chair first, and to the place outside if
    // there is no chair or the chair refuses.
    patient->SetLifecycle(kaPatient::kLifeInHospital);
    patient->SetMovement(nullptr);
    if (!mChair || !mChair->AcceptPatient(patient)) {
      if (mOutside) mOutside->AcceptPatient(patient);
    }
    return false;
  }
  auto* mum = dynamic_cast<kaPatientMum*>(patient);
  if (mum && mum->IsChildTakenAway()) {
    kaActionPoint* exit = GetActionPoint(mum->GetExitPointId());
    // The exit point is told before the mother is marked as handed over, which has UpdatePatients
    // delete her in the same pass.
    if (auto* handler = dynamic_cast<kaActionPointMumHandler*>(exit)) handler->OnMumArrived();
    patient->SetLifecycle(kaPatient::kLifeHandedOver);
    return false;
  }
  if (kaPatientMum* mother = LiveMum(patient)) {
    // The child leaves this floor's layer before its mother takes it back, so the floor no longer
    // draws or deletes it.
    patient->SetLayer(nullptr);
    mother->TakeChildBack();
    return true;
  }
  patient->SetLifecycle(kaPatient::kLifeHandedOver);
  return false;
}

// ---- stage ----------------------------------------------------------------------

void kaLevel::Reset() {
  // The drag ends before the patients go, since it may hold one of them, and the points are reset
  // last, when they are empty.
  CancelDrag();
  RemoveAllPatients();
  for (auto& [id, point] : mActionPoints) point->Reset();
  if (mNurse) {
    PlaceNurseAt(GetActionPoint(0), mNurse);
    mNurse->Reset();
  }
}

void kaLevel::StopSounds() {
  for (auto& [id, point] : mActionPoints) point->StopSounds();
}

void kaLevel::SetRainSplashes() {
  kaGame* game = FindGame();
  if (game && game->GetWeather() == kRainWeather) {
    if (mRainSplashes) return;
    auto splashes = std::make_unique<kaPyroParticles>(L"Media\\Particles\\raindrop.pyro");
    splashes->ClearEmitters();
    const float scale = GetScreenScale();
    const float start = splashes->GetClock();
    // Six emitters side by side, 80 apart, all at the same height. At a scale of 1.5 the first
    // stands at 75, 675.
    for (float x : {50.0f, -30.0f, -110.0f, -190.0f, -270.0f, -350.0f}) {
      splashes->AddEmitter(L"raindrop", start, 0.0f, x * scale, 450.0f * scale, 0.0f, 0.0f);
    }
    mRainSplashes = splashes.release();
    MoveToLayer(mRainSplashes, kActorsLayer);
    return;
  }
  if (mRainSplashes) {
    // Off the layer first, as the layer would otherwise keep a pointer to deleted splashes.
    mRainSplashes->SetLayer(nullptr);
    delete mRainSplashes;
    mRainSplashes = nullptr;
  }
}

// ---- nurse ----------------------------------------------------------------------

kaNurse* kaLevel::CreateNurse() {
  auto* nurse = new kaNurse(0.0f, 0.0f);
  mNurse = nurse;
  nurse->LoadNurseInfo();
  nurse->SetFloor(mFloorIndex);
  MoveToLayer(nurse, kActorsLayer);
  // Action point 0 is where the nurse starts; Reset brings her back to the same point.
  PlaceNurseAt(GetActionPoint(0), nurse);
  return nurse;
}

void kaLevel::SetNurse(kaNurse* nurse) {
  mNurse = nurse;
  if (!nurse) return;
  nurse->SetFloor(mFloorIndex);
  // A nurse coming from another floor appears at the elevator, not at the starting point.
  PlaceNurseAt(mElevator, nurse);
  MoveToLayer(nurse, kActorsLayer);
}

void kaLevel::RemoveNurse() {
  // She is only taken off the layer and not deleted, so another floor can receive her through
  // SetNurse.
  if (mNurse) mNurse->SetLayer(nullptr);
  mNurse = nullptr;
}

void kaLevel::PlaceNurseAt(kaActionPoint* point, kaNurse* nurse) {
  if (!point || !nurse) return;
  const int node = point->GetNurseNode();
  float x = 0.0f, y = 0.0f;
  if (GetNodePosition(node, x, y)) nurse->SetPosition(x, y);
  nurse->SetWalkNode(node);
  MoveToLayer(nurse, kActorsLayer);
  nurse->StartWalk(nullptr);
}

// ---- points ---------------------------------------------------------------------

int kaLevel::CountActionPointsOfType(int type) const {
  return static_cast<int>(
      std::count_if(mActionPoints.begin(), mActionPoints.end(),
                    [type](const auto& entry) { return entry.second->GetType() == type; }));
}

kaActionPoint* kaLevel::FindActionPointByType(int type, bool needFreeSlot) const {
  for (const auto& [id, point] : mActionPoints) {
    if (point->GetType() != type) continue;
    // Full when every link point has its patient: three patients on three links are skipped. A
    // point without links never has a free slot.
    if (needFreeSlot && point->GetPatientCount() >= point->GetLinkCount()) continue;
    return point;
  }
  return nullptr;
}

kaActionPoint* kaLevel::GetActionPoint(int id) const { return FindActionPoint(id, mActionPoints); }

bool kaLevel::AddActionPoint(std::unique_ptr<kaActionPoint> point) {
  if (!point) return false;
  // The map takes the plain pointer, and the unique_ptr lets go only after the insertion worked.
  // If the id is taken, the new point is deleted on return and the old one stays.
  auto [it, added] = mActionPoints.emplace(point->GetId(), point.get());
  if (!added) return false;
  point.release()->SetFloor(mFloorIndex);
  return true;
}

void kaLevel::ForgetActionPoint(kaActionPoint* point) {
  if (!point) return;
  if (mPressed == static_cast<kaMouseDriven*>(point)) SetPressed(nullptr);
  if (mHovered == point) mHovered = nullptr;
  if (mDragSource == point) mDragSource = nullptr;
}

// Puts newPoint in the place of the point with this id. The floor takes over newPoint but does not
// delete the old point: the caller does that afterwards, when nothing here refers to it any more.
// With an unknown id, null or the same point nothing is changed.
void kaLevel::ReplaceActionPoint(int id, kaActionPoint* newPoint) {
  auto entry = mActionPoints.find(id);
  if (entry == mActionPoints.end() || !newPoint || entry->second == newPoint) return;
  kaActionPoint* old = entry->second;
  // Has to be asked now, because mPharmacy is cleared and set anew further down.
  const bool wasGroundPharmacy = old == mPharmacy && mFloorIndex == 0;
  GetNursePath()->ForgetPoint(old);
  mUpdateList.remove(old);
  old->SetLayer(nullptr);
  GetActorsLayer()->Remove(old);
  ForgetActionPoint(old);
  entry->second = newPoint;
  newPoint->SetFloor(mFloorIndex);
  // A point that is already listed there without its link would otherwise stand in the layer
  // twice.
  GetActorsLayer()->Remove(newPoint);
  newPoint->SetLayer(GetActorsLayer());
  mUpdateList.push_back(newPoint);
  LinkPoint(newPoint);
  // The special fields follow the map again (the highest id of a type wins).
  mChair = mGlassDoor = mOutside = mTriage = mElevator = mElevatorArrival = mPharmacy = nullptr;
  mHelipad = nullptr;
  for (auto& [pointId, point] : mActionPoints) ClassifySpecial(point);
  LinkPharmacyUsers();
  // Every floor's users were linked to the counter that went.
  kaGame* game = FindGame();
  if (!wasGroundPharmacy || !game) return;
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    kaLevel* floor = game->GetFloor(i);
    if (floor && floor != this) floor->LinkPharmacyUsers();
  }
}

kaActionPoint* kaLevel::ReplaceWithClone(int id, const kaActionPoint& prototype) {
  kaActionPoint* old = GetActionPoint(id);
  if (!old) return nullptr;
  // The clone is made before anything is changed, so if it fails the old point stays in use.
  std::unique_ptr<kaActionPoint> fresh = prototype.Clone(id);
  if (!fresh) return nullptr;
  // Copied while the old point still exists; the prototype knows nothing of this place's position
  // on the floor.
  old->CopyPlacementTo(fresh.get());
  if (auto* place = dynamic_cast<kaActionPointEmpty*>(fresh.get())) {
    place->SetSlotKind(old->GetType() == kBedType ? kaActionPointEmpty::kBedOnly
                                                  : kaActionPointEmpty::kAnyMachine);
  }
  kaActionPoint* placed = fresh.release();
  ReplaceActionPoint(id, placed);
  delete old;
  return placed;
}

void kaLevel::ClearBoughtMachines() {
  // The ids are gathered first, so that points are swapped outside the walk over the map that
  // holds them.
  std::vector<int> ids;
  for (const auto& [id, point] : mActionPoints) {
    if (point->IsPurchasable() && point->IsVisible()) ids.push_back(id);
  }
  // Without a prototype of the empty place the machines stay where they are; comfort items are
  // hidden all the same.
  kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(kEmptyType);
  for (int id : ids) {
    kaActionPoint* old = GetActionPoint(id);
    if (IsComfortItemType(old->GetType())) {
      old->SetVisible(false);
    } else if (prototype) {
      ReplaceWithClone(id, *prototype);
    }
  }
}

void kaLevel::SetPharmacyPicture(kaTextureEntry* texture) {
  // Affects this floor's own counter, not the ground floor's one that the pharmacy users are
  // linked to.
  if (auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(mPharmacy)) {
    pharmacy->SetCounterImage(texture);
  }
}

void kaLevel::SetPharmacySign(kaTextureEntry* texture) {
  if (auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(mPharmacy)) {
    pharmacy->SetSignImage(texture);
  }
}

// ---- walk graph and tests ---------------------------------------------------------

bool kaLevel::GetNodePosition(int node, float& x, float& y) const {
  // An unknown node leaves x and y untouched, so callers must use them only when this returns
  // true.
  auto it = mWalkNodes.find(node);
  if (it == mWalkNodes.end()) return false;
  x = it->second.x;
  y = it->second.y;
  return true;
}

bool kaLevel::IsNearPoint(kaActionPoint* point, kaPatient* patient, float distance) {
  if (!point || !patient) return false;
  if (kaActionPoint* holder = patient->GetCurrentActionPoint()) {
    // Patients still waiting outside or at the elevator's arrival place do not open the doors.
    if (holder->GetType() == kOutsideType || holder->GetType() == kArrivalType) return false;
  }
  const int life = patient->GetLifecycle();
  // Only those who walk in, leave or are carried count. Others may sit right beside the door
  // without keeping it open.
  if (life != kaPatient::kLifeLeaving && life != kaPatient::kLifeWalkingIn &&
      PressedPatient() != patient) {
    return false;
  }
  // The limit itself counts as near: a patient 30 to the side and 40 below is exactly 50 away and
  // opens a door whose distance is 50.
  return Distance(point->GetX(), point->GetY(), patient->GetX(), patient->GetY()) <= distance;
}

bool kaLevel::IsNurseNearElevator() {
  if (!mElevator || !mNurse || mNurse->GetFloor() != mFloorIndex) return false;
  float x = 0.0f, y = 0.0f;
  // The nurse is measured against the node she walks to, while patients are measured against the
  // elevator's own position.
  if (!GetNodePosition(mElevator->GetNurseNode(), x, y)) return false;
  return Distance(mNurse->GetX(), mNurse->GetY(), x, y) <= ElevatorDoorDistance();
}
