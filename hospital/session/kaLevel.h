// One floor of the hospital: its picture, its action points by instance id,
// its walk graph, the special points by type, the list of every patient on it
// and the drag-and-drop of patients. It draws through its own 32 layers: 0 the
// pressed patient (in front), 1 actors (points, walking patients, the nurse,
// vehicles, rain splashes), 2 the floor picture.
//
// Everything inside a floor uses the coordinates of an 800-pixel-wide design
// screen: a screen x becomes a floor x by subtracting (W - 800) / 2, and the
// floor is drawn with that offset added back.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "actionpoints/kaActionPointCatalogue.h"
#include "pathfinding/kaWalkNode.h"
#include "scene/kaLayerManager.h"
#include "scene/kaRenderable.h"

class kaActionPoint;
class kaElevatorQueue;
class kaMouseDriven;
class kaNurse;
class kaObject;
class kaPatient;
class kaPyroParticles;
class kaTextureEntry;
class kaUpdateable;

class kaLevel : public kaRenderable {
 public:
  // Layers the floor uses.
  static constexpr int kDragLayer = 0;
  static constexpr int kActorsLayer = 1;
  static constexpr int kPictureLayer = 2;
  // Mouse buttons of MouseUp.
  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 2;

  // An empty floor: index 0, alpha 1, visible.
  kaLevel();
  kaLevel(const kaLevel&) = delete;
  kaLevel& operator=(const kaLevel&) = delete;
  // Deletes what it owns once: its patients (not those riding the elevator,
  // which the queue owns), its points, and what stands in its layers (the
  // picture, the nurse, the splashes), also after a failed Load.
  ~kaLevel() override;

  // --- Loading -------------------------------------------------------------
  // Sets the index and the queue, puts the picture (may be null) at
  // (400 - x, H/2 - y) in layer 2, reads the layout file, then places the
  // floor at (x, y) and classifies its points. False when the file cannot be
  // read; the floor is then left unclassified, with what it read so far.
  bool Load(int floorIndex, const std::wstring& worldInfoPath, float x, float y,
            kaTextureEntry* picture, kaElevatorQueue* queue);
  // Reads a layout file ("WorldInfo" root) into the floor, element by element
  // in file order. False when it is missing, does not parse or has no root.
  bool LoadWorldInfo(const std::wstring& path);
  // The same from a zero-terminated buffer, for tests and tools.
  bool LoadWorldInfoFromBuffer(const char* buffer);
  // Looks the element name up in the table of the twelve handlers and calls
  // it; false for a name not in the table or an element its handler skipped.
  static bool DispatchWorldInfoElement(kaLevel* floor, const wchar_t* name, const wchar_t* text);
  // The element handlers. Each reads the element's values and applies them;
  // an element that lacks values, names a point not made before, repeats an
  // id, names a type without a prototype or a slot outside the point is
  // skipped (false) and changes nothing.
  static bool OnActionEquipmentID(kaLevel* floor, const wchar_t* text);
  static bool OnActionFixedID(kaLevel* floor, const wchar_t* text);
  static bool OnActionEnabled(kaLevel* floor, const wchar_t* text);
  static bool OnActionNode(kaLevel* floor, const wchar_t* text);
  static bool OnActionPatientNode(kaLevel* floor, const wchar_t* text);
  static bool OnActionPos(kaLevel* floor, const wchar_t* text);
  static bool OnConnectsTo(kaLevel* floor, const wchar_t* text);
  static bool OnNodePos(kaLevel* floor, const wchar_t* text);
  static bool OnActionDropArea(kaLevel* floor, const wchar_t* text);
  static bool OnActionLinkCount(kaLevel* floor, const wchar_t* text);
  static bool OnActionLinkPoint(kaLevel* floor, const wchar_t* text);
  static bool OnActionArea(kaLevel* floor, const wchar_t* text);
  // End of Load: every point into layer 1 (with its layer link), its floor
  // index, the special fields (the highest id of a type wins), the elevator's
  // queue and buttons, the stretcher, the update list and, for the points that
  // use a pharmacy, the ground floor's pharmacy.
  void ClassifyActionPoints();

  // --- Frame and drawing ---------------------------------------------------
  // The points' updates in list order, the patient pass, the splashes.
  void Update(float dt);
  // The patient pass: balloons, doors, each patient's step and lifecycle,
  // removals, door sounds.
  void UpdatePatients(float dt);
  // The layers at (mFloorX + (W - 800) / 2 + dx, mFloorY + dy).
  void RenderAt(float dx, float dy) override;
  // Only the picture, at the floor's place, with that alpha.
  void RenderBackground(float alpha);
  // The alpha of the layers: fades the whole floor.
  void SetAlpha(float alpha) override;
  float GetAlpha() const override;

  // --- Pointer input (floor design coordinates plus the screen shift) ------
  void MouseDown(float x, float y);
  void MouseMove(float x, float y);
  void MouseUp(float x, float y, int button);
  // Ends a drag in progress as if it had been dropped nowhere.
  void CancelDrag();
  // Picks up that patient without a press; false while something is
  // pressed, for a patient outside lifecycle 0 or when its point hands out
  // no patient.
  bool StartDrag(kaPatient* patient, float x, float y);

  // --- Patients ------------------------------------------------------------
  // A new patient from the factory walking in from the start node to the
  // chair node; null when the factory gives none.
  kaPatient* SpawnPatient();
  // The floor lists the patient, sets its floor to this one and clears its
  // floor-change flag. A null or already listed patient changes nothing.
  void AddPatient(kaPatient* patient);
  // Off the list; not deleted.
  void RemovePatient(kaPatient* patient);
  // Every patient: forgotten by the session, out of its point, deleted.
  void RemoveAllPatients();
  // A patient left the hospital: every point and the nurse drop what refers
  // to its number.
  void ForgetPatient(int patientNumber);
  // Starts a walk on this floor from fromNode to toNode; a walk to another
  // floor leads to this floor's elevator first.
  void MovePatientToNode(kaPatient* patient, int fromNode, int toNode, int toFloor);
  // A patient coming out of the elevator on this floor.
  void ReceivePatientAtElevator(kaPatient* patient);
  // One step of a walking patient (lifecycle 1 or 2); true when it left this
  // floor's list.
  bool StepPatientWalk(kaPatient* patient);
  // A patient's health ran out: counted as left, and a drag of it ends.
  void OnPatientCollapsed(kaPatient* patient);
  const std::list<kaPatient*>& GetPatientList() const { return mPatientList; }

  // --- Stage ---------------------------------------------------------------
  // New stage: the drag cancelled, the patients removed, the points reset, a
  // nurse on this floor back at point 0.
  void Reset();
  void StopSounds();
  // While it rains, the splashes in front of the door; otherwise none.
  void SetRainSplashes();
  kaPyroParticles* GetRainSplashes() const { return mRainSplashes; }

  // --- Nurse ---------------------------------------------------------------
  // Makes the nurse (owned by the floor's layers), loads her data and places
  // her at point 0.
  kaNurse* CreateNurse();
  // She came by the elevator: stored, told her floor, placed at the elevator.
  void SetNurse(kaNurse* nurse);
  // Out of the layer; the floor's nurse cleared (not deleted).
  void RemoveNurse();
  // On the position of the point's nurse node, that node her walk node, in
  // layer 1, her walk stopped. Nothing for a null point or nurse.
  void PlaceNurseAt(kaActionPoint* point, kaNurse* nurse);
  kaNurse* GetNurse() const { return mNurse; }

  // --- Points --------------------------------------------------------------
  // Points of that type, visible or not.
  int CountActionPointsOfType(int type) const;
  // The first point of that type in id order; with needFreeSlot only one
  // holding fewer patients than it has slots. Null when none.
  kaActionPoint* FindActionPointByType(int type, bool needFreeSlot) const;
  // The point with that id, or null.
  kaActionPoint* GetActionPoint(int id) const;
  const kaActionPointMap& GetActionPoints() const { return mActionPoints; }
  // Takes a point that the floor does not have yet under its id, before
  // ClassifyActionPoints; false (the point is deleted) for a null point or an
  // id in use.
  bool AddActionPoint(std::unique_ptr<kaActionPoint> point);
  // The new point takes the old one's place under id (layer 1, update list,
  // special fields); the old one leaves everything that refers to it on this
  // floor and in the click queue, and the caller deletes it. Nothing for an
  // unknown id or a null point.
  void ReplaceActionPoint(int id, kaActionPoint* newPoint);
  // The point of that id becomes a clone of the prototype placed where it
  // stood (an empty place made so takes only beds after a bed) and is
  // deleted; the new point, or null (nothing changed) for an unknown id.
  kaActionPoint* ReplaceWithClone(int id, const kaActionPoint& prototype);
  // Bought points go: comfort items become invisible, any other becomes an
  // empty place again (a bed slot after a bed).
  void ClearBoughtMachines();
  // The texture shown by the pharmacy's counter and by its sign part;
  // nothing without a pharmacy.
  void SetPharmacyPicture(kaTextureEntry* texture);
  void SetPharmacySign(kaTextureEntry* texture);

  // --- Walk graph ----------------------------------------------------------
  const kaWalkGraph& GetWalkNodes() const { return mWalkNodes; }
  // The node's position; false when the graph has no such node.
  bool GetNodePosition(int node, float& x, float& y) const;

  // --- Tests used by the patient logic -------------------------------------
  // The patient counts as near the point: walking in or out, or pressed, and
  // not waiting at an exit or arrival point.
  bool IsNearPoint(kaActionPoint* point, kaPatient* patient, float distance);
  bool IsNurseNearElevator();

  // --- Read access ---------------------------------------------------------
  int GetFloorIndex() const { return mFloorIndex; }
  void SetFloorIndex(int index) { mFloorIndex = index; }
  float GetFloorX() const { return mFloorX; }
  float GetFloorY() const { return mFloorY; }
  kaLayerManager& GetLayers() { return mLayers; }
  kaLayer* GetActorsLayer() { return mLayers.GetLayer(kActorsLayer); }
  kaObject* GetBackground() const { return mBackground; }
  kaElevatorQueue* GetElevatorQueue() const { return mElevatorQueue; }
  // The session's queue for a floor it makes without a layout (Load sets it
  // otherwise); not owned.
  void SetElevatorQueue(kaElevatorQueue* queue) { mElevatorQueue = queue; }
  kaMouseDriven* GetPressed() const { return mPressed; }
  kaActionPoint* GetDragSource() const { return mDragSource; }
  kaActionPoint* GetHovered() const { return mHovered; }
  float GetPointerX() const { return mPointer[0]; }
  float GetPointerY() const { return mPointer[1]; }
  const std::list<kaUpdateable*>& GetUpdateList() const { return mUpdateList; }
  kaActionPoint* GetGlassDoor() const { return mGlassDoor; }
  kaActionPoint* GetOutside() const { return mOutside; }
  kaActionPoint* GetElevatorArrival() const { return mElevatorArrival; }
  kaActionPoint* GetChair() const { return mChair; }
  kaActionPoint* GetPharmacy() const { return mPharmacy; }
  kaActionPoint* GetElevator() const { return mElevator; }
  kaActionPoint* GetHelipad() const { return mHelipad; }
  kaActionPoint* GetTriage() const { return mTriage; }

 private:
  // The pharmacy of the ground floor of the session; this floor's own when
  // there is no session floor 0.
  kaActionPoint* GroundFloorPharmacy() const;
  // Fills the special field of the point's type.
  void ClassifySpecial(kaActionPoint* point);
  // The elevator's queue and buttons, the stretcher.
  void LinkPoint(kaActionPoint* point);
  // Every point of this floor that uses a pharmacy gets the ground floor's.
  void LinkPharmacyUsers();
  // The special fields, the press, the hover and the drag source forget the
  // point.
  void ForgetActionPoint(kaActionPoint* point);
  kaPatient* PressedPatient() const;
  void SetPressed(kaMouseDriven* pressed);
  // Into layer index (a null patient does nothing).
  void MoveToLayer(kaRenderable* object, int layer);
  // The patient who was dragged goes back to its point or where it stood.
  void ReturnDraggedPatient(kaPatient* patient);
  // The three points a dragged patient offers to the points below it.
  void GetProbePoints(kaPatient* patient, float probes[3][2]) const;
  // The front-most point of layer 1 hit at one of the probe points that
  // accepts drops and that the tutorial allows for the patient.
  kaActionPoint* FindHoverTarget(kaPatient* patient, const float probes[3][2]);
  void FinishPatient(kaPatient* patient);
  void CollapsePatient(kaPatient* patient);
  // The patient is gone for good: paid when it left alive with an unfinished
  // plan, forgotten, deleted.
  void DeletePatient(kaPatient* patient);
  void ForgetInSession(kaPatient* patient);
  void UpdateDoors(bool someoneAtGlassDoor, bool someoneAtElevator);
  // Screen x to floor x.
  static float ScreenShift();

  int mFloorIndex = 0;
  kaLayerManager mLayers;
  kaActionPointMap mActionPoints;
  kaWalkGraph mWalkNodes;
  kaNurse* mNurse = nullptr;
  kaObject* mBackground = nullptr;
  kaMouseDriven* mPressed = nullptr;
  std::list<kaUpdateable*> mUpdateList;
  float mFloorX = 0.0f;
  float mFloorY = 0.0f;
  float mDragOrigin[2] = {0.0f, 0.0f};
  kaActionPoint* mDragSource = nullptr;
  kaActionPoint* mGlassDoor = nullptr;
  kaActionPoint* mOutside = nullptr;
  kaActionPoint* mElevatorArrival = nullptr;
  kaActionPoint* mChair = nullptr;
  kaActionPoint* mPharmacy = nullptr;
  kaActionPoint* mElevator = nullptr;
  kaActionPoint* mHelipad = nullptr;
  kaActionPoint* mTriage = nullptr;
  kaElevatorQueue* mElevatorQueue = nullptr;
  float mPointer[2] = {0.0f, 0.0f};
  kaActionPoint* mHovered = nullptr;
  kaPyroParticles* mRainSplashes = nullptr;
  std::list<kaPatient*> mPatientList;
};
