// Objects their owner steps once per frame with the frame time in seconds.
#pragma once

class kaUpdateable {
 public:
  virtual ~kaUpdateable() = default;
  virtual void Update(float dt) = 0;
};
