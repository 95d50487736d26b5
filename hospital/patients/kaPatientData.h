#pragma once

#include <vector>

// Data records that describe patients. The factory fills them from the patient
// and course data files; a patient links its kind and head records (owned by the
// factory) and owns copies of its courses.

// One patient kind: the body of a figure.
// Offsets K0..K7 (already multiplied by screen height / 600):
//   (K0, K1) neck point on the body, (K2, K3) body offset when held at a side,
//   (K4, K5) body offset from the patient position, (K6, K7) body offset from the
//   head while dragged.
struct kaPatientKind
{
    float mOffsets[8] = {};
    int mBodyIds[9] = {};       // animation-table ids of body animations 0..8
    std::vector<int> mHeadIds;  // head ids this kind may wear (at most 4)
    float mWalkSpeed = 0.0f;    // pixels per second, already scaled
    int mBehaviourId = 0;
    int mKindId = 0;
};

// One head. Offsets H0..H7 (already scaled):
//   (H0, H1) balloon anchor on the head, (H2, H3) the head's own neck point,
//   (H4, H5) hearts offset from the head, (H6, H7) head offset from the patient
//   position while dragged.
struct kaPatientHead
{
    static constexpr int kNoHead = 999;  // head id meaning "no head animation"
    float mOffsets[8] = {};
    int mHeadIds[14] = {kNoHead, kNoHead, kNoHead, kNoHead, kNoHead, kNoHead, kNoHead,
                        kNoHead, kNoHead, kNoHead, kNoHead, kNoHead, kNoHead, kNoHead};
    int mHeadId = 0;
};

// The machines a patient must visit in order, an optional bed list and the step.
struct kaPatientCourse
{
    std::vector<int> mMachines;  // action-point type ids; a 0 entry ends the course
    std::vector<int> mBed;       // bed prescription kinds still to serve
    int mStep = 0;
};

// The current machine of a course; 0 when finished (or no course).
inline int GetCourseMachine(const kaPatientCourse* course)
{
    if (!course || course->mStep < 0 || course->mStep >= static_cast<int>(course->mMachines.size()))
        return 0;
    return course->mMachines[course->mStep];
}
