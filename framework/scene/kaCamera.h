// The view transform of the 2-D scene: a position that shifts the drawing and
// a zoom in [0.5, 1.0] about the screen centre. Both can be driven by
// movement effects; the zoom lives in the x of a holder movable so that a
// movement can drive it.
#pragma once

#include <memory>

#include "scene/kaMovable.h"
#include "scene/kaMovement.h"

class kaCamera : public kaMovable {
 public:
  static constexpr float kMinZoom = 0.5f;
  static constexpr float kMaxZoom = 1.0f;

  // Position and start position (x, y), zoom 1, no movements.
  explicit kaCamera(float x = 0.0f, float y = 0.0f);
  ~kaCamera() override;
  kaCamera(const kaCamera&) = delete;
  kaCamera& operator=(const kaCamera&) = delete;

  // Replaces the position movement (null: none) and attaches it to the camera.
  void SetMovement(std::unique_ptr<kaMovement> movement);
  kaMovement* GetMovement() const { return mMovement.get(); }
  // A position movement exists and has not arrived.
  bool IsMoving() const;

  // Sets the zoom at once, clamped into [0.5, 1.0].
  void SetZoom(float zoom);
  float GetZoom() const { return mZoomHolder.GetX(); }
  // Replaces the zoom movement (null: none). Its destination x is the target
  // zoom, clamped into [0.5, 1.0] before it is attached so that it plans its
  // run for the zoom it will reach; its destination y should be 0.
  void SetZoomMovement(std::unique_ptr<kaMovement> movement);
  kaMovement* GetZoomMovement() const { return mZoomMovement.get(); }

  // Steps the position movement, then the zoom movement.
  void Update(float dt);
  // Clamps the zoom and sets the engine transform: centre (floor(W/2),
  // floor(H/2)), shift zoom * position, scale zoom.
  void Apply();
  // Mouse point to scene point: sx / zoom - (W / zoom - W) / 2 + (x - start x),
  // likewise for y. This is the inverse of Apply only for a camera at (0, 0);
  // a scene shown at offset f with the camera moved to -f (and built at
  // (0, 0)) gets its own local point by adding f to the result.
  void ScreenToWorld(float out[2], float sx, float sy) const;

  float GetStartX() const { return mStart[0]; }
  float GetStartY() const { return mStart[1]; }

 private:
  static float ClampZoom(float zoom);

  std::unique_ptr<kaMovement> mMovement;
  float mStart[2];
  kaMovable mZoomHolder;
  std::unique_ptr<kaMovement> mZoomMovement;
};

// The camera at (0, 0) with zoom 1 for drawing in plain screen coordinates;
// built on first use (also before main) and destroyed at exit.
kaCamera* GetGlobalCamera();
