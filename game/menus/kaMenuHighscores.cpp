/*
 * Builds ranked score tables from the stored profiles and shows one at a time on a sliding panel.
 * Show computes the tables of all modes up front, so switching modes only changes the index and
 * the title. The buttons and the text columns are worked out from the panel's current position,
 * which makes them follow it while it slides. Init has to run before anything that touches the
 * panel or the fonts.
 */
#include "menus/kaMenuHighscores.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {
constexpr const wchar_t* kButtonSheet = L"Media\\Textures\\gui\\montage_mediobutton.dds";
constexpr float kInset = 22.0f;
constexpr size_t kMaxTitle = 512;

struct Mode {
  const wchar_t* titleKey;
  const wchar_t* profileKey;
};
// The position in this list is the mode number, shared by the title, the profile key and mTables.
// Adding a mode means raising kModeCount as well, or the extra entry will not compile.
constexpr Mode kModes[kaMenuHighscores::kModeCount] = {{L"Normal", L"score"},
                                                       {L"EndlessEasy", L"BestEndlessScore0"},
                                                       {L"EndlessMedium", L"BestEndlessScore1"},
                                                       {L"EndlessHard", L"BestEndlessScore2"}};

// The same six in every table, in this order.
const kaMenuHighscores::Entry kBuiltIn[] = {
    {L"Matron Ilsabet", 10000.0f}, {L"Dr. Orrin Vale", 1000.0f}, {L"Nurse Fenna", 500.0f},
    {L"Nurse Bodo", 100.0f},       {L"Porter Zig", 90.0f},       {L"Intern Pim", 70.0f},
};

int MaxCount() {
  static const int value = GetGlobalInt(L"kaMenuHighscores", L"HighscoresMaxCount");
  return value;
}
}  // namespace

kaMenuHighscores::kaMenuHighscores() = default;

kaMenuHighscores::~kaMenuHighscores() = default;

// The range check keeps a mode outside 0 to 3 from indexing past kModes.
const wchar_t* kaMenuHighscores::ModeKey(int mode) {
  return mode >= 0 && mode < kModeCount ? kModes[mode].profileKey : L"";
}

std::wstring kaMenuHighscores::ScoreText(float score) { return kaFont::Format(L"%.0f", score); }

// Built-in entries go in first and the sort is stable, so a player who ties with one ranks below
// it. With one player at 500 and maxCount 3, seven entries are sorted and cut to 10000, 1000 and
// Nurse Fenna's 500; the player drops out. The count is raised to at least 0 before the cast,
// because -1 as a size_t would be huge and keep the whole table.
kaMenuHighscores::Table kaMenuHighscores::BuildTable(kaProfileStore* store, const wchar_t* key,
                                                     int maxCount) {
  Table table(std::begin(kBuiltIn), std::end(kBuiltIn));
  for (const std::wstring& name : store->GetProfileNames()) {
    float score = 0.0f;
    // The score is set back to 0 on failure, so nothing the parser may have written to it
    // survives.
    if (!ParseFloatToken(store->GetProfileValue(name.c_str(), key), 0, score)) score = 0.0f;
    table.push_back({name, score});
  }
  std::stable_sort(table.begin(), table.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  // A negative count keeps nothing, as 0 does.
  table.resize(std::min(table.size(), size_t(std::max(maxCount, 0))));
  return table;
}

bool kaMenuHighscores::Init() {
  kaFontCache* fonts = GetFontCache();
  mButtonFont = fonts->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mTableFont = fonts->GetFont(L"Media\\fonts\\24_blue.fnt", 0xFFFFFFFFu);
  mTitleFont = fonts->GetFont(L"Media\\fonts\\24_pink.fnt", 0xFFFFFFFFu);
  mPanel = std::make_unique<kaMenuPanel>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGbigLarger.dds"),
      GetScreenWidth() / 2.0f, 0.0f);
  // Positions are centres, so half the height above 0 puts the panel's bottom edge exactly on the
  // top of the screen.
  GetPanel()->SetY(-mPanel->GetHeight() / 2.0f);
  kaTextureEntry* sheet = GetTextureManager()->GetTexture(kButtonSheet);
  mControls.AddCtrl(new kaMenuButton(MenuText(L"ButtonOk").c_str(), kOk, 0.0f, 0.0f, sheet,
                                     mButtonFont, 3, 3, 1));
  mControls.AddCtrl(new kaMenuButton(MenuText(L"ButtonNextMode").c_str(), kNextMode, 0.0f, 0.0f,
                                     sheet, mButtonFont, 3, 3, 1));
  // Starting on the last mode lets NextMode wrap to 0, (3 + 1) % 4, and build the first title on
  // the way.
  mMode = kModeCount - 1;
  NextMode();
  Layout();
  return true;
}

void kaMenuHighscores::NextMode() {
  mMode = (mMode + 1) % kModeCount;
  // Two texts of their own joined, not a data text used as a pattern.
  mTitle = MenuText(L"ButtonBestNurses") + L"\n" + MenuText(kModes[mMode].titleKey);
  if (mTitle.size() > kMaxTitle) mTitle.resize(kMaxTitle);
}

// The tables are rebuilt on each Show and so pick up new scores. The mode is not reset: the table
// last viewed comes up again.
void kaMenuHighscores::Show() {
  mPanel->SlideIn(GetScreenWidth() / 2.0f, GetScreenHeight() / 2.0f);
  for (int mode = 0; mode < kModeCount; ++mode) {
    mTables[mode] = BuildTable(GetProfileStore(), kModes[mode].profileKey, MaxCount());
  }
  mState = kSlidingIn;
}

// Places Ok in the bottom right corner and the mode button in the bottom left, each kInset from
// the panel's edges. Positions are absolute rather than accumulated, so calling it repeatedly does
// no harm.
void kaMenuHighscores::Layout() {
  const float px = mPanel->GetX(), py = mPanel->GetY();
  const float pw = mPanel->GetWidth(), ph = mPanel->GetHeight();
  if (auto* ok = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kOk))) {
    ok->SetPosition(px + pw / 2 - ok->GetWidth() / 2 - kInset,
                    py + ph / 2 - ok->GetHeight() / 2 - kInset);
  }
  if (auto* next = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kNextMode))) {
    next->SetPosition(px - pw / 2 + next->GetWidth() / 2 + kInset,
                      py + ph / 2 - next->GetHeight() / 2 - kInset);
  }
}

void kaMenuHighscores::Leave() {
  mPanel->SlideOut(GetScreenHeight() + mPanel->GetHeight() / 2.0f);
  mState = kSlidingOut;
}

void kaMenuHighscores::Update(float dt) {
  const bool arrived = mPanel->Update(dt);
  // Runs after the panel has moved and before the controls are stepped, so clicks are tested
  // against the buttons' current places.
  Layout();
  switch (mState) {
    case kSlidingIn:
      if (arrived) mState = kActive;
      break;
    case kActive: {
      const int id = mControls.Update(dt);
      if (id == kOk) {
        Leave();
      } else if (id == kNextMode) {
        NextMode();
      }
      break;
    }
    case kSlidingOut:
      if (arrived) mState = kDone;
      break;
    default:
      break;
  }
  GetMouse()->UpdatePosition();
}

// Rounded down to a whole pixel. A panel 600 wide centred at 512 gives 512 - 300 + 22 = 234, and
// GetScoreX then gives 234 + 600 - 44 = 790, the same inset from the right edge.
float kaMenuHighscores::GetNameX() const {
  return std::floor(mPanel->GetX() - mPanel->GetWidth() / 2 + kInset);
}

float kaMenuHighscores::GetScoreX() const { return GetNameX() + mPanel->GetWidth() - 2 * kInset; }

float kaMenuHighscores::GetFirstRowY() const {
  return std::floor(mPanel->GetY() - mPanel->GetHeight() / 2 + kInset +
                    mTitleFont->GetLineHeight() * 2.75f + 0.5f);
}

float kaMenuHighscores::GetRowStep() const {
  return std::floor(mTableFont->GetLineHeight() + 0.5f);
}

void kaMenuHighscores::Render() {
  mPanel->Render();
  mTitleFont->Render(mPanel->GetX(), mPanel->GetY() - mPanel->GetHeight() / 2 + kInset,
                     kaFont::kAlignCentre, mTitle);
  const float nameX = GetNameX(), scoreX = std::floor(GetScoreX());
  float y = GetFirstRowY();
  // Before the first Show the tables are empty and no rows are drawn. Rows are not clipped to the
  // panel; only the count limit keeps them on it.
  for (const Entry& entry : mTables[mMode]) {
    mTableFont->Render(nameX, y, kaFont::kAlignLeft, entry.name);
    mTableFont->Render(scoreX, y, kaFont::kAlignRight, ScoreText(entry.score));
    y += GetRowStep();
  }
  mControls.Render();
}
