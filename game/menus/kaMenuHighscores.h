// The best nurses: a large panel slides down with a two-line title, a table
// of names and scores, Ok and a button that switches between the four
// tables (the campaign score and the best endless scores of the three
// difficulties). Each table holds six built-in entries and every player,
// best first, cut to HighscoresMaxCount.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hgeGUI.h"
#include "menus/kaMenuPanel.h"

class kaFont;
class kaObject;
class kaProfileStore;

class kaMenuHighscores {
 public:
  enum State { kSlidingIn = 0, kActive = 1, kSlidingOut = 2, kDone = 3 };
  enum ControlId { kOk = 1, kNextMode = 2 };
  static constexpr int kModeCount = 4;

  struct Entry {
    std::wstring name;
    float score;
  };
  using Table = std::vector<Entry>;

  kaMenuHighscores();
  ~kaMenuHighscores();
  kaMenuHighscores(const kaMenuHighscores&) = delete;
  kaMenuHighscores& operator=(const kaMenuHighscores&) = delete;

  // Fonts, the panel above the screen, the two buttons, mode 0.
  bool Init();
  // The panel slides in; the tables are built from the profiles store.
  void Show();
  void Update(float dt);
  void Render();

  // One table: the built-in entries and every player's value of key (0 when
  // missing or no number), best first (ties keep their order), cut to
  // maxCount entries (none when it is 0 or less).
  static Table BuildTable(kaProfileStore* store, const wchar_t* key, int maxCount);
  // The profile key of a mode's scores.
  static const wchar_t* ModeKey(int mode);
  // A score as the table prints it.
  static std::wstring ScoreText(float score);

  int GetState() const { return mState; }
  int GetMode() const { return mMode; }
  const std::wstring& GetTitle() const { return mTitle; }
  const Table& GetTable(int mode) const { return mTables[mode]; }
  hgeGUI& GetControls() { return mControls; }
  kaObject* GetPanel() const { return mPanel->GetObject(); }
  // Where the table's rows start and how far apart they are.
  float GetFirstRowY() const;
  float GetRowStep() const;
  float GetNameX() const;
  float GetScoreX() const;

 private:
  void NextMode();
  void Layout();
  void Leave();

  int mState = kDone;
  hgeGUI mControls;
  std::unique_ptr<kaMenuPanel> mPanel;
  kaFont* mButtonFont = nullptr;
  kaFont* mTableFont = nullptr;
  kaFont* mTitleFont = nullptr;
  std::wstring mTitle;
  Table mTables[kModeCount];
  int mMode = 0;
};
