// The patient factory: the patient kinds and heads of "Media\patientInfo.xml",
// the treatment courses of "Media\courseInfo.xml" with their lottery table,
// and the creation of one patient at a time (a plain patient, a mother with
// her child, or an ambulance delivery).
//
// The lottery: for the table cell of the stage (row = hospital 0-6, endless
// 7; column = stage 0-8, endless difficulty 0-2) the courses with a weight
// and a maximum go into pools by group number. Groups are drawn in key order,
// each as many times as it had courses when it was entered, weighted by the
// courses' weights; a course leaves its pool when drawn its maximum times;
// when every pool is empty they are rebuilt.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "patients/kaPatientData.h"

class kaObjectAnimation;
class kaPatient;

// One cell of a course's lottery table.
struct kaCourseCell {
  float weight = 0.0f;
  int maximum = 0;
  int used = 0;  // draws since the pools were built
  int group = 0;
};

// The factory's copy of one Course element.
struct kaCourseEntry {
  static constexpr int kRows = 8;     // hospitals 1-7, then endless
  static constexpr int kColumns = 9;  // stages 1-9 (endless: difficulty 0-2)

  int behaviourId = 0;  // 4: delivered by ambulance
  float startHealth = 0.0f;
  float damage = 0.0f;
  std::vector<int> machines;
  kaCourseCell table[kRows][kColumns];  // a missing cell has weight 0
  std::vector<int> bed;
};

class kaPatientFactory {
 public:
  static constexpr int kAmbulanceKind = 11;  // "deliver by ambulance", never a drawn kind
  static constexpr int kAmbulanceBehaviour = 4;
  static constexpr int kMachineTypes = 36;

  kaPatientFactory();
  ~kaPatientFactory();
  kaPatientFactory(const kaPatientFactory&) = delete;
  kaPatientFactory& operator=(const kaPatientFactory&) = delete;

  // Reads "Media\patientInfo.xml" and "Media\courseInfo.xml". False when
  // either is missing, does not parse or holds bad data (an id out of range,
  // a head or kind that is named but never defined, a drawn behaviour without
  // kinds); then the factory holds nothing.
  bool Load();
  // The same from file buffers (size bytes each).
  bool LoadFromBuffers(const char* patientInfo, size_t patientSize, const char* courseInfo,
                       size_t courseSize);

  // Builds the pools for a stage and restarts the numbers.
  void ResetForStage(int hospitalIndex, int stageIndex);

  // The next patient, or null: an ambulance delivery (started or refused),
  // a cell without courses, or no free number. The caller owns it.
  kaPatient* CreatePatient();
  // A patient of that kind built from course; with attachCourse the course
  // becomes its pending course with its start health and damage. Null when
  // the kind is unknown or no number is free.
  kaPatient* CreatePatientOfKind(int kind, const kaCourseEntry& course, bool attachCourse);

  // The next patient number not in the hospital; -1 when all are in use.
  int NextPatientNumber();

  // One lottery draw from the pools (a copy of the course); false when the
  // pools are empty.
  bool PickCourse(kaCourseEntry& out);

  // Records by id; null for an id the data does not define.
  const kaPatientKind* GetKind(int kind) const;
  const kaPatientHead* GetHead(int head) const;
  int GetKindCount() const { return static_cast<int>(mKinds.size()); }
  const std::vector<kaCourseEntry>& GetCourses() const { return mCourses; }
  const float* GetBalloonOffsets() const { return mBalloon; }
  const int* GetMachineIconTable() const { return mMachineIcons; }
  kaObjectAnimation* GetMachineIconAnimation() const { return mMachineIconAnimation.get(); }

  int GetRow() const { return mRow; }
  int GetColumn() const { return mColumn; }
  int GetCurrentGroup() const { return mCurrentGroup; }

 private:
  bool ReadPatientInfo(const char* buffer, size_t size);
  bool ReadCourseInfo(const char* buffer, size_t size);
  bool CheckData() const;
  void Clear();
  void BuildPools();
  bool NextGroup();
  const kaPatientHead* PickHead(int kind);

  std::map<int, std::vector<kaPatientKind>> mKindsByBehaviour;
  std::vector<kaPatientKind> mKinds;  // by kind id; a patient points into it
  std::vector<bool> mKindDefined;
  int mLastNumber = -1;
  int mNextMotherNumber = 0;
  std::map<int, kaPatientHead> mHeads;
  std::vector<kaCourseEntry> mCourses;
  std::map<int, std::vector<kaCourseEntry>> mGroups;
  int mMachineIcons[kMachineTypes] = {};
  std::unique_ptr<kaObjectAnimation> mMachineIconAnimation;
  float mBalloon[4] = {};
  bool mEndless = false;
  int mRow = 0;
  int mColumn = 0;
  int mCurrentGroup = -1;
  int mGroupDraws = 0;
  int mDrawnFromGroup = 0;
  int mPatientMaxId = 0;
};

// Created on first use; kaGame's destructor deletes it.
kaPatientFactory* GetPatientFactory();
void DeletePatientFactory();
