#include "vehicles/kaHelicopter.h"

#include <memory>

namespace {
std::unique_ptr<kaHelicopter>& HelicopterSlot() {
  static std::unique_ptr<kaHelicopter> helicopter;
  return helicopter;
}
}  // namespace

kaHelicopter* GetHelicopter() {
  auto& helicopter = HelicopterSlot();
  if (!helicopter) helicopter = std::make_unique<kaHelicopter>();
  return helicopter.get();
}

kaHelicopter* FindHelicopter() { return HelicopterSlot().get(); }

void DeleteHelicopter() { HelicopterSlot().reset(); }
