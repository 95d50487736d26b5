// One floor of the hospital: its action points by instance id, the list of
// every patient on it, the nurse while she is here, and its 32 layers (0 the
// pressed patient, 1 actors, 2 the floor picture).
//
// This floor has no layout file, walk graph, drawing or drag-and-drop yet:
// points and patients are put on it directly and it steps them once a frame.
#pragma once

#include <list>
#include <memory>

#include "actionpoints/kaActionPointCatalogue.h"
#include "scene/kaLayerManager.h"

class kaActionPoint;
class kaNurse;
class kaPatient;

class kaLevel {
 public:
  kaLevel();
  kaLevel(const kaLevel&) = delete;
  kaLevel& operator=(const kaLevel&) = delete;
  // Deletes its patients and its points (taken out of their layers first).
  ~kaLevel();

  void SetFloorIndex(int index) { mFloorIndex = index; }
  int GetFloorIndex() const { return mFloorIndex; }

  kaLayerManager& GetLayers() { return mLayers; }
  // Layer 1, where points, walking patients and the nurse stand.
  kaLayer* GetActorsLayer() { return mLayers.GetLayer(1); }

  // Takes the point under its instance id and tells it its floor index. False
  // (the point is deleted) when the id is already in use or the point is null.
  bool AddActionPoint(std::unique_ptr<kaActionPoint> point);
  const kaActionPointMap& GetActionPoints() const { return mActionPoints; }

  // Points of that type, visible or not.
  int CountActionPointsOfType(int type) const;
  // The first point of that type in id order; with needFreeSlot only one
  // holding fewer patients than it has slots. Null when none.
  kaActionPoint* FindActionPointByType(int type, bool needFreeSlot) const;

  // The floor takes the patient (it deletes it at the end unless it is removed
  // again) and sets the patient's floor to this floor. A null or already listed
  // patient changes nothing.
  void AddPatient(kaPatient* patient);
  // Takes the patient off the list; the caller owns it again. Not deleted.
  void RemovePatient(kaPatient* patient);
  // Every patient: forgotten by the session, taken out of any point, deleted.
  void RemoveAllPatients();
  const std::list<kaPatient*>& GetPatientList() const { return mPatientList; }

  // A patient left the hospital: every point drops what refers to its number.
  void ForgetPatient(int patientNumber);

  // The nurse while she is on this floor (not owned), else null.
  void SetNurse(kaNurse* nurse) { mNurse = nurse; }
  kaNurse* GetNurse() const { return mNurse; }
  void RemoveNurse() { mNurse = nullptr; }

  // One frame: every point, then every patient, in list order.
  void Update(float dt);

 private:
  int mFloorIndex = 0;
  kaLayerManager mLayers;
  kaActionPointMap mActionPoints;
  kaNurse* mNurse = nullptr;
  std::list<kaPatient*> mPatientList;
};
