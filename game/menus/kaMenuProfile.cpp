/*
 * Runs the player selection as a state machine: Update steps the panel, places the controls around
 * it and then lets the current state act. Dialogs and boxes are polled until they close, and their
 * result picks the next state. The name list, the list controls and the selected id are kept in
 * step by one rule, id = kFirstItem + index, so code that changes one must change the others. The
 * profile store is changed beside the local list, not reread after each change. Init must run
 * before Show, and Show before the first Update.
 */
#include "menus/kaMenuProfile.h"

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "hgeGUI.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuImgItem.h"
#include "ui/kaMessageBox.h"
#include "ui/kaMessageTextBox.h"
#include "ui/kaTextInputBox.h"

namespace {
constexpr const wchar_t* kPanel = L"Media\\Textures\\gui\\menuBGbig.dds";
constexpr const wchar_t* kButtonSheet = L"Media\\Textures\\gui\\DAMINIBUTTONS.dds";
constexpr const wchar_t* kItemImage = L"Media\\Textures\\gui\\montage_insertbutton.dds";
constexpr const wchar_t* kItemOverlay = L"Media\\Textures\\gui\\text-selected.dds";

int MaxProfiles() {
  // Read from the globals on the first call only; a later change of the value there has no effect.
  static const int value = GetGlobalInt(L"kaProfile", L"MaxProfiles");
  return value;
}

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }
}  // namespace

kaMenuProfile::kaMenuProfile() = default;

kaMenuProfile::~kaMenuProfile() = default;

bool kaMenuProfile::Init() {
  mPanel = std::make_unique<kaMenuPanel>(Texture(kPanel), GetScreenWidth() / 2.0f,
                                         GetScreenHeight() / 2.0f);
  // The resting height is kept because Show moves the panel away and needs it as the target of the
  // slide.
  mPanelHomeY = mPanel->GetY();
  mNameDialog = std::make_unique<kaMessageTextBox>(Texture(kButtonSheet));
  mQuestionBox = std::make_unique<kaMessageBox>(Texture(kButtonSheet));
  mNameFont = GetFontCache()->GetFont(L"Media\\fonts\\TektonPro.fnt", kNameColour);
  mButtonFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  return true;
}

kaMenuProfile::NameCheck kaMenuProfile::CheckName(const std::wstring& name) {
  // Only the first character is tested for a space: " Ann" is refused here, while "Ann " goes on
  // to the store's check.
  if (name.empty() || name[0] == L' ') return NameCheck::kInvalid;
  if (GetProfileStore()->HasProfile(name.c_str())) return NameCheck::kTaken;
  return NameCheck::kAccepted;
}

void kaMenuProfile::Show() {
  mState = kPanelIn;
  // The y is that of the centre, so a panel 600 high starts at -600 with its lower edge at -300,
  // wholly above the screen.
  GetPanel()->SetY(-mPanel->GetHeight());
  mPanel->SlideIn(mPanel->GetX(), mPanelHomeY);
  mNames = GetProfileStore()->GetProfileNames();

  mControls = std::make_unique<hgeGUI>();
  // The new GUI holds no entries yet, so the count has to be zero before RebuildList, which
  // deletes by that count.
  mItemCount = 0;
  kaTextureEntry* sheet = Texture(kButtonSheet);
  const struct {
    int id;
    const wchar_t* key;
  } buttons[] = {
      {kEdit, L"ButtonEdit"}, {kNew, L"ButtonNew"}, {kDelete, L"ButtonDelete"}, {kOk, L"ButtonOk"}};
  for (const auto& b : buttons) {
    mControls->AddCtrl(
        new kaMenuButton(MenuText(b.key).c_str(), b.id, 0.0f, 0.0f, sheet, mButtonFont, 3, 3, 1));
  }
  mSelectedId = 0;
  RebuildList();
}

kaMenuImgItem* kaMenuProfile::GetItem(int id) const {
  // Ids below kFirstItem are the four buttons or "none", so they give null, as does a call before
  // the first Show.
  if (!mControls || id < kFirstItem) return nullptr;
  return dynamic_cast<kaMenuImgItem*>(mControls->GetCtrl(id));
}

std::wstring kaMenuProfile::GetSelectedName() const {
  // Id 7 gives index 2, the third name; the range test below also covers an id left over from a
  // longer list.
  const int index = mSelectedId - kFirstItem;
  if (mSelectedId == 0 || index < 0 || index >= int(mNames.size())) return L"";
  return mNames[size_t(index)];
}

int kaMenuProfile::IndexOf(const std::wstring& name) const {
  for (size_t i = 0; i < mNames.size(); ++i) {
    if (mNames[i] == name) return int(i);
  }
  // Callers add kFirstItem to the result, so a missing name becomes id 4; GetItem refuses that id,
  // and Select then ends with nothing selected.
  return -1;
}

void kaMenuProfile::RebuildList() {
  // Counts by mItemCount and not by mNames, because callers have already removed a name by the
  // time they call this.
  for (int i = 0; i < mItemCount; ++i) mControls->DelCtrl(kFirstItem + i);
  mItemCount = 0;
  mSelectedId = 0;
  // Ids follow the list places, so an id always names the entry shown there.
  kaTextureEntry* image = Texture(kItemImage);
  kaTextureEntry* overlay = Texture(kItemOverlay);
  for (const std::wstring& name : mNames) {
    mControls->AddCtrl(new kaMenuImgItem(name.c_str(), kFirstItem + mItemCount, 0.0f, 0.0f, image,
                                         overlay, mNameFont));
    ++mItemCount;
  }
  Layout();
  if (mNames.empty()) return;
  // The store's current player is preselected; if that name is not in the list the first entry is
  // taken. Callers that want another entry select it after the rebuild.
  const int current = IndexOf(GetProfileStore()->GetDefaultProfile());
  Select(kFirstItem + (current >= 0 ? current : 0));
}

void kaMenuProfile::Select(int id) {
  // The old entry is unmarked before the new one is marked, so picking the same entry twice leaves
  // it marked.
  if (kaMenuImgItem* old = GetItem(mSelectedId)) old->SetSelected(false);
  kaMenuImgItem* item = GetItem(id);
  mSelectedId = item ? id : 0;
  if (item) item->SetSelected(true);
}

// Computes each place afresh from the panel's centre, which is what makes the controls travel with
// the slide. For a panel of 800 by 600 centred at (512, 384), Edit lands at (312, 584), Ok at
// (712, 634) and the first name at y 134.
void kaMenuProfile::Layout() {
  if (!mControls) return;
  const float px = mPanel->GetX();
  const float py = mPanel->GetY();
  const float pw = mPanel->GetWidth();
  const float ph = mPanel->GetHeight();
  const struct {
    int id;
    float x, y;
  } places[] = {{kEdit, px - pw / 4, py + ph / 2 - 100},
                {kNew, px + pw / 4, py + ph / 2 - 100},
                {kDelete, px - pw / 4, py + ph / 2 - 50},
                {kOk, px + pw / 4, py + ph / 2 - 50}};
  for (const auto& p : places) {
    if (auto* button = dynamic_cast<kaMenuButton*>(mControls->GetCtrl(p.id))) {
      button->SetPosition(p.x, p.y);
    }
  }
  for (int k = 0; k < mItemCount; ++k) {
    kaMenuImgItem* item = GetItem(kFirstItem + k);
    if (!item) continue;
    const float itemHeight = item->GetImage()->GetDisplayHeight();
    // Entries are stacked by their own displayed height: with a height of 40 the third one lies 80
    // below the first.
    item->SetPosition(px, py - ph / 2 + 50 + float(k) * itemHeight);
  }
}

void kaMenuProfile::StartEdit() {
  mState = kRenameDialog;
  mNameDialog->Show(MenuText(L"EnterName"), MenuText(L"ButtonOk").c_str(),
                    MenuText(L"ButtonCancel").c_str());
  // The field starts with the present name, also when the dialog is reopened after a refusal, so
  // the refused text is not kept.
  if (kaTextInputBox* input = mNameDialog->GetInput()) input->SetText(GetSelectedName());
}

void kaMenuProfile::StartNew() {
  // The limit is tested before a name is asked for: with a limit of 4 and 4 names listed, only the
  // notice appears.
  if (int(mNames.size()) >= MaxProfiles()) {
    mReturnState = kActive;
    mState = kNoSpaceNotice;
    mQuestionBox->Show(MenuText(L"NoMoreSpaceMsg"), MenuText(L"ButtonOk").c_str(), nullptr);
    return;
  }
  mState = kNewDialog;
  mNameDialog->Show(MenuText(L"EnterNewName"), MenuText(L"ButtonOk").c_str(),
                    MenuText(L"ButtonCancel").c_str());
}

void kaMenuProfile::AcceptSelection() {
  const std::wstring name = GetSelectedName();
  // With nothing selected the store keeps its current player, and the panel leaves all the same.
  if (!name.empty()) GetProfileStore()->SetDefaultProfile(name.c_str());
  Leave();
}

void kaMenuProfile::Leave() {
  mState = kPanelOut;
  // The target is the centre's y: on a screen 768 high, a panel of 600 stops at 1368 with its
  // upper edge at 1068, out of sight.
  mPanel->SlideOut(GetScreenHeight() + mPanel->GetHeight());
}

void kaMenuProfile::ShowNotice(const wchar_t* key) {
  mQuestionBox->Show(MenuText(key), MenuText(L"ButtonOk").c_str(), nullptr);
}

void kaMenuProfile::ShowQuestion(const wchar_t* key) {
  mQuestionBox->Show(MenuText(key), MenuText(L"ButtonYes").c_str(), MenuText(L"ButtonNo").c_str());
}

void kaMenuProfile::Refuse(NameCheck check) {
  // Must be saved before mState is overwritten below; OnBoxClosed uses it to tell a rename from a
  // new player.
  mReturnState = mState;
  if (check == NameCheck::kInvalid) {
    mState = kInvalidNotice;
    ShowNotice(L"InvalidName");
  } else {
    mState = kOverwriteQuestion;
    ShowQuestion(L"OverwriteName");
  }
}

void kaMenuProfile::OnRenameClosed() {
  if (mNameDialog->GetResult() != kaMessageBox::kFirst) {
    mState = kActive;
    return;
  }
  const kaTextInputBox* input = mNameDialog->GetInput();
  mEnteredName = input ? input->GetText() : L"";
  const std::wstring selected = GetSelectedName();
  // An unchanged name has to be caught before CheckName, which would find the player's own entry
  // in the store and report it as taken.
  if (mEnteredName == selected) {
    mState = kActive;
    return;
  }
  const NameCheck check = CheckName(mEnteredName);
  if (check != NameCheck::kAccepted) {
    Refuse(check);
    return;
  }
  GetProfileStore()->RenameProfile(selected.c_str(), mEnteredName.c_str());
  // The name is replaced in its place, so ids, order and selection stay valid without a rebuild.
  // The index is good because the rename dialog is opened only with an entry selected.
  mNames[size_t(mSelectedId - kFirstItem)] = mEnteredName;
  if (kaMenuImgItem* item = GetItem(mSelectedId)) item->SetText(mEnteredName);
  mState = kActive;
}

void kaMenuProfile::OnNewClosed() {
  if (mNameDialog->GetResult() != kaMessageBox::kFirst) {
    // With no players, going back to kActive would open this dialog again on the next Update, so
    // cancelling closes the whole screen instead.
    if (mNames.empty()) {
      Leave();
    } else {
      mState = kActive;
    }
    return;
  }
  const kaTextInputBox* input = mNameDialog->GetInput();
  mEnteredName = input ? input->GetText() : L"";
  const NameCheck check = CheckName(mEnteredName);
  if (check != NameCheck::kAccepted) {
    Refuse(check);
    return;
  }
  GetProfileStore()->CreateProfile(mEnteredName.c_str());
  mNames.push_back(mEnteredName);
  // mItemCount still holds the old count here, so with three entries listed the new one gets id 8,
  // matching its index 3 in mNames. The count is raised only after the control is added.
  kaMenuImgItem* item = new kaMenuImgItem(mEnteredName.c_str(), kFirstItem + mItemCount, 0.0f, 0.0f,
                                          Texture(kItemImage), Texture(kItemOverlay), mNameFont);
  mControls->AddCtrl(item);
  ++mItemCount;
  Select(item->id);
  Layout();
  // A newly made player becomes the current one at once and the screen closes, without waiting for
  // Ok.
  AcceptSelection();
}

void kaMenuProfile::OnBoxClosed() {
  // For a notice, which has a single button, this answer is not used; the question cases act on
  // it.
  const bool yes = mQuestionBox->GetResult() == kaMessageBox::kFirst;
  switch (mState) {
    case kInvalidNotice:
      if (mReturnState == kRenameDialog) {
        StartEdit();
      } else {
        StartNew();
      }
      break;
    case kOverwriteQuestion:
      if (mReturnState == kRenameDialog) {
        if (!yes) {
          StartEdit();
          break;
        }
        // The store lets the renamed player take the name: the other player
        // of that name is replaced, and the name is listed once.
        GetProfileStore()->RenameProfile(GetSelectedName().c_str(), mEnteredName.c_str());
        // The entry under the old name goes and the one already bearing the new name stays.
        // Renaming A to C in A, B, C leaves B, C with C at id 6. The store call comes first
        // because GetSelectedName reads the entry erased here.
        mNames.erase(mNames.begin() + (mSelectedId - kFirstItem));
        RebuildList();
        // Overrides the choice RebuildList made, so the renamed player stays selected even when
        // another is the current one.
        Select(kFirstItem + IndexOf(mEnteredName));
        mState = kActive;
      } else if (yes) {
        // The existing player of that name, as it was.
        Select(kFirstItem + IndexOf(mEnteredName));
        AcceptSelection();
      } else {
        StartNew();
      }
      break;
    case kDeleteQuestion:
      if (yes) {
        // A copy is taken because the erase and the rebuild below change what is selected.
        const std::wstring name = GetSelectedName();
        GetProfileStore()->DeleteProfile(name.c_str());
        const int index = IndexOf(name);
        if (index >= 0) mNames.erase(mNames.begin() + index);
        RebuildList();
        // RebuildList may have picked the current player; this puts the selection on the first
        // entry. When the last player was deleted nothing is selected, and the next Update asks
        // for a new name.
        Select(mNames.empty() ? 0 : kFirstItem);
      }
      mState = kActive;
      break;
    case kNoSpaceNotice:
    default:
      mState = kActive;
      break;
  }
}

void kaMenuProfile::Update(float dt) {
  const bool arrived = mPanel->Update(dt);
  // Runs in each state after the panel's step, so the controls never lag a frame behind it.
  Layout();
  switch (mState) {
    case kPanelIn:
      if (arrived) mState = kActive;
      break;
    case kActive: {
      // The screen can't be used without a player, so an empty list leads straight to the new-name
      // dialog.
      if (mNames.empty()) {
        StartNew();
        break;
      }
      // The controls are updated in this state alone; during slides and under an open dialog they
      // are drawn but do not react.
      const int id = mControls->Update(dt);
      if (id == kEdit && mSelectedId != 0) {
        StartEdit();
      } else if (id == kNew) {
        StartNew();
      } else if (id == kDelete && mSelectedId != 0) {
        mState = kDeleteQuestion;
        ShowQuestion(L"DeleteProfileQuestion");
      } else if (id == kOk) {
        AcceptSelection();
      } else if (id >= kFirstItem) {
        Select(id);
      }
      break;
    }
    case kRenameDialog:
      mNameDialog->Update(dt);
      if (mNameDialog->IsClosed()) OnRenameClosed();
      break;
    case kNewDialog:
      mNameDialog->Update(dt);
      if (mNameDialog->IsClosed()) OnNewClosed();
      break;
    case kInvalidNotice:
    case kOverwriteQuestion:
    case kDeleteQuestion:
    case kNoSpaceNotice:
      mQuestionBox->Update(dt);
      if (mQuestionBox->IsClosed()) OnBoxClosed();
      break;
    case kPanelOut:
      if (arrived) mState = kDone;
      break;
    default:
      break;
  }
  GetMouse()->UpdatePosition();
}

void kaMenuProfile::Render() {
  mPanel->Render();
  if (mControls) mControls->Render();
  if (mState == kRenameDialog || mState == kNewDialog) {
    mNameDialog->Render();
  } else if (mState >= kInvalidNotice && mState <= kNoSpaceNotice) {
    // The range test relies on the four box states being consecutive in the enum, 4 to 7; a state
    // inserted among them would draw this box too.
    mQuestionBox->Render();
  }
}
