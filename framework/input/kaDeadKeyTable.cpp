#include "input/kaDeadKeyTable.h"

#include <iterator>
#include <memory>

namespace {

// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaDeadKeyTable* gDeadKeyTable = nullptr;

struct Row {
  int letter;
  int codes[5];  // grave, acute, circumflex, tilde, diaeresis; 0: none
};

constexpr Row kRows[] = {
    {'a', {224, 225, 226, 227, 228}}, {'e', {232, 233, 234, 0, 235}},
    {'i', {236, 237, 238, 0, 239}},   {'o', {242, 243, 244, 245, 246}},
    {'u', {249, 250, 251, 0, 252}},   {'A', {192, 193, 194, 195, 196}},
    {'E', {200, 201, 202, 0, 203}},   {'I', {204, 205, 206, 0, 207}},
    {'O', {210, 211, 212, 213, 214}}, {'U', {217, 218, 219, 0, 220}},
};

}  // namespace

kaDeadKeyTable::kaDeadKeyTable() {
  const int accents[5] = {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis};
  mDeadKeys.insert(std::begin(accents), std::end(accents));
  for (const Row& row : kRows) {
    for (int i = 0; i < 5; ++i) {
      if (row.codes[i] != 0) mComposed[{row.letter, accents[i]}] = row.codes[i];
    }
  }
}

bool kaDeadKeyTable::IsDeadKey(int character) const { return mDeadKeys.count(character) != 0; }

int kaDeadKeyTable::Compose(int accent, int letter) const {
  const auto found = mComposed.find({letter, accent});
  return found == mComposed.end() ? letter : found->second;
}

kaDeadKeyTable* GetDeadKeyTable() {
  if (!gDeadKeyTable) gDeadKeyTable = new kaDeadKeyTable();
  return gDeadKeyTable;
}

void DeleteDeadKeyTable() {
  delete gDeadKeyTable;
  gDeadKeyTable = nullptr;
}
