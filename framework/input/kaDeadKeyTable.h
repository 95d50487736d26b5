// Composition of accented Latin-1 letters from a spacing accent typed alone
// (a dead key: grave 96, acute 180, circumflex 94, tilde 126, diaeresis 168)
// and the vowel typed after it.
#pragma once

#include <map>
#include <set>
#include <utility>

class kaDeadKeyTable {
 public:
  static constexpr int kGrave = 96;
  static constexpr int kAcute = 180;
  static constexpr int kCircumflex = 94;
  static constexpr int kTilde = 126;
  static constexpr int kDiaeresis = 168;

  kaDeadKeyTable();

  bool IsDeadKey(int character) const;
  // The composed Latin-1 code, or the letter itself when there is none.
  int Compose(int accent, int letter) const;

 private:
  std::set<int> mDeadKeys;
  std::map<std::pair<int, int>, int> mComposed;  // (letter, accent) -> code
};

// Made on the first call; deleted by the shutdown sequence.
kaDeadKeyTable* GetDeadKeyTable();
void DeleteDeadKeyTable();
