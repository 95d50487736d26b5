// The items the nurse carries between points: prescriptions for a patient's
// next machine, bed prescriptions, the repair toolbox, coffee and dirty bed
// sheets. An item knows what it is for (mId: the machine type of a
// prescription, the laundry's type for sheets, 0 for coffee and the toolbox)
// and what it is (one kind bit).
#pragma once

class kaCarriable {
 public:
  enum Kind {
    kDirtySheets = 1,
    kPrescription = 2,
    kToolbox = 4,
    kCoffee = 8,
    kBedPrescription = 16,
  };
  // Prescriptions that belong to a patient.
  static constexpr int kPatientItems = kPrescription | kBedPrescription;  // 0x12
  // What the nurse puts back on the pharmacy shelf.
  static constexpr int kReturnable = kPrescription | kToolbox | kBedPrescription;  // 0x16
  // The id of dirty sheets: the laundry's type.
  static constexpr int kLaundryId = 10;

  kaCarriable(int id, int kind) : mId(id), mKind(kind) {}
  kaCarriable(const kaCarriable&) = delete;
  kaCarriable& operator=(const kaCarriable&) = delete;
  virtual ~kaCarriable() = default;

  virtual bool Matches(int id) const { return id == mId; }

  int GetId() const { return mId; }
  int GetKind() const { return mKind; }
  // The kind bit is one of mask's.
  bool IsKindIn(int mask) const { return (mKind & mask) != 0; }

 protected:
  int mId;
  int mKind;
};

// A prescription for a patient's next machine.
class kaCarriableTreatment : public kaCarriable {
 public:
  kaCarriableTreatment(int machineType, int patientNumber, int kind = kPrescription)
      : kaCarriable(machineType, kind), mPatient(patientNumber) {}

  virtual int GetPatient() const { return mPatient; }

 protected:
  int mPatient;
};

// A prescription for a patient in bed mode; the bed kind (1 to 4) chooses the
// sheet it is drawn with.
class kaCarriableBedTreatment : public kaCarriableTreatment {
 public:
  kaCarriableBedTreatment(int bedType, int patientNumber, int bedKind)
      : kaCarriableTreatment(bedType, patientNumber, kBedPrescription), mBedKind(bedKind) {}

  int GetBedKind() const { return mBedKind; }

 protected:
  int mBedKind;
};

// The patient a prescription belongs to; -1 for any other item (or none).
int GetCarriablePatient(const kaCarriable* item);
