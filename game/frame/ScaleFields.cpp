/*
 * Derives the window's scale factors and applies them to design points.
 */
#include "frame/ScaleFields.h"

ScaleFields ScaleFields::forWindow(engine::Size winSize) {
  ScaleFields f;
  f.winSize = winSize;
  f.scaleX = winSize.width / kDesignWidth;
  f.scaleY = winSize.height / kDesignHeight;
  f.scaleMin = f.scaleX < f.scaleY ? f.scaleX : f.scaleY;
  f.scaleMean = (f.scaleX + f.scaleY) * 0.5f;
  return f;
}

engine::Vec2 ScaleFields::designPoint(engine::Vec2 design) const { return {design.x * scaleX, design.y * scaleY}; }

engine::Vec2 ScaleFields::anchoredPoint(engine::Vec2 design, float anchorX, float offsetY) const {
  float x = scaleMin * design.x;
  // At 1280 x 1136, scaleX is 2 and scaleMin 1, so with anchorX 320 design x 420 lands on 420 +
  // 320 = 740.
  if (scaleX > scaleMin) x += (scaleX - scaleMin) * anchorX;
  return {x, scaleMin * design.y + offsetY};
}
