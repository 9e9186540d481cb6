// What the spa points a stopped player at: the first tool of the stage she has not finished
// with, the stage's next arrow once every tool of it is done, and the way on to the make-up
// once the last stage is.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "spa/Spa.h"

std::span<const SpaCueRow> Spa::cueRows() {
  // The order the stage's steps are meant to go in: a coat, the wash, the drying; pads before
  // the tweezers and the remover; slices before the steam and the last towel.
  static const SpaCueRow kRows[] = {
      {.stages = {1, 1}, .control = &Spa::soapThumb},
      {.stages = {2, 4}, .control = &Spa::brushThumb},
      {.stages = {1, 4}, .control = &Spa::showerThumb},
      {.stages = {1, 4}, .control = &Spa::towelThumb},
      {.stages = {5, 5}, .control = &Spa::eyePadA, .partner = &Spa::eyePadB},
      {.stages = {5, 5}, .control = &Spa::tweezers},
      {.stages = {5, 5}, .control = &Spa::pimpleTool},
      {.stages = {6, 6}, .control = &Spa::cucumberA, .partner = &Spa::cucumberB},
      {.stages = {6, 6}, .control = &Spa::steamer},
      {.stages = {6, 6}, .control = &Spa::towelThumb},
  };
  return kRows;
}

void Spa::startGuidance() {
  guidance_.attach(*this, [this] { return guidanceCues(); });
}

GuidanceCues Spa::guidanceCues() const {
  GuidanceCues cues{.next = nextUnusedTool()};
  if (stageDone() && stage != kLastStage) cues.pulsing.push_back(nextStageArrow);
  if (lastStageDone_) cues.pulsing.push_back(nextSceneButton);
  return cues;
}

engine::Sprite* Spa::nextUnusedTool() const {
  for (const SpaCueRow& row : cueRows()) {
    if (!row.stages.hold(stage)) continue;
    engine::Sprite* control = this->*row.control;
    if (std::find(usedTools_.begin(), usedTools_.end(), control) != usedTools_.end()) continue;
    if (row.partner && !control->isVisible()) return this->*row.partner;
    return control;
  }
  return nullptr;
}

bool Spa::stageDone() const { return nextUnusedTool() == nullptr; }

void Spa::markUsed(const engine::Sprite* control) {
  if (std::find(usedTools_.begin(), usedTools_.end(), control) == usedTools_.end()) usedTools_.push_back(control);
  if (stage == kLastStage && stageDone()) lastStageDone_ = true;
  guidance_.refresh();
}

void Spa::dumpFields(nlohmann::json& out) const {
  TwinklingScreen::dumpFields(out);
  nlohmann::json guidance = guidance_.describe();
  nlohmann::json done = nlohmann::json::array();
  for (const engine::Sprite* control : usedTools_) done.push_back(control->name());
  guidance["toolsDone"] = std::move(done);
  guidance["lastStageDone"] = lastStageDone_ ? 1 : 0;
  out["guidance"] = std::move(guidance);
}
