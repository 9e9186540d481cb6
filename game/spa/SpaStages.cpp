// The six spa stages: which tools each shows on the panel, where they slide in from, the
// mask variant of the three mask stages, the arrows and the tool emitter.
#include "content/Catalogue.h"
#include "engine/particles/ParticleEmitter.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

constexpr engine::Vec2 kEmitterPlace{323, 175};  // screen point

// The row of a mask stage wearing the catalogue's mask `number` (1 to 3); a number outside
// stops the build.
constexpr SpaMaskRow maskRow(int stage, int number) {
  using namespace content::spa;
  const auto i = static_cast<std::size_t>(number - 1);
  return {.stage = stage,
          .maskThumb = kMaskThumbs.at(i),
          .brushThumb = kMaskBrushes.at(i),
          .brushInHand = kMaskInHand.at(i),
          .faceMask = kMaskWorn.at(i)};
}

}  // namespace

// Backward starts follow no one rule (the left-most item starts furthest left in stages 1 to
// 4, the shower one 5 px lower), so every start is listed.
std::span<const PageRow<Spa>> Spa::stageRows() {
  // One row a line, so the starts can be read down their columns.
  // clang-format off
  static const PageRow<Spa> kRows[] = {
      {.page = 1, .sprite = &Spa::soapThumb, .rest = {165, 130}, .startForward = {1165, 130}, .startBack = {-490, 130}},
      {.page = 1, .sprite = &Spa::showerThumb, .rest = {323, 175}, .startForward = {1323, 175}, .startBack = {-323, 175}},
      {.page = 1, .sprite = &Spa::towelThumb, .rest = {490, 125}, .startForward = {1490, 125}, .startBack = {-165, 125}},
      {.page = 2, .toPage = 4, .sprite = &Spa::maskThumb, .rest = {165, 150}, .startForward = {1165, 150}, .startBack = {-490, 150}},
      {.page = 2, .toPage = 4, .sprite = &Spa::brushThumb, .rest = {210, 180}, .startForward = {1210, 180}, .startBack = {-440, 180}},
      {.page = 2, .toPage = 4, .sprite = &Spa::showerThumb, .rest = {323, 175}, .startForward = {1323, 175}, .startBack = {-323, 180}},
      {.page = 2, .toPage = 4, .sprite = &Spa::towelThumb, .rest = {490, 125}, .startForward = {1490, 125}, .startBack = {-165, 125}},
      {.page = 5, .sprite = &Spa::eyeTray, .rest = {175, 120}, .startForward = {1175, 120}, .startBack = {-175, 120}},
      {.page = 5, .sprite = &Spa::eyePadA, .rest = {154, 126}, .startForward = {1154, 126}, .startBack = {-154, 126}},
      {.page = 5, .sprite = &Spa::eyePadB, .rest = {202, 132}, .startForward = {1202, 132}, .startBack = {-202, 132}},
      {.page = 5, .sprite = &Spa::tweezers, .rest = {343, 120}, .startForward = {1343, 120}, .startBack = {-343, 120}},
      {.page = 5, .sprite = &Spa::pimpleTool, .rest = {485, 120}, .startForward = {1485, 120}, .startBack = {-485, 120}},
      {.page = 6, .sprite = &Spa::eyeTray, .rest = {175, 120}, .startForward = {1175, 120}, .startBack = {-175, 120}},
      {.page = 6, .sprite = &Spa::cucumberA, .rest = {145, 128}, .startForward = {1145, 128}, .startBack = {-145, 128}},
      {.page = 6, .sprite = &Spa::cucumberB, .rest = {206, 128}, .startForward = {1206, 128}, .startBack = {-206, 128}},
      {.page = 6, .sprite = &Spa::steamer, .rest = {333, 162}, .startForward = {1333, 162}, .startBack = {-333, 162}},
      {.page = 6, .sprite = &Spa::towelThumb, .rest = {490, 125}, .startForward = {1490, 125}, .startBack = {-490, 125}},
  };
  // clang-format on
  return kRows;
}

std::span<const SpaMaskRow> Spa::maskRows() {
  // Stages 2, 3 and 4 wear the catalogue's masks 2, 1 and 3.
  static constexpr SpaMaskRow kRows[] = {maskRow(2, 2), maskRow(3, 1), maskRow(4, 3)};
  return kRows;
}

void Spa::bindStages() {
  stages_.bind<Spa>(*this, stageRows(), prevStageArrow, nextStageArrow, {.pageCount = kLastStage});
  stages_.onShow = [this](int page) { showStage(page); };
  stages_.onTurn = [this](int page) { turnStage(page); };
}

void Spa::NextPreMethod_Call() {
  stages_.show(stage, static_cast<PageDirection>(pageDirection));
  keepPanelSlots();
}

void Spa::keepPanelSlots() {
  const std::vector<engine::Vec2>& rests = stages_.restPoints();
  for (std::size_t i = 0; i < panelSlots.size(); ++i) panelSlots[i] = i < rests.size() ? rests[i] : engine::Vec2{};
}

void Spa::turnStage(int page) {
  stage = page;
  pageDirection = static_cast<int>(stages_.direction());
}

// What entering any stage does besides the panel row: drops gone, markers pending, every
// tool put away, a fresh emitter.
void Spa::showStage(int page) {
  stage = page;
  if (dropsCreated == 1) removeDrops();
  resetMarkers();
  showerThumb->stopAllActions();
  towelThumb->stopAllActions();
  // No piece asks "take me too" for a partner that is no longer on her eye.
  for (std::size_t i = 0; i < pieceRows().size(); ++i) {
    const int piece = static_cast<int>(i);
    pieceSprite(piece)->stopActionByTag(spa_tag::kPiecePulse);
    pieceSprite(piece)->setScale(scales().scaledMin(pieceRow(piece).panelScale));
  }
  hideTools();
  // A stage entered again starts over, its tools to be tried afresh.
  usedTools_.clear();
  guidance_.refresh();
  if (toolEmitter) toolEmitter->setVisible(false);
  CallParticalShower(screenPoint(kEmitterPlace), "shower2.plist");
  setMaskVariant(page);
  if (page == kLastStage) {
    CallParticalShower(screenPoint(kEmitterPlace), "steam.plist");
    // Set after the steam is made, so it is the next stage's shower that is drawn raised.
    raiseNextEmitter = 1;
  }
}

void Spa::setMaskVariant(int page) {
  for (const SpaMaskRow& v : maskRows()) {
    if (v.stage != page) continue;
    maskThumb->setTexture(v.maskThumb);
    brushThumb->setTexture(v.brushThumb);
    brushInHand->setTexture(v.brushInHand);
    faceMask->setTexture(v.faceMask);
  }
}

void Spa::ArrowTap(int delta) {
  pimpleHint->stopAllActions();
  pimpleHint->setVisible(false);
  restartBlink();
  activeTool = 0;
  stages_.turn(delta, delta < 0 ? prevStageArrow : nextStageArrow);
  keepPanelSlots();
}

void Spa::CallParticalShower(engine::Vec2 point, const char* file) {
  // A replaced emitter is never used again: it leaves the layer rather than pile up hidden.
  if (toolEmitter) toolEmitter->removeFromParent();
  toolEmitter = engine::ParticleEmitter::create(file);
  toolEmitter->setName("toolEmitter");
  toolEmitter->setVisible(false);
  toolEmitter->setPosition(point);
  toolEmitter->setScale(scaleMin);
  addChild(toolEmitter, 0);
  if (raiseNextEmitter == 1) {
    raiseNextEmitter = 0;
    toolEmitter->setLocalZOrder(10);
  }
}
