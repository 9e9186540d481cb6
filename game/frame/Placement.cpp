/*
 * Turns design points into window points by one of several rules, combining the scale fields with
 * the layout's constants.
 */
#include "frame/Placement.h"

engine::Vec2 Placement::lady(engine::Vec2 design) const {
  return scales_.anchoredPoint(design, layout_.figure.x, layout_.figure.offsetY);
}

engine::Vec2 Placement::leftPanel(engine::Vec2 design) const {
  return scales_.anchoredPoint(design, layout_.panel.x, layout_.panel.offsetY);
}

engine::Vec2 Placement::at(Place rule, engine::Vec2 design) const {
  const auto offsetY = static_cast<float>(layout_.offsetY);
  switch (rule) {
    case Place::Screen: return {scales_.scaleX * design.x, offsetY + scales_.scaleY * design.y};
    case Place::Figure: return lady({design.x, design.y - layout_.figureShiftY});
    case Place::Panel: return leftPanel(design);
    case Place::Margin:
      // The shift is scaled but offsetY is not: with both 60 and scaleY 2, design y 100 lands at
      // 60 + 2 * 40 = 140.
      return {scales_.scaleX * design.x, offsetY + scales_.scaleY * (design.y - layout_.marginShiftY)};
    case Place::WindowCentre: return {scales_.winSize.width * 0.5f, scales_.winSize.height * 0.5f};
    case Place::Window: return design;
    case Place::BottomEdge: return {scales_.scaleX * design.x, scales_.scaleY * design.y};
  }
  // Reached only by a value outside the enum, since each case returns.
  return design;
}
