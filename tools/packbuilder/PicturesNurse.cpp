#include "PicturesNurse.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "CairoDrawing.h"

namespace {

constexpr uint32_t kInk = 0x1d2b3a;
constexpr uint32_t kSkin = 0xf2c7a5;
constexpr uint32_t kCheek = 0xf09a8c;
constexpr uint32_t kHair = 0x8a4527;
constexpr uint32_t kWhite = 0xfbfcfd;
constexpr uint32_t kWhiteShade = 0xdfe5ea;
constexpr uint32_t kCross = 0xe53935;
// The dress, in grey: the game multiplies it by the outfit colour.
constexpr uint32_t kDress = 0xe4e4e4;
constexpr uint32_t kDressShade = 0xbdbdbd;
constexpr uint32_t kDressInk = 0x3a3a3a;

constexpr double kFeetY = kNurseCellH * 0.8;
constexpr double kHipY = -42.0;
// The upper body is drawn from these coordinates moved down by this much,
// which keeps her cap inside the cell; poses give her hands where they end up.
constexpr double kTorsoShift = 5.0;

enum class Mode { kBody, kTint };
enum class Role { kDress, kOther };

// The drawing target: the whole figure, or only the dress for the tint sheet.
// In the tint sheet everything that is not the dress is cut out of what lies
// beneath it, so that only the visible dress is left.
struct Pen {
  cairo_t* cr;
  Mode mode;
};

void Fill(const Pen& p, Role role, uint32_t fill, double outline = 1.6) {
  cairo_t* cr = p.cr;
  if (p.mode == Mode::kBody) {
    SetRgb(cr, fill);
    cairo_fill_preserve(cr);
    if (outline > 0) {
      cairo_set_line_width(cr, outline);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetRgb(cr, kInk);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    return;
  }
  if (role == Role::kDress) {
    SetRgb(cr, fill);
    cairo_fill_preserve(cr);
    if (outline > 0) {
      cairo_set_line_width(cr, outline);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetRgb(cr, kDressInk);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, outline > 0 ? outline : 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A stroke from (x0, y0) to (x1, y1) with an ink edge.
void Stroke(const Pen& p, Role role, double x0, double y0, double x1, double y1, double width,
            uint32_t colour) {
  cairo_t* cr = p.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const bool cut = p.mode == Mode::kTint && role == Role::kOther;
  cairo_save(cr);
  if (cut) cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width + 2.4);
  SetRgb(cr, p.mode == Mode::kBody ? kInk : kDressInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetRgb(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Circle(const Pen& p, Role role, double x, double y, double r, uint32_t fill,
            double outline = 1.4) {
  cairo_new_sub_path(p.cr);
  cairo_arc(p.cr, x, y, r, 0, 2 * M_PI);
  Fill(p, role, fill, outline);
}

enum class View { kFront, kBack };

// An arm: shoulder, elbow and hand, relative to her feet (upright body).
struct Arm {
  double ex, ey, hx, hy;
};

struct Pose {
  View view = View::kFront;
  double legSwing = 0.0;  // -1 .. 1: the near (right) foot forward
  double bob = 0.0;       // the body lifted by this much
  double lean = 0.0;      // radians the upper body bends forward (to the right) at the hips
  double kneel = 0.0;     // 0 .. 1: knees bent, the hips lowered
  Arm nearArm{16, -56, 18, -45};
  Arm farArm{-16, -56, -18, -45};
  bool farArmInFront = false;  // both forearms in front of her (carrying, facing us)
  bool blink = false;
  bool wrench = false;  // a wrench in the near hand
};

void DrawArm(const Pen& p, double sx, double sy, const Arm& a, bool wrench) {
  Stroke(p, Role::kDress, sx, sy, a.ex, a.ey, 7.5, kDress);  // short sleeve
  Stroke(p, Role::kOther, a.ex, a.ey, a.hx, a.hy, 4.5, kSkin);
  if (wrench) {
    // Held upright in the fist, the jaw away from her.
    const double dx = a.hx - a.ex, dy = a.hy - a.ey;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double tx = a.hx + ux * 12, ty = a.hy + uy * 12;
    Stroke(p, Role::kOther, a.hx - ux * 3, a.hy - uy * 3, tx, ty, 3.2, 0x90a4ae);
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, tx + ux * 2.5, ty + uy * 2.5, 4.2, 0, 2 * M_PI);
    Fill(p, Role::kOther, 0xb0bec5, 1.2);
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, tx + ux * 4.5, ty + uy * 4.5, 1.8, 0, 2 * M_PI);
    Fill(p, Role::kOther, 0x546e7a, 0);
  }
  Circle(p, Role::kOther, a.hx, a.hy, 3.3, kSkin, 1.2);
}

void DrawHead(const Pen& p, const Pose& pose) {
  cairo_t* cr = p.cr;
  const double cx = 1.0, cy = -84.0, r = 12.5;
  if (pose.view == View::kFront) {
    // Bun behind the head, then the face.
    Circle(p, Role::kOther, cx - 11, cy - 3, 6.0, kHair);
    Circle(p, Role::kOther, cx, cy, r, kSkin, 1.8);
    // Hair over the top, swept to the side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 1.0 * M_PI, 2.0 * M_PI);
    cairo_curve_to(cr, cx + r, cy - 2, cx + 4, cy - 6, cx - 2, cy - 5);
    cairo_curve_to(cr, cx - 7, cy - 4, cx - 11, cy - 1, cx - r, cy + 2);
    cairo_close_path(cr);
    Fill(p, Role::kOther, kHair, 1.4);
    // Looking to the right.
    if (pose.blink) {
      Stroke(p, Role::kOther, cx + 0.5, cy + 1, cx + 4, cy + 1, 0.4, kInk);
      Stroke(p, Role::kOther, cx + 7.5, cy + 1, cx + 10.5, cy + 1, 0.4, kInk);
    } else {
      Circle(p, Role::kOther, cx + 2.5, cy + 0.5, 1.7, kInk, 0);
      Circle(p, Role::kOther, cx + 9.0, cy + 0.5, 1.7, kInk, 0);
    }
    Circle(p, Role::kOther, cx - 1.5, cy + 5, 2.4, kCheek, 0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 6, cy + 5, 3.2, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 1.4);
    if (p.mode == Mode::kBody) {
      SetRgb(cr, kInk);
      cairo_stroke(cr);
    } else {
      cairo_new_path(cr);
    }
  } else {
    // Her hair from behind, pinned up in a bun at the nape.
    Circle(p, Role::kOther, cx, cy, r, kHair, 1.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - 3.5, 1.15 * M_PI, 1.55 * M_PI);
    cairo_set_line_width(cr, 1.6);
    if (p.mode == Mode::kBody) {
      SetRgb(cr, 0xb0653e);
      cairo_stroke(cr);
    } else {
      cairo_new_path(cr);
    }
    Circle(p, Role::kOther, cx, cy + 6, 5.5, 0x74381d, 1.4);
  }
  // The cap: a white band with a folded crown; the red cross shows in front.
  cairo_move_to(cr, cx - 10, cy - 9);
  cairo_line_to(cr, cx + 10, cy - 9);
  cairo_line_to(cr, cx + 8, cy - 17);
  cairo_curve_to(cr, cx + 4, cy - 20, cx - 4, cy - 20, cx - 8, cy - 17);
  cairo_close_path(cr);
  Fill(p, Role::kOther, kWhite, 1.5);
  cairo_rectangle(cr, cx - 10, cy - 11, 20, 2.5);
  Fill(p, Role::kOther, kWhiteShade, 0);
  if (pose.view == View::kFront) {
    cairo_rectangle(cr, cx - 1.2, cy - 18, 2.4, 7);
    cairo_rectangle(cr, cx - 3.5, cy - 15.7, 7, 2.4);
    Fill(p, Role::kOther, kCross, 0);
  }
}

// The whole figure in feet coordinates (origin between the feet, y up is
// negative), drawn back to front.
void DrawFigure(const Pen& p, const Pose& pose) {
  cairo_t* cr = p.cr;
  const double drop = 12.0 * pose.kneel;  // the hips come down when she kneels
  cairo_save(cr);
  cairo_translate(cr, 0, -pose.bob);

  // Legs and shoes, the far one first.
  const double swing = 8.0 * pose.legSwing;
  const double hip = kHipY + kTorsoShift + drop;
  for (int side : {-1, 1}) {
    const double footX = side * 5 + side * swing;
    if (pose.kneel > 0.0) {
      const double kneeX = side * 6 + 9 * pose.kneel, kneeY = hip + 20;
      Stroke(p, Role::kOther, side * 5, hip, kneeX, kneeY, 6.5, kWhite);
      Stroke(p, Role::kOther, kneeX, kneeY, footX, -4, 6.5, kWhite);
    } else {
      Stroke(p, Role::kOther, side * 5, hip, footX, -4, 6.5, kWhite);
    }
    cairo_save(cr);
    cairo_translate(cr, footX + 2, -2.5);
    cairo_scale(cr, 6.5, 3.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Fill(p, Role::kOther, kWhite, 1.4);
  }

  // The upper body bends about the hips.
  cairo_save(cr);
  cairo_translate(cr, 0, hip);
  cairo_rotate(cr, pose.lean);
  cairo_translate(cr, 0, -kHipY);
  const auto shifted = [](Arm a) {
    return Arm{a.ex, a.ey - kTorsoShift, a.hx, a.hy - kTorsoShift};
  };

  if (!pose.farArmInFront) DrawArm(p, -11, -68, shifted(pose.farArm), false);

  // Dress: bodice and a flared skirt to the knees.
  cairo_move_to(cr, -10, -72);
  cairo_line_to(cr, 10, -72);
  cairo_curve_to(cr, 13, -69, 13, -64, 11, -58);
  cairo_line_to(cr, 10, -53);
  cairo_line_to(cr, 17, -33);
  cairo_curve_to(cr, 8, -30, -8, -30, -17, -33);
  cairo_line_to(cr, -10, -53);
  cairo_line_to(cr, -11, -58);
  cairo_curve_to(cr, -13, -64, -13, -69, -10, -72);
  cairo_close_path(cr);
  Fill(p, Role::kDress, kDress, 1.8);
  // A fold of shade down the skirt.
  cairo_move_to(cr, 4, -52);
  cairo_line_to(cr, 11, -33);
  cairo_line_to(cr, 15, -33.5);
  cairo_line_to(cr, 9, -53);
  cairo_close_path(cr);
  Fill(p, Role::kDress, kDressShade, 0);

  if (pose.view == View::kFront) {
    // Apron: a bib and a skirt panel, with its waistband.
    cairo_move_to(cr, -6, -66);
    cairo_line_to(cr, 6, -66);
    cairo_line_to(cr, 7, -54);
    cairo_line_to(cr, 12, -36);
    cairo_curve_to(cr, 5, -34, -5, -34, -12, -36);
    cairo_line_to(cr, -7, -54);
    cairo_close_path(cr);
    Fill(p, Role::kOther, kWhite, 1.3);
    cairo_rectangle(cr, -10, -55, 20, 3);
    Fill(p, Role::kOther, kWhiteShade, 1.0);
    // Pocket with a pen.
    Stroke(p, Role::kOther, 3, -50, 3, -44, 0.8, 0x1e88e5);
    cairo_rectangle(cr, 0, -46, 7, 5);
    Fill(p, Role::kOther, kWhite, 1.0);
    // Collar.
    cairo_move_to(cr, -7, -72);
    cairo_line_to(cr, 0, -66);
    cairo_line_to(cr, 7, -72);
    cairo_line_to(cr, 3, -73);
    cairo_line_to(cr, 0, -70);
    cairo_line_to(cr, -3, -73);
    cairo_close_path(cr);
    Fill(p, Role::kOther, kWhite, 1.1);
  } else {
    // The apron's bow at the back of the waist.
    cairo_rectangle(cr, -10, -55, 20, 3);
    Fill(p, Role::kOther, kWhite, 1.0);
    cairo_move_to(cr, 0, -54);
    cairo_line_to(cr, -6, -58);
    cairo_line_to(cr, -6, -50);
    cairo_close_path(cr);
    cairo_move_to(cr, 0, -54);
    cairo_line_to(cr, 6, -58);
    cairo_line_to(cr, 6, -50);
    cairo_close_path(cr);
    Fill(p, Role::kOther, kWhite, 1.0);
    Stroke(p, Role::kOther, -1, -53, -3, -44, 1.5, kWhite);
    Stroke(p, Role::kOther, 1, -53, 3, -44, 1.5, kWhite);
  }

  // Neck and head.
  cairo_rectangle(cr, -2.5, -76, 5, 5);
  Fill(p, Role::kOther, kSkin, 0);
  DrawHead(p, pose);

  if (pose.farArmInFront) DrawArm(p, -11, -68, shifted(pose.farArm), false);
  DrawArm(p, 11, -68, shifted(pose.nearArm), pose.wrench);
  cairo_restore(cr);
  cairo_restore(cr);
}

// Draws a row of poses into the cells of one sheet row.
template <typename PoseAt>
void DrawRow(cairo_t* cr, Mode mode, int row, int count, PoseAt poseAt) {
  for (int f = 0; f < count; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kNurseCellW, row * kNurseCellH, kNurseCellW, kNurseCellH);
    cairo_clip(cr);
    cairo_translate(cr, f * kNurseCellW + kNurseCellW / 2.0, row * kNurseCellH + kFeetY);
    DrawFigure(Pen{cr, mode}, poseAt(f));
    cairo_restore(cr);
  }
}

Pose WalkPose(View view, int f, bool carrying) {
  const double phase = 2 * M_PI * f / 8.0;
  Pose p;
  p.view = view;
  p.legSwing = std::sin(phase);
  p.bob = 1.6 * std::fabs(std::cos(phase));
  if (carrying) {
    // Forearms forward, the hands at chest height ahead of her.
    p.nearArm = {15, -57, 20, -60};
    p.farArm = {-10, -57, 1, -60};
    p.farArmInFront = view == View::kFront;
  } else {
    const double s = 5.0 * std::sin(phase);
    p.nearArm = {15 - 0.4 * s, -56, 17 - s, -45};
    p.farArm = {-15 + 0.4 * s, -56, -17 + s, -45};
  }
  return p;
}

template <bool Carrying>
void DrawWalk(cairo_t* cr, Mode mode) {
  DrawRow(cr, mode, 0, 8, [](int f) { return WalkPose(View::kBack, f, Carrying); });
  DrawRow(cr, mode, 1, 8, [](int f) { return WalkPose(View::kFront, f, Carrying); });
}

void DrawAction(cairo_t* cr, Mode mode) {
  static const double kLean[8] = {0.0, 0.18, 0.4, 0.62, 0.68, 0.5, 0.26, 0.06};
  DrawRow(cr, mode, 0, 8, [](int f) {
    Pose p;
    p.lean = kLean[f];
    p.kneel = kLean[f] * 0.6;
    const double reach = kLean[f] / 0.68;
    // Both hands reach down in front of her.
    p.nearArm = {16 + 2 * reach, -56 + 4 * reach, 18 + 6 * reach, -44 + 12 * reach};
    p.farArm = {-12 + 10 * reach, -56 + 4 * reach, -14 + 26 * reach, -45 + 11 * reach};
    return p;
  });
}

void DrawRepair(cairo_t* cr, Mode mode) {
  // The hand raises the wrench, strikes forward in cell 3 and comes back.
  static const Arm kNear[8] = {{17, -60, 22, -55},   {16, -70, 18, -80}, {14, -72, 13, -80},
                               {18, -62, 18.7, -63}, {18, -60, 24, -58}, {17, -62, 23, -62},
                               {17, -66, 21, -70},   {16, -63, 22, -61}};
  DrawRow(cr, mode, 0, 8, [](int f) {
    Pose p;
    p.lean = 0.08;
    p.nearArm = kNear[f];
    p.farArm = {-6, -58, 8, -56};
    p.wrench = true;
    p.bob = f == 3 ? -1.0 : 0.0;
    return p;
  });
}

void DrawStand(cairo_t* cr, Mode mode) {
  DrawRow(cr, mode, 0, 8, [](int f) {
    Pose p;
    p.bob = 0.8 * std::sin(2 * M_PI * f / 8.0);
    p.blink = f == 6;
    p.nearArm = {15, -57, 19, -45};
    p.farArm = {-15, -57, -19, -45};
    return p;
  });
}

template <void (*Draw)(cairo_t*, Mode), Mode M>
void DrawSheet(cairo_t* cr, int, int) {
  Draw(cr, M);
}

Picture Sheet(const std::string& name, int columns, int rows, void (*draw)(cairo_t*, int, int)) {
  return {"Media/Textures/" + name, columns * kNurseCellW, rows * kNurseCellH, DdsFormat::A8R8G8B8,
          draw};
}

}  // namespace

std::vector<Picture> NursePictures() {
  return {
      Sheet("nurse_walk.dds", 8, 2, DrawSheet<DrawWalk<false>, Mode::kBody>),
      Sheet("nurse_walk_gray.dds", 8, 2, DrawSheet<DrawWalk<false>, Mode::kTint>),
      Sheet("nurse_carry.dds", 8, 2, DrawSheet<DrawWalk<true>, Mode::kBody>),
      Sheet("nurse_carry_gray.dds", 8, 2, DrawSheet<DrawWalk<true>, Mode::kTint>),
      Sheet("nurse_action.dds", 8, 1, DrawSheet<DrawAction, Mode::kBody>),
      Sheet("nurse_action_gray.dds", 8, 1, DrawSheet<DrawAction, Mode::kTint>),
      Sheet("nurse_repair.dds", 8, 1, DrawSheet<DrawRepair, Mode::kBody>),
      Sheet("nurse_repair_gray.dds", 8, 1, DrawSheet<DrawRepair, Mode::kTint>),
      Sheet("nurse_stand.dds", 8, 1, DrawSheet<DrawStand, Mode::kBody>),
      Sheet("nurse_stand_gray.dds", 8, 1, DrawSheet<DrawStand, Mode::kTint>),
  };
}
