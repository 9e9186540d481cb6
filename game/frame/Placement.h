// Placement: every rule that turns a 640 x 1136 design point into a window point, over one
// set of scale fields and a screen's layout constants, so the stations' conversions are data.
#pragma once

#include "engine/math/Vec2.h"
#include "frame/ScaleFields.h"

// Which conversion a design point takes.
enum class Place {
  Screen,        // (scaleX x, offsetY + scaleY y)
  Figure,        // GetPositionMinLady of (x, y - figureShiftY)
  Panel,         // GetPositionMinLeftPanel of (x, y)
  Margin,        // (scaleX x, offsetY + scaleY (y - marginShiftY)): the top-row and menu points
  WindowCentre,  // the window's centre; the design point is ignored
  Window,        // already window pixels
  BottomEdge,    // (scaleX x, scaleY y): from the window's bottom edge, so a strip drawn
                 // scaleY high at design y of half its height lies on the edge on every window
};

// A screen's layout constants.
struct Layout {
  int offsetY = 0;         // layoutOffsetY: window pixels added to screen and margin points
  Anchor figure{320, 0};   // GetPositionMinLady (GetPositionMinTitle on the menu)
  float figureShiftY = 0;  // design units taken off y before the figure rule
  Anchor panel{0, 0};      // GetPositionMinLeftPanel
  float marginShiftY = 0;  // design units taken off y before the margin rule
};

inline constexpr Layout kPlainLayout{};
inline constexpr Layout kMainMenuLayout{.figure = {320, 0}};
inline constexpr Layout kSpaLayout{.offsetY = 60, .figure = {320, 60}, .marginShiftY = 60};
inline constexpr Layout kMakeUpLayout{.offsetY = 60, .figure = {285, 60}, .panel = {92, 60}, .marginShiftY = 60};
inline constexpr Layout kDressUPLayout{
    .offsetY = 0, .figure = {353, 0}, .figureShiftY = 70, .panel = {561, -130}, .marginShiftY = 200};

class Placement {
 public:
  Placement(const ScaleFields& scales, const Layout& layout) : scales_(scales), layout_(layout) {}

  engine::Vec2 at(Place rule, engine::Vec2 design) const;
  // The anchored operations exactly as named: no design shift applied.
  engine::Vec2 lady(engine::Vec2 design) const;
  engine::Vec2 leftPanel(engine::Vec2 design) const;

  const ScaleFields& scales() const { return scales_; }
  const Layout& layout() const { return layout_; }

 private:
  ScaleFields scales_;
  Layout layout_;
};
