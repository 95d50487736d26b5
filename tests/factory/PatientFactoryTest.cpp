// The patient factory: reading the two data files, the weighted draw by
// groups, patient numbers, mothers and ambulance deliveries.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientFactory.h"
#include "patients/kaPatientMum.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"

namespace {

// Ordinary patients get the numbers 0 to 9 under this maximum; mothers are numbered from 11, which
// is kMaxId + 1.
constexpr int kMaxId = 10;

// Puts in a small set of globals instead of the game's own. A maximum as low as 10 lets a test use
// up the patient numbers in a few calls.
void InstallTuning() {
  const std::string xml = "<Globals><kaPatient><PatientMaxId>" + std::to_string(kMaxId) +
                          "</PatientMaxId><PatientMaxHealth>100</PatientMaxHealth>"
                          "<PatientMaxHearts>5</PatientMaxHearts><mUpdateCycle>1</mUpdateCycle>"
                          "</kaPatient></Globals>";
  SetGlobalsForTest(std::make_unique<kaGlobals>(xml.data(), xml.size()));
}

// Kinds 0 and 1 are adults (behaviour 1), 3 the ambulance patient (2), 5 a
// mother (3), 6 her child and 7 the mother leaving alone (both never drawn).
std::string Kind(int kind, int behaviour, int head) {
  std::ostringstream s;
  // After the kind come the walking speed, 60, and eight offsets counted from 0, so 48 lands in
  // mOffsets[5]. The next element holds the kind, its behaviour and nine body animations.
  s << "<patientBody>" << kind << " 60 1 -40 2 30 3 48 4 -40</patientBody>"
    << "<patientBodyIds>" << kind << " " << behaviour;
  // Kind 3 gets 300 to 308. Distinct values let a test see where each file position ends up.
  for (int i = 0; i < 9; ++i) s << " " << (100 * kind + i);
  // The 1 is the number of heads that follow; it must agree with the ids listed after it.
  s << "</patientBodyIds><patientBodyHeads>" << kind << " 1 " << head << "</patientBodyHeads>";
  return s.str();
}

// A count of 11 allows the kind ids 0 to 10. The extra text goes in after the good elements, so a
// test can add one bad or repeated element to data that would otherwise load.
std::string PatientInfo(const std::string& extra = "", int count = 11) {
  std::string xml = "<PatientInfo><patientCount>" + std::to_string(count) + "</patientCount>";
  for (int head : {0, 5, 6}) {
    xml += "<patientHead>" + std::to_string(head) + " 1 2 3 4 5 6 7 8</patientHead>";
  }
  xml +=
      Kind(0, 1, 0) + Kind(1, 1, 0) + Kind(3, 2, 0) + Kind(5, 3, 5) + Kind(6, 6, 6) + Kind(7, 7, 5);
  xml += "<patientBalloon>10 -40 0 -4</patientBalloon>" + extra + "</PatientInfo>";
  return xml;
}

// A course whose machines list is just its tag, so a draw names its course;
// cells: weight, maximum, group at hospital 1, stage 1 unless told otherwise.
std::string Course(int tag, const std::string& cell, int behaviour = 1,
                   const std::string& where = "H1><L1") {
  // For the default "H1><L1", close becomes "H1" and inner "L1", which gives
  // <H1><L1>cell</L1></H1>. A name without brackets, such as "Endless2", makes one element around
  // the cell; find then returns npos, npos + 1 wraps to 0, and inner is the whole name but is not
  // used.
  const std::string close = where.substr(0, where.find('>'));
  const std::string inner = where.substr(where.find('<') + 1);
  std::string xml = "<Course><BehaviorId>" + std::to_string(behaviour) +
                    "</BehaviorId><StartHealth>80</StartHealth><DamageAmount>2.5</DamageAmount>"
                    "<Machines>" +
                    std::to_string(tag) + " 1</Machines><Bed>1 1</Bed>";
  if (where.find('>') == std::string::npos) {
    xml += "<" + where + ">" + cell + "</" + where + ">";
  } else {
    xml += "<" + close + "><" + inner + ">" + cell + "</" + inner + "></" + close + ">";
  }
  return xml + "</Course>";
}

std::string Courses(const std::string& body) { return "<CourseInfo>" + body + "</CourseInfo>"; }

// The factory, game, ambulance and stretcher are reached through global getters, so they would
// outlive a test. TearDown deletes them, and each test starts with new ones and its own tuning.
class PatientFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    InstallTuning();
    // A fixed seed gives the same draws on each run, so the statistical checks do not fail now and
    // then.
    GetEngine()->Random_Seed(1234);
  }
  void TearDown() override {
    DeleteAmbulance();
    DeleteStretcher();
    DeleteGame();
    DeletePatientFactory();
    // Fonts hold textures: the cache goes first.
    DeleteFontCache();
    DeleteAnimationTable();
    DeleteTextureManager();
    DeleteSound();
    // The tuning goes last, so it is still in place while the objects above are destroyed.
    SetGlobalsForTest(nullptr);
  }

  kaPatientFactory* LoadData(const std::string& courses,
                             const std::string& patients = PatientInfo()) {
    kaPatientFactory* f = GetPatientFactory();
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a pointer.
    EXPECT_TRUE(
        f->LoadFromBuffers(patients.data(), patients.size(), courses.data(), courses.size()));
    return f;
  }

  // The tags of n draws.
  static std::vector<int> Draws(kaPatientFactory* f, int n) {
    std::vector<int> tags;
    for (int i = 0; i < n; ++i) {
      kaCourseEntry c;
      // A refused draw ends the loop, so a result shorter than n means that the pools had nothing
      // to give. Each successful pick uses up one place in the pools.
      if (!f->PickCourse(c)) break;
      tags.push_back(c.machines.empty() ? -1 : c.machines[0]);
    }
    return tags;
  }
};

TEST_F(PatientFactoryTest, ReadsKindsHeadsAndCoursesInTheirFileOrder) {
  const std::string patients = PatientInfo(
      "<patientHeadIds>6 1 2 3 4 5 6 7 8 9 10 11 12 13 14</patientHeadIds>"
      "<somethingElse>ignored</somethingElse>");
  const std::string courses = Courses(
      "<Course><BehaviorId>1</BehaviorId><StartHealth>75.5</StartHealth>"
      "<DamageAmount>1.25</DamageAmount><Machines>3 19 x 4</Machines>"
      "<H2><L9>2.5 7 3</L9></H2><Endless1>0.5 4 1</Endless1></Course><Other/>");
  kaPatientFactory* f = LoadData(courses, patients);

  // Head animations listed as 8, 10, 9, 11, 12, 13, then 0 to 7.
  const kaPatientHead* head = f->GetHead(6);
  ASSERT_NE(head, nullptr);
  // The file lists 1 to 14. The first value belongs to animation 8, so expected[8] is 1; the
  // second belongs to 10, so expected[10] is 2; the seventh starts the run from 0, so expected[0]
  // is 7.
  const int expected[14] = {7, 8, 9, 10, 11, 12, 13, 14, 1, 3, 2, 4, 5, 6};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(head->mHeadIds[i], expected[i]) << i;
  EXPECT_FLOAT_EQ(head->mOffsets[7], 8.0f);

  // Body animations listed as 8, 7, then 0 to 6.
  const kaPatientKind* kind = f->GetKind(3);
  ASSERT_NE(kind, nullptr);
  // The same idea with 300 to 308: 300 goes to index 8, 301 to index 7, and 302 to 308 fill 0 to
  // 6.
  const int bodies[9] = {302, 303, 304, 305, 306, 307, 308, 301, 300};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(kind->mBodyIds[i], bodies[i]) << i;
  EXPECT_EQ(kind->mBehaviourId, 2);
  EXPECT_EQ(kind->mKindId, 3);
  EXPECT_FLOAT_EQ(kind->mWalkSpeed, 60.0f);
  EXPECT_FLOAT_EQ(kind->mOffsets[5], 48.0f);
  ASSERT_EQ(kind->mHeadIds.size(), 1u);
  EXPECT_EQ(f->GetKind(2), nullptr);  // never described
  // One past the last id that a count of 11 allows; asking for it gives null, as does a gap inside
  // the range.
  EXPECT_EQ(f->GetKind(11), nullptr);
  EXPECT_FLOAT_EQ(f->GetBalloonOffsets()[1], -40.0f);

  ASSERT_EQ(f->GetCourses().size(), 1u);
  const kaCourseEntry& c = f->GetCourses()[0];
  EXPECT_FLOAT_EQ(c.startHealth, 75.5f);
  EXPECT_FLOAT_EQ(c.damage, 1.25f);
  EXPECT_EQ(c.machines, (std::vector<int>{3, 19}));  // stops at the first non-number
  EXPECT_TRUE(c.bed.empty());
  // The file counts hospitals and stages from 1 and the table from 0, so H2 and L9 become [1][8].
  // The endless cells share the table as row 7, with the number in the tag as the column: Endless1
  // is [7][1].
  EXPECT_FLOAT_EQ(c.table[1][8].weight, 2.5f);
  EXPECT_EQ(c.table[1][8].maximum, 7);
  EXPECT_EQ(c.table[1][8].group, 3);
  EXPECT_FLOAT_EQ(c.table[7][1].weight, 0.5f);
  EXPECT_EQ(c.table[7][1].maximum, 4);
  EXPECT_FLOAT_EQ(c.table[0][0].weight, 0.0f);  // a missing cell
  EXPECT_EQ(f->GetMachineIconTable()[34], 33);
  EXPECT_EQ(f->GetMachineIconTable()[2], 0);
}

TEST_F(PatientFactoryTest, BadDataIsRefusedAndLeavesNothing) {
  // Known to be good, so a case that uses it can fail through its patient data alone.
  const std::string goodCourses = Courses(Course(3, "1 5 0"));
  struct Case {
    const char* what;
    std::string patients;
    std::string courses;
  };
  // Each case spoils one thing. Some are valid as XML and wrong only across the two files:
  // behaviour 6 leads to the child kind, behaviour 9 has no kind at all, and kind 11 fits a count
  // of 12 but shares behaviour 1 with the course, which would let it be drawn.
  const Case cases[] = {
      {"kind id beyond the count", PatientInfo("<patientBody>11 60 0 0 0 0 0 0 0 0</patientBody>"),
       goodCourses},
      {"negative kind id", PatientInfo("<patientBodyHeads>-1 1 0</patientBodyHeads>"), goodCourses},
      {"five heads", PatientInfo("<patientBodyHeads>0 5 0 0 0 0 0</patientBodyHeads>"),
       goodCourses},
      {"no heads", PatientInfo("<patientBodyHeads>0 0</patientBodyHeads>"), goodCourses},
      {"fewer head ids than counted", PatientInfo("<patientBodyHeads>0 2 0</patientBodyHeads>"),
       goodCourses},
      {"a head that does not exist", PatientInfo("<patientBodyHeads>1 1 9</patientBodyHeads>"),
       goodCourses},
      {"a kind described only in part",
       PatientInfo("<patientBody>2 60 0 0 0 0 0 0 0 0</patientBody>"), goodCourses},
      {"short head ids", PatientInfo("<patientHeadIds>0 1 2 3</patientHeadIds>"), goodCourses},
      {"a number that is not one", PatientInfo("<patientBalloon>1 2 3 y</patientBalloon>"),
       goodCourses},
      {"kinds before the count",
       "<PatientInfo>" + Kind(0, 1, 0) + "<patientCount>3</patientCount></PatientInfo>",
       goodCourses},
      {"no count", "<PatientInfo><patientBalloon>1 2 3 4</patientBalloon></PatientInfo>",
       goodCourses},
      {"a child that may be drawn", PatientInfo(), Courses(Course(3, "1 5 0", 6))},
      {"the delivery kind that may be drawn", PatientInfo(Kind(11, 1, 0), 12), goodCourses},
      {"a behaviour without kinds", PatientInfo(), Courses(Course(3, "1 5 0", 9))},
      {"a machine type out of range", PatientInfo(), Courses(Course(36, "1 5 0"))},
      {"a short cell", PatientInfo(), Courses(Course(3, "1 5"))},
      {"a course without behaviour", PatientInfo(),
       Courses("<Course><StartHealth>1</StartHealth><DamageAmount>1</DamageAmount></Course>")},
      {"not well-formed", PatientInfo(), "<CourseInfo><Course>"},
      {"wrong root", PatientInfo(), "<Courses>" + Course(3, "1 5 0") + "</Courses>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kaPatientFactory* f = GetPatientFactory();
    EXPECT_FALSE(f->LoadFromBuffers(c.patients.data(), c.patients.size(), c.courses.data(),
                                    c.courses.size()));
    // Kind 0 is described properly in nearly all of these inputs, so null shows that a refused
    // load does not keep the parts it had read. Resetting a stage afterwards must work and give no
    // patients.
    EXPECT_EQ(f->GetKind(0), nullptr);
    EXPECT_TRUE(f->GetCourses().empty());
    f->ResetForStage(0, 0);
    EXPECT_EQ(f->CreatePatient(), nullptr);
  }
  // The mother's leaving look must exist when mothers can be drawn.
  std::string noLook = PatientInfo();
  // Kind builds the same text again, which finds the exact piece to cut out. Behaviour 3 below
  // makes mothers drawable, and that is what makes the missing kind 7 an error.
  noLook.replace(noLook.find(Kind(7, 7, 5)), Kind(7, 7, 5).size(), "");
  const std::string mothers = Courses(Course(3, "1 5 0", 3));
  EXPECT_FALSE(GetPatientFactory()->LoadFromBuffers(noLook.data(), noLook.size(), mothers.data(),
                                                    mothers.size()));
  // And the same data with it loads.
  const std::string good = PatientInfo();
  EXPECT_TRUE(GetPatientFactory()->LoadFromBuffers(good.data(), good.size(), mothers.data(),
                                                   mothers.size()));
}

TEST_F(PatientFactoryTest, WeightsHoldBeforeTheMaximaBite) {
  // The maxima lie far above the 8000 draws, so no course runs out and the weights 1 and 3 alone
  // decide.
  kaPatientFactory* f = LoadData(Courses(Course(3, "1 100000 0") + Course(4, "3 100000 0")));
  f->ResetForStage(0, 0);
  std::map<int, int> count;
  for (int tag : Draws(f, 8000)) ++count[tag];
  ASSERT_EQ(count[3] + count[4], 8000);
  const double ratio = static_cast<double>(count[4]) / count[3];
  // About 6000 to 2000 is expected. The ratio has a standard deviation near 0.08, so 0.25 leaves
  // room for chance but not for a wrong weight.
  EXPECT_NEAR(ratio, 3.0, 0.25);
}

TEST_F(PatientFactoryTest, MaximaAreRespectedUntilThePoolsAreRebuilt) {
  // Two courses in one group: a with maximum 1, b with maximum 3; a cycle of
  // the pools therefore holds exactly one a and three b.
  kaPatientFactory* f = LoadData(Courses(Course(3, "5 1 0") + Course(4, "1 3 0")));
  f->ResetForStage(0, 0);
  for (int cycle = 0; cycle < 5; ++cycle) {
    SCOPED_TRACE(cycle);
    std::map<int, int> count;
    for (int tag : Draws(f, 4)) ++count[tag];
    EXPECT_EQ(count[3], 1);
    EXPECT_EQ(count[4], 3);
  }
  // A rebuild keeps the numbers running.
  std::unique_ptr<kaPatient> first(f->CreatePatient());
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) delete f->CreatePatient();
  std::unique_ptr<kaPatient> fifth(f->CreatePatient());  // after a rebuild
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->GetNumber(), first->GetNumber() + 4);
}

TEST_F(PatientFactoryTest, GroupsAreDrawnInKeyOrderAsManyTimesAsTheyHadCourses) {
  // Group 0: tags 3 and 4; group 2: tag 17; group 5: tags 19, 20, 21; the
  // course of group -1 never enters the pools.
  kaPatientFactory* f = LoadData(Courses(
      Course(3, "1 50 0") + Course(4, "1 50 0") + Course(17, "1 50 2") + Course(19, "1 50 5") +
      Course(20, "1 50 5") + Course(21, "1 50 5") + Course(22, "9 50 -1")));
  f->ResetForStage(0, 0);
  const std::map<int, int> groupOf = {{3, 0}, {4, 0}, {17, 2}, {19, 5}, {20, 5}, {21, 5}};
  // Group 0 has two courses, group 2 one and group 5 three, so the groups repeat every six draws.
  // Draw 8 has 8 % 6 = 2 and must come from group 2. With maxima of 50, no course runs out in 60
  // draws.
  const int expected[6] = {0, 0, 2, 5, 5, 5};
  const std::vector<int> tags = Draws(f, 60);
  ASSERT_EQ(tags.size(), 60u);
  for (size_t i = 0; i < tags.size(); ++i) {
    // Tag 22, from the group -1, is missing from the map, so it would stop the test here before
    // at() could throw.
    ASSERT_TRUE(groupOf.count(tags[i])) << tags[i];
    EXPECT_EQ(groupOf.at(tags[i]), expected[i % 6]) << "draw " << i;
  }
}

TEST_F(PatientFactoryTest, AnEmptyCellGivesNoPatient) {
  // Three ways to rule a course out: a weight of 0, a maximum of 0 and a negative group. The list
  // below asks for these cells, for cells no course fills, and for indexes outside the hospitals
  // and stages.
  kaPatientFactory* f = LoadData(Courses(
      Course(3, "1 5 0") + Course(4, "0 5 0", 1, "H1><L2") + Course(17, "1 0 0", 1, "H1><L2") +
      Course(19, "1 5 -3", 1, "H1><L3") + Course(20, "1 5 0", 1, "Endless2")));
  const struct {
    int hospital, stage;
  } empty[] = {{0, 1}, {0, 2}, {0, 8}, {6, 0}, {7, 0}, {-1, 0}, {0, 9}, {3, -2}};
  for (const auto& cell : empty) {
    SCOPED_TRACE(::testing::Message() << cell.hospital << "," << cell.stage);
    f->ResetForStage(cell.hospital, cell.stage);
    EXPECT_EQ(f->CreatePatient(), nullptr);
    kaCourseEntry c;
    EXPECT_FALSE(f->PickCourse(c));
  }
  // Endless mode reads the row of the difficulty, whatever the stage.
  GetGame()->SetMode(kaGame::kModeEndless);
  // In the normal mode (0, 0) would draw tag 3, so three times 20 shows that the difficulty picked
  // the row's cell. Difficulty 1 has no course and draws nothing.
  GetGame()->SetEndlessDifficulty(2);
  f->ResetForStage(0, 0);
  EXPECT_EQ(Draws(f, 3), (std::vector<int>{20, 20, 20}));
  GetGame()->SetEndlessDifficulty(1);
  f->ResetForStage(0, 0);
  EXPECT_TRUE(Draws(f, 1).empty());
}

TEST_F(PatientFactoryTest, PatientsTakeTheirCourseAndFreeNumbers) {
  kaPatientFactory* f = LoadData(Courses(Course(3, "1 100 0")));
  f->ResetForStage(0, 0);
  GetGame()->CreateFloors(1);
  kaLevel* floor = GetGame()->GetFloor(0);

  std::vector<int> numbers;
  for (int i = 0; i < kMaxId; ++i) {
    kaPatient* p = f->CreatePatient();
    ASSERT_NE(p, nullptr);
    numbers.push_back(p->GetNumber());
    // Kinds 0 and 1 share the course's behaviour, so either may be chosen.
    EXPECT_EQ(p->GetPatientKind() == 0 || p->GetPatientKind() == 1, true);
    ASSERT_NE(p->GetPendingCourse(), nullptr);
    EXPECT_EQ(p->GetPendingCourse()->mMachines, (std::vector<int>{3, 1}));
    EXPECT_EQ(p->GetPendingCourse()->mBed, (std::vector<int>{1, 1}));
    // The course waits as the pending one, at its first step; GetCourse stays null for a patient
    // just made.
    EXPECT_EQ(p->GetPendingCourse()->mStep, 0);
    EXPECT_EQ(p->GetCourse(), nullptr);
    EXPECT_FLOAT_EQ(p->GetHealth(), 80.0f);
    EXPECT_FLOAT_EQ(p->GetDamage(), 2.5f);
    // A number counts as taken while its patient is on a floor. Without this call the search would
    // hand out the same numbers again after 9.
    floor->AddPatient(p);
  }
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Every number is in the hospital: no patient.
  EXPECT_EQ(f->NextPatientNumber(), -1);
  EXPECT_EQ(f->CreatePatient(), nullptr);

  // Numbers 4 and 7 leave; the search goes on after the last number and wraps.
  for (kaPatient* p : std::list<kaPatient*>(floor->GetPatientList())) {
    if (p->GetNumber() == 4 || p->GetNumber() == 7) {
      // The loop runs over a copy of the list, so taking a patient off the floor does not disturb
      // it. RemovePatient does not delete the patient; the next line does.
      floor->RemovePatient(p);
      delete p;
    }
  }
  // The last number given was 9, so the search wraps to 0 and passes 0 to 3, which are still on
  // the floor. After 4 it goes on to 7, then wraps to 4 again.
  EXPECT_EQ(f->NextPatientNumber(), 4);
  EXPECT_EQ(f->NextPatientNumber(), 7);
  EXPECT_EQ(f->NextPatientNumber(), 4);  // given out, but nobody took it in
}

TEST_F(PatientFactoryTest, NoNumbersWithoutAMaximum) {
  // Replaces the tuning from SetUp with empty globals, which hold no PatientMaxId. The data still
  // loads, but without a number no patient is made.
  SetGlobalsForTest(std::make_unique<kaGlobals>());
  kaPatientFactory* f = LoadData(Courses(Course(3, "1 100 0")));
  f->ResetForStage(0, 0);
  EXPECT_EQ(f->NextPatientNumber(), -1);
  EXPECT_EQ(f->CreatePatient(), nullptr);
}

TEST_F(PatientFactoryTest, MothersCarryTheirChildren) {
  kaPatientFactory* f = LoadData(Courses(Course(3, "1 100 0", 3)));
  f->ResetForStage(0, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    std::unique_ptr<kaPatient> p(f->CreatePatient());
    ASSERT_NE(p, nullptr);
    auto* mum = dynamic_cast<kaPatientMum*>(p.get());
    ASSERT_NE(mum, nullptr);
    EXPECT_EQ(mum->GetPatientKind(), 5);
    // Mothers count from 11 in a series of their own, while their children take the ordinary
    // numbers from 0. A mother therefore uses up no ordinary number herself.
    EXPECT_EQ(mum->GetNumber(), kMaxId + 1 + i);
    // The drawn course goes to the child; the mother has none to follow.
    EXPECT_EQ(mum->GetPendingCourse(), nullptr);
    ASSERT_TRUE(mum->HasChild());
    kaPatientChild* child = mum->GetChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetPatientKind(), 6);
    EXPECT_EQ(child->mMum, mum);
    EXPECT_EQ(child->GetNumber(), i);
    ASSERT_NE(child->GetPendingCourse(), nullptr);
    EXPECT_EQ(child->GetPendingCourse()->mMachines, (std::vector<int>{3, 1}));
    EXPECT_FLOAT_EQ(child->GetHealth(), 80.0f);
    EXPECT_FLOAT_EQ(child->GetDamage(), 2.5f);
    EXPECT_FLOAT_EQ(mum->GetHealth(), 80.0f);  // answered by the child
  }
}

TEST_F(PatientFactoryTest, AmbulanceDeliveriesGoToTheAmbulanceOnly) {
  // None of the kinds has behaviour 4, yet the load accepts it: it marks a delivery, and the rider
  // comes out as kind 3. The maximum of 2 makes the pools last for two draws.
  kaPatientFactory* f = LoadData(Courses(Course(3, "1 2 0", 4)));
  f->ResetForStage(0, 0);
  kaAmbulance* ambulance = GetAmbulance();
  ASSERT_EQ(ambulance->GetState(), kaAmbulance::kAway);
  // Null does not mean that nothing happened: the patient was made and handed to the ambulance, so
  // the caller has nothing to place or delete.
  EXPECT_EQ(f->CreatePatient(), nullptr);
  kaPatient* rider = ambulance->GetPatient();
  ASSERT_NE(rider, nullptr);
  EXPECT_EQ(rider->GetPatientKind(), 3);
  EXPECT_EQ(rider->GetNumber(), 0);
  ASSERT_NE(rider->GetPendingCourse(), nullptr);
  EXPECT_EQ(rider->GetPendingCourse()->mMachines, (std::vector<int>{3, 1}));
  EXPECT_FLOAT_EQ(rider->GetHealth(), 80.0f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);

  // Loaded already: the draw is used up all the same and nothing changes.
  EXPECT_EQ(f->CreatePatient(), nullptr);
  EXPECT_EQ(ambulance->GetPatient(), rider);
  kaCourseEntry c;
  ASSERT_TRUE(f->PickCourse(c));  // the pools were rebuilt after two draws
  // The two calls above reached the maximum of 2, so this third pick begins a new cycle and counts
  // 1 instead of 3.
  EXPECT_EQ(c.table[0][0].used, 1);

  // Parked and empty: it drives off to fetch the next one. Without a path
  // it is there at once, then its doors open.
  ambulance->Update(0.0f);
  ambulance->Update(0.0f);
  ASSERT_EQ(ambulance->GetState(), kaAmbulance::kParked);
  ambulance->TakePatient();
  EXPECT_EQ(f->CreatePatient(), nullptr);
  ASSERT_NE(ambulance->GetPatient(), nullptr);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kLeaving);

  // A busy stretcher refuses the delivery.
  ambulance->Reset();
  // Makes a patient of kind 0 directly from a course, without a draw, and hands it over to the
  // stretcher, which is then no longer idle.
  GetStretcher()->LoadPatient(
      std::unique_ptr<kaPatient>(f->CreatePatientOfKind(0, f->GetCourses()[0], false)));
  ASSERT_FALSE(GetStretcher()->IsIdle());
  EXPECT_EQ(f->CreatePatient(), nullptr);
  EXPECT_EQ(ambulance->GetPatient(), nullptr);
}

TEST_F(PatientFactoryTest, DemoDataCoversEveryStage) {
  // The files of the pack.
  kaPatientFactory* f = GetPatientFactory();
  // Reads the game's real data files, unlike the tests above, which pass their text in as buffers.
  ASSERT_TRUE(f->Load());
  for (int kind : {3, 5, 6, 7}) EXPECT_NE(f->GetKind(kind), nullptr) << kind;
  EXPECT_NE(f->GetHead(5), nullptr);
  GetGame()->CreateFloors(1);
  auto playable = [&](const char* where) {
    SCOPED_TRACE(where);
    int made = 0;
    for (int i = 0; i < 40; ++i) {
      kaPatient* p = f->CreatePatient();
      // Null is allowed, since an ambulance delivery returns no patient here. At least 21 of the
      // 40 draws must still give one, or the stage would be too empty.
      if (!p) continue;
      ++made;
      // Deleted without entering a floor, so the numbers stay free however many patients are made.
      delete p;
    }
    EXPECT_GT(made, 20);
  };
  // Seven hospitals with nine stages each make 63 cells, and each needs enough courses in the
  // data. The temporary string passed to playable lives until that call returns, so the pointer
  // stays valid inside it.
  for (int h = 0; h < 7; ++h) {
    for (int s = 0; s < 9; ++s) {
      f->ResetForStage(h, s);
      playable(("hospital " + std::to_string(h) + " stage " + std::to_string(s)).c_str());
    }
  }
  GetGame()->SetMode(kaGame::kModeEndless);
  // Mode and difficulty are set before the reset, which then fills the pools for that difficulty;
  // the arguments (0, 0) do not matter in this mode.
  for (int d = 0; d < 3; ++d) {
    GetGame()->SetEndlessDifficulty(d);
    f->ResetForStage(0, 0);
    playable(("endless " + std::to_string(d)).c_str());
  }
}

}  // namespace
