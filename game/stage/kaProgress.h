// A player's saved progress, kept in the current profile: the campaign's
// hospital (hospitalNumber, 0-based), stage (stageNumber, from 1) and day
// (dayNumber, from 1) as "%d", the money carried between days (totalFunds)
// and the accumulated campaign score (score) as "%f", and the best endless
// score of each difficulty (BestEndlessScore0..2, "%f"). The stage
// controller reads them when a game starts and writes them after each day;
// every write that changes the campaign ends in one save of the profiles
// file, which replaces the file whole, so a kill leaves the old progress or
// the new.
#pragma once

#include <string>

class kaGame;

// The campaign's place and money as the profile holds them, read within their
// limits.
struct kaProgressRecord {
  int hospitalNumber = 0;
  int stageNumber = 1;
  int dayNumber = 1;
  // Only when hasFunds: totalFunds was there and a finite number.
  float totalFunds = 0.0f;
  bool hasFunds = false;

  bool operator==(const kaProgressRecord&) const = default;
};

class kaProgress {
 public:
  // Days counted at one hospital never run past this (the caption adds one
  // after every day).
  static constexpr int kMaxDayNumber = 999999;

  // The campaign's hospital: hospitalNumber ("%d"; 0 when missing or not a
  // number) clamped to 0..hospitalCount - 1.
  static int ReadHospitalNumber(int hospitalCount);
  // The hospitals a game can reach: HospitalInfo/Number of that hospitals
  // file (0 when it cannot be read).
  static int CountHospitals(const std::wstring& hospitalsFile);

  // The four keys of the current profile: hospitalNumber clamped to
  // 0..hospitalCount - 1 (0 when not a number), stageNumber and dayNumber as
  // counts from 1 (1 when missing, not a number or below 2) at most
  // stageCount and kMaxDayNumber, totalFunds when it is a finite number.
  static kaProgressRecord ReadRecord(int hospitalCount, int stageCount);
  // The four keys ("%d", "%f" for the funds) in the order they are always
  // written; the file is not saved.
  static void WriteRecord(const kaProgressRecord& record);

  // A loaded session's progress. Campaign: the day number and the stage
  // (dayNumber, stageNumber read as integers, 1 when missing or below 2; the
  // stage at most StageCount of section kaGame), the stage becoming the
  // head-up display's lit stars; totalFunds, or the hospital's start money
  // when it is missing or not a finite number; the saved layout and sliders.
  // Endless: day 1, funds 0, all StageCount stars lit as lives, the endless
  // layout. Both: the saved nurse colour (opaque) when there is one; last, the
  // stage is loaded.
  static void LoadProgress(kaGame* game, int* dayNumber, float* totalFunds);
  // Campaign only (false and nothing written in endless mode): dayNumber,
  // totalFunds, hospitalNumber, stageNumber (the lit stars), the layout and
  // the sliders, then one save of the file. False, and a log line, when the
  // file could not be written.
  static bool SaveProgress(kaGame* game, int dayNumber, float totalFunds);
  // Done after a won campaign day: the day that comes next, whole, in one
  // save. A further stage: stage + 1, day + 1, fundsAfterWin, score +=
  // dayScore. The last stage of a hospital before the last: the next
  // hospital at stage 1, day 1, its start money, no bought machines and the
  // sliders at their defaults (score unchanged). The last stage of the last
  // hospital: the same day with fundsAfterWin. The session itself is not
  // changed. False as SaveProgress.
  static bool SaveWonDay(kaGame* game, int dayNumber, float fundsAfterWin, float dayScore);

  // The money a won day leaves: the day's score on top of what the day began
  // with, the workshop's money target when the workshop was visited that
  // day, else the funds carried in.
  static float FundsAfterWin(bool workshopVisited, float workshopMoneyTarget, float totalFunds,
                             float dayScore);

  // StartMoney ("%f") of Hospital<index + 1> under HospitalObjectives of that
  // levels file; 0 and a log line when it is missing or not a finite number.
  static float ReadStartMoney(int hospitalIndex, const std::wstring& levelsFile);
  // The same for the session's current hospital and levels file.
  static float ReadStartMoney(const kaGame* game);

  // BestEndlessScore<difficulty> of the current profile; 0 when missing.
  static float GetBestEndlessScore(int difficulty);
  // Writes score ("%f") as the difficulty's best when it is higher than the
  // stored one; true when it did. Only the profile changes: the file is
  // written at the store's next save.
  static bool RecordEndlessScore(int difficulty, float score);
};
