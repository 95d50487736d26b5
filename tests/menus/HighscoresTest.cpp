// The best nurses: the tables built from the profiles store, the mode button
// and the printed scores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestUtil.h"
#include "menus/kaMenuHighscores.h"
#include "ui/kaMenuButton.h"

namespace {

using Table = kaMenuHighscores::Table;

// Checks the score tables first as plain data and then through the screen. BuildTable merges the
// built-in nurses with the store's players, sorts them by the score under a given key and cuts the
// result to a maximum length. The screen test stores a score before Init, steps the mode button
// through the four tables and back, and reads titles, a table and the printed scores on the way.
class HighscoresTest : public MenuScreenTest {};

std::vector<std::wstring> NamesOf(const Table& table) {
  std::vector<std::wstring> names;
  for (const auto& e : table) names.push_back(e.name);
  return names;
}

TEST_F(HighscoresTest, TablesSortStablyAndCut) {
  kaProfileStore* store = GetProfileStore();
  // The store has no players yet, so the limit of 100 leaves just the six built-in entries,
  // highest first.
  Table builtIn = kaMenuHighscores::BuildTable(store, L"score", 100);
  ASSERT_EQ(builtIn.size(), 6u);
  const float scores[] = {10000, 1000, 500, 100, 90, 70};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(builtIn[i].score, scores[i]);

  AddPlayers({L"Ada", L"Bea", L"Cleo", L"Dan"});
  ASSERT_TRUE(store->SetProfileValue(L"Ada", L"score", L"500"));
  ASSERT_TRUE(store->SetProfileValue(L"Bea", L"score", L"2000.5"));
  // Equal to Ada's 500 as a number though not as text, which sets up a tie between a built-in
  // entry and two players.
  ASSERT_TRUE(store->SetProfileValue(L"Cleo", L"score", L"500.000000"));
  ASSERT_TRUE(store->SetProfileValue(L"Dan", L"score", L"plenty"));  // no number: 0

  const Table all = kaMenuHighscores::BuildTable(store, L"score", 100);
  // The three entries with 500 keep the order they went in: the built-in one, then Ada, then Cleo,
  // as the players were created. Dan's unreadable score counts as 0 and puts him last.
  const std::vector<std::wstring> expected = {
      builtIn[0].name, L"Bea",          builtIn[1].name, builtIn[2].name, L"Ada",
      L"Cleo",         builtIn[3].name, builtIn[4].name, builtIn[5].name, L"Dan"};
  EXPECT_EQ(NamesOf(all), expected);
  EXPECT_EQ(all.back().score, 0.0f);

  // Nobody has an endless score yet: every player is 0, after the built-ins.
  const Table medium = kaMenuHighscores::BuildTable(store, L"BestEndlessScore1", 100);
  ASSERT_EQ(medium.size(), 10u);
  // Indices 0 to 5 are the built-in entries, so the first player created comes at 6.
  EXPECT_EQ(NamesOf(medium)[6], L"Ada");
  EXPECT_EQ(medium[9].score, 0.0f);

  // A maximum of 0 or below gives an empty table, and one beyond the ten entries returns them all.
  struct Cut {
    int max;
    size_t size;
  } cuts[] = {{0, 0}, {3, 3}, {-1, 0}, {100, 10}};
  for (const Cut& c : cuts) {
    const Table t = kaMenuHighscores::BuildTable(store, L"score", c.max);
    EXPECT_EQ(t.size(), c.size) << c.max;
    // The cut must come after the sort: a short table is the head of the full one, not the best of
    // the first few entries read.
    for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].name, all[i].name);
  }
}

TEST_F(HighscoresTest, FourPressesBringTheCampaignTableBack) {
  AddPlayers({L"Ada"});
  ASSERT_TRUE(GetProfileStore()->SetProfileValue(L"Ada", L"BestEndlessScore0", L"1234.6"));
  kaMenuHighscores screen;
  ASSERT_TRUE(screen.Init());
  screen.Show();
  auto step = [&](float dt) { screen.Update(dt); };
  ASSERT_TRUE(RunUntil(step, [&] { return screen.GetState() == kaMenuHighscores::kActive; }));
  EXPECT_FLOAT_EQ(screen.GetPanel()->GetY(), kH / 2.0f);

  const std::wstring heading = GetStringTable()->GetString(L"ButtonBestNurses");
  const wchar_t* keys[] = {L"Normal", L"EndlessEasy", L"EndlessMedium", L"EndlessHard"};
  std::vector<std::wstring> titles;
  // Five rounds but four clicks: round 0 checks the table shown at the start, and round 4 finds
  // mode 0 again since 4 % 4 is 0.
  for (int press = 0; press <= 4; ++press) {
    EXPECT_EQ(screen.GetMode(), press % 4);
    EXPECT_EQ(screen.GetTitle(), heading + L"\n" + GetStringTable()->GetString(keys[press % 4]));
    titles.push_back(screen.GetTitle());
    if (press < 4) Click(screen.GetControls().GetCtrl(kaMenuHighscores::kNextMode), step);
  }
  EXPECT_NE(titles[0], titles[1]);
  EXPECT_EQ(titles[0], titles[4]);

  // The easy endless table holds Ada's score, printed without decimals.
  const Table& easy = screen.GetTable(1);
  auto ada = std::find_if(easy.begin(), easy.end(), [](const auto& e) { return e.name == L"Ada"; });
  ASSERT_NE(ada, easy.end());
  // Rounded, not cut off: 1234.6 prints as 1235.
  EXPECT_EQ(kaMenuHighscores::ScoreText(ada->score), L"1235");
  EXPECT_EQ(kaMenuHighscores::ScoreText(70.0f), L"70");

  Click(screen.GetControls().GetCtrl(kaMenuHighscores::kOk), step);
  EXPECT_EQ(screen.GetState(), kaMenuHighscores::kSlidingOut);
  ASSERT_TRUE(RunUntil(step, [&] { return screen.GetState() == kaMenuHighscores::kDone; }));
  // Y grows downwards, so the panel's centre ends below the screen's bottom edge.
  EXPECT_GT(screen.GetPanel()->GetY(), float(kH));
}

}  // namespace
