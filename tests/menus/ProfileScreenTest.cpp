// The profile screen, driven through its buttons, its name dialog and its
// questions with injected clicks and typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuTestUtil.h"
#include "menus/kaMenuProfile.h"
#include "ui/kaMenuImgItem.h"
#include "ui/kaMessageBox.h"
#include "ui/kaMessageTextBox.h"

namespace {

using Names = std::vector<std::wstring>;

class ProfileScreenTest : public MenuScreenTest {
 protected:
  auto Stepper() {
    return [this](float dt) { mScreen->Update(dt); };
  }
  void TearDown() override {
    mScreen.reset();
    MenuScreenTest::TearDown();
  }
  void Open() {
    mScreen = std::make_unique<kaMenuProfile>();
    ASSERT_TRUE(mScreen->Init());
    mScreen->Show();
    ASSERT_TRUE(
        RunUntil(Stepper(), [&] { return mScreen->GetState() != kaMenuProfile::kPanelIn; }));
  }
  void Press(int id) { Click(mScreen->GetControls()->GetCtrl(id), Stepper()); }
  bool WaitFor(const kaMessageBox* box) {
    return RunUntil(Stepper(), [box] { return box->GetState() == kaMessageBox::kWaiting; });
  }
  // Waits until the screen leaves the state it is in.
  bool Settle(int state) {
    return RunUntil(Stepper(), [&] { return mScreen->GetState() != state; });
  }
  // Types the name in the open dialog and answers Ok (or Cancel).
  void EnterName(const std::wstring& name, bool ok = true) {
    kaMessageTextBox* dialog = mScreen->GetNameDialog();
    ASSERT_TRUE(WaitFor(dialog));
    TypeText(name, Stepper());
    const int state = mScreen->GetState();
    Click(dialog->GetControls()->GetCtrl(ok ? kaMessageBox::kFirst : kaMessageBox::kSecond),
          Stepper());
    ASSERT_TRUE(Settle(state));
  }
  // Answers the open notice or question with its first (Ok, Yes) or second button.
  void Answer(bool first) {
    kaMessageBox* box = mScreen->GetQuestionBox();
    ASSERT_TRUE(WaitFor(box));
    const int state = mScreen->GetState();
    Click(box->GetControls()->GetCtrl(first ? kaMessageBox::kFirst : kaMessageBox::kSecond),
          Stepper());
    ASSERT_TRUE(Settle(state));
  }
  static Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  // The screen's entries: ids 5, 6, ... in list order with the names shown.
  void ExpectEntries(const Names& names) {
    EXPECT_EQ(mScreen->GetNames(), names);
    for (size_t i = 0; i < names.size(); ++i) {
      kaMenuImgItem* item = mScreen->GetItem(int(kaMenuProfile::kFirstItem + i));
      ASSERT_NE(item, nullptr) << i;
      EXPECT_EQ(item->GetText(), names[i]);
    }
    EXPECT_EQ(mScreen->GetItem(int(kaMenuProfile::kFirstItem + names.size())), nullptr);
  }

  std::unique_ptr<kaMenuProfile> mScreen;
};

// Every way a typed name can fare, from a store of Ada (current) and Bea.
TEST_F(ProfileScreenTest, NamesAreCheckedBeforeTheStoreChanges) {
  struct Case {
    const char* what;
    int button;
    std::wstring name;
    int state;   // right after Ok
    int answer;  // 0 none, 1 first button, 2 second
    int after;   // the state after the answer
    Names players;
    std::wstring current;
  } cases[] = {
      {"empty, new",
       kaMenuProfile::kNew,
       L"",
       kaMenuProfile::kInvalidNotice,
       1,
       kaMenuProfile::kNewDialog,
       {L"Ada", L"Bea"},
       L"Ada"},
      {"leading space, rename",
       kaMenuProfile::kEdit,
       L" x",
       kaMenuProfile::kInvalidNotice,
       1,
       kaMenuProfile::kRenameDialog,
       {L"Ada", L"Bea"},
       L"Ada"},
      {"taken, new, yes",
       kaMenuProfile::kNew,
       L"Bea",
       kaMenuProfile::kOverwriteQuestion,
       1,
       kaMenuProfile::kPanelOut,
       {L"Ada", L"Bea"},
       L"Bea"},
      {"taken, new, no",
       kaMenuProfile::kNew,
       L"Bea",
       kaMenuProfile::kOverwriteQuestion,
       2,
       kaMenuProfile::kNewDialog,
       {L"Ada", L"Bea"},
       L"Ada"},
      {"taken, rename, yes",
       kaMenuProfile::kEdit,
       L"Bea",
       kaMenuProfile::kOverwriteQuestion,
       1,
       kaMenuProfile::kActive,
       {L"Bea"},
       L"Bea"},
      {"taken, rename, no",
       kaMenuProfile::kEdit,
       L"Bea",
       kaMenuProfile::kOverwriteQuestion,
       2,
       kaMenuProfile::kRenameDialog,
       {L"Ada", L"Bea"},
       L"Ada"},
      {"its own name",
       kaMenuProfile::kEdit,
       L"Ada",
       kaMenuProfile::kActive,
       0,
       kaMenuProfile::kActive,
       {L"Ada", L"Bea"},
       L"Ada"},
      {"good, rename",
       kaMenuProfile::kEdit,
       L"Dora",
       kaMenuProfile::kActive,
       0,
       kaMenuProfile::kActive,
       {L"Bea", L"Dora"},
       L"Dora"},
      {"good, new",
       kaMenuProfile::kNew,
       L"Cleo",
       kaMenuProfile::kPanelOut,
       0,
       kaMenuProfile::kPanelOut,
       {L"Ada", L"Bea", L"Cleo"},
       L"Cleo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProfiles();
    AddPlayers({L"Ada", L"Bea"});
    kaProfileStore* store = GetProfileStore();
    ASSERT_TRUE(store->SetProfileValue(L"Bea", L"score", L"777"));
    Open();
    ASSERT_EQ(mScreen->GetState(), kaMenuProfile::kActive);
    ASSERT_EQ(mScreen->GetSelectedName(), L"Ada");
    Press(c.button);
    // A rename starts from the selected name.
    if (c.button == kaMenuProfile::kEdit) {
      ASSERT_TRUE(WaitFor(mScreen->GetNameDialog()));
      for (int i = 0; i < 3; ++i) Type(L'\b', Stepper());
    }
    EnterName(c.name);
    EXPECT_EQ(mScreen->GetState(), c.state);
    if (c.answer) {
      if (c.state == kaMenuProfile::kOverwriteQuestion) {
        EXPECT_EQ(mScreen->GetQuestionBox()->GetText(),
                  GetStringTable()->GetString(L"OverwriteName"));
      } else {
        EXPECT_EQ(mScreen->GetQuestionBox()->GetText(),
                  GetStringTable()->GetString(L"InvalidName"));
      }
      Answer(c.answer == 1);
      EXPECT_EQ(mScreen->GetState(), c.after);
    }
    EXPECT_EQ(Sorted(store->GetProfileNames()), c.players);
    EXPECT_EQ(store->GetDefaultProfile(), c.current);
    // Choosing an existing player keeps its progress.
    if (store->HasProfile(L"Bea") && c.current == L"Bea" && c.button == kaMenuProfile::kNew) {
      EXPECT_EQ(std::wstring(store->GetProfileValue(L"Bea", L"score")), L"777");
    }
    if (c.after == kaMenuProfile::kActive) ExpectEntries(mScreen->GetNames());
    mScreen.reset();
  }
}

// With nobody in the store the screen asks for a name at once; Cancel leaves
// with no current player.
TEST_F(ProfileScreenTest, AnEmptyStoreAsksForANameAndCancelLeaves) {
  Open();
  Tick(Stepper());
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kNewDialog);
  EXPECT_EQ(mScreen->GetNameDialog()->GetText(), GetStringTable()->GetString(L"EnterNewName"));
  EnterName(L"", false);
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kPanelOut);
  ASSERT_TRUE(Settle(kaMenuProfile::kPanelOut));
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kDone);
  EXPECT_TRUE(GetProfileStore()->GetProfileNames().empty());
  EXPECT_TRUE(GetProfileStore()->GetDefaultProfile().empty());
}

TEST_F(ProfileScreenTest, AFullStoreTakesNoNewPlayer) {
  const int most = GetGlobalInt(L"kaProfile", L"MaxProfiles");
  ASSERT_GT(most, 0);
  for (int i = 0; i < most; ++i) {
    ASSERT_TRUE(GetProfileStore()->CreateProfile((L"P" + std::to_wstring(i)).c_str()));
  }
  Open();
  Press(kaMenuProfile::kNew);
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kNoSpaceNotice);
  EXPECT_EQ(mScreen->GetQuestionBox()->GetText(), GetStringTable()->GetString(L"NoMoreSpaceMsg"));
  Answer(true);
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kActive);
  EXPECT_EQ(GetProfileStore()->GetProfileNames().size(), size_t(most));
}

// After a deletion the entries are numbered afresh, so Rename acts on the
// player shown selected; deleting the last player asks for a new one.
TEST_F(ProfileScreenTest, DeleteTheMiddleThenRenameTheSelected) {
  AddPlayers({L"Ada", L"Bea", L"Cleo"});
  Open();
  Click(mScreen->GetItem(kaMenuProfile::kFirstItem + 1), Stepper());
  ASSERT_EQ(mScreen->GetSelectedName(), L"Bea");
  Press(kaMenuProfile::kDelete);
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kDeleteQuestion);
  Answer(true);
  ExpectEntries({L"Ada", L"Cleo"});
  EXPECT_EQ(mScreen->GetSelectedId(), int(kaMenuProfile::kFirstItem));
  EXPECT_FALSE(GetProfileStore()->HasProfile(L"Bea"));

  Click(mScreen->GetItem(kaMenuProfile::kFirstItem + 1), Stepper());
  ASSERT_EQ(mScreen->GetSelectedName(), L"Cleo");
  Press(kaMenuProfile::kEdit);
  ASSERT_TRUE(WaitFor(mScreen->GetNameDialog()));
  for (int i = 0; i < 4; ++i) Type(L'\b', Stepper());
  EnterName(L"Dora");
  ExpectEntries({L"Ada", L"Dora"});
  EXPECT_EQ(Sorted(GetProfileStore()->GetProfileNames()), (Names{L"Ada", L"Dora"}));

  // Delete both: the screen then asks for a new player.
  for (int i = 0; i < 2; ++i) {
    Press(kaMenuProfile::kDelete);
    Answer(true);
  }
  EXPECT_TRUE(GetProfileStore()->GetProfileNames().empty());
  Tick(Stepper());
  EXPECT_EQ(mScreen->GetState(), kaMenuProfile::kNewDialog);
}

}  // namespace
