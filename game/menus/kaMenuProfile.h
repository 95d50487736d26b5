// The player selection screen: a panel slides down over the main menu with
// the players' names and four buttons (Edit, New, Delete, Ok). Names are
// entered in a name dialog and checked; notices and questions use a second
// box. Ok makes the picked player the current one and the panel leaves.
//
// Control ids: 1 Edit, 2 New, 3 Delete, 4 Ok, then one list entry per name
// with id 5 + its place in the list, renumbered by every rebuild.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/kaMenuPanel.h"

class hgeGUI;
class kaFont;
class kaMenuImgItem;
class kaMessageBox;
class kaMessageTextBox;
class kaObject;

class kaMenuProfile {
 public:
  enum State {
    kPanelIn = 0,
    kActive = 1,
    kRenameDialog = 2,
    kNewDialog = 3,
    kInvalidNotice = 4,
    kOverwriteQuestion = 5,
    kDeleteQuestion = 6,
    kNoSpaceNotice = 7,
    kPanelOut = 8,
    kDone = 9,
  };
  enum ControlId { kEdit = 1, kNew = 2, kDelete = 3, kOk = 4, kFirstItem = 5 };

  kaMenuProfile();
  ~kaMenuProfile();
  kaMenuProfile(const kaMenuProfile&) = delete;
  kaMenuProfile& operator=(const kaMenuProfile&) = delete;

  // The panel, the name dialog, the question box and the fonts.
  bool Init();
  // The panel slides in over the players of the profiles store.
  void Show();
  void Update(float dt);
  // The panel and the controls, then the dialog or the box that is open.
  void Render();

  // How a typed name fares: refused, taken by a player, or good.
  enum class NameCheck { kInvalid, kTaken, kAccepted };
  static NameCheck CheckName(const std::wstring& name);

  int GetState() const { return mState; }
  const std::vector<std::wstring>& GetNames() const { return mNames; }
  // 0 when none; name entries have ids from 5.
  int GetSelectedId() const { return mSelectedId; }
  // The selected player's name; empty when none.
  std::wstring GetSelectedName() const;
  hgeGUI* GetControls() const { return mControls.get(); }
  kaMenuImgItem* GetItem(int id) const;
  kaMessageTextBox* GetNameDialog() const { return mNameDialog.get(); }
  kaMessageBox* GetQuestionBox() const { return mQuestionBox.get(); }
  kaObject* GetPanel() const { return mPanel->GetObject(); }

 private:
  void RebuildList();
  void Select(int id);
  void Layout();
  void StartEdit();
  void StartNew();
  // The selected player becomes the current one and the panel leaves.
  void AcceptSelection();
  void Leave();
  // Shows the notice or question of a refused name; the dialog state to
  // come back to is the current one.
  void Refuse(NameCheck check);
  void ShowNotice(const wchar_t* key);
  void ShowQuestion(const wchar_t* key);
  void OnRenameClosed();
  void OnNewClosed();
  void OnBoxClosed();
  int IndexOf(const std::wstring& name) const;

  int mState = kDone;
  std::unique_ptr<kaMenuPanel> mPanel;
  float mPanelHomeY = 0.0f;
  std::unique_ptr<hgeGUI> mControls;
  kaFont* mNameFont = nullptr;
  kaFont* mButtonFont = nullptr;
  std::unique_ptr<kaMessageTextBox> mNameDialog;
  std::unique_ptr<kaMessageBox> mQuestionBox;
  std::vector<std::wstring> mNames;
  int mItemCount = 0;  // entries in the controls, ids 5 .. 5 + count - 1
  int mSelectedId = 0;
  int mReturnState = kActive;
  std::wstring mEnteredName;  // the name the open notice or question is about
};
