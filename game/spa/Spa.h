// Spa: the first station. Tools are dragged from the panel over her face through six stages
// (soap, shower, towel; three masks; eye pads, tweezers, pimple remover; cucumber slices and
// the steamer). Rubbing is measured by an invisible probe against nine markers on the face.
// Needs the frame's rows, paged row, fold-out menu, reward and blink components.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "frame/FoldOutMenu.h"
#include "frame/Guidance.h"
#include "frame/PagedRow.h"
#include "frame/SpriteRows.h"
#include "frame/TouchRows.h"
#include "frame/Twinkles.h"
#include "spa/SpaRows.h"

namespace engine {
class ParticleEmitter;
}

class Spa : public TwinklingScreen {
 public:
  static constexpr int kHairCount = 10;
  static constexpr int kPimpleCount = 6;
  static constexpr int kLastStage = 6;
  // How long pads or slices rest on the closed eyes before they fly home.
  static constexpr double kClockSeconds = 3.9;

  Spa() : TwinklingScreen(kSpaTraits, kStationTwinkles) {}
  static Spa* create() { return createScreen<Spa>(); }

  void NextPreMethod_Call();
  void CallParticalShower(engine::Vec2 point, const char* file);
  void WaterAnimation();

 protected:
  bool setUp() override;
  void TouchOnSprite() override;
  void onTouchMoved(const engine::TouchList& touches) override;
  void onTouchEnded(const engine::TouchList& touches) override;
  void onBurst() override;
  // The hints beside the sprites, under "guidance", for tools and tests reading the dump.
  void dumpFields(nlohmann::json& out) const override;

 private:
  // The station's tables (in the files of their concern), as static members so that rows
  // may name private fields.
  static std::span<const SpriteRow<Spa>> spriteRows();
  static std::span<const PageRow<Spa>> stageRows();
  static std::span<const SpaMaskRow> maskRows();
  static std::span<const TouchRow<Spa>> pickUpRows();
  static std::span<const SpaToolRow> toolRows();
  static std::span<const SpaStepRow> stepRows();
  static std::span<const SpaPieceRow> pieceRows();
  static std::span<const SpaMarkerRow> markerRows();
  static std::span<const SpaWaterDropRow> waterDropRows();
  static std::span<const SpaCueRow> cueRows();

  // --- looking rows up (SpaTools.cpp, SpaSteps.cpp) ---
  static const SpaToolRow& toolRow(SpaTool tool);
  static const SpaPieceRow& pieceRow(int index);
  static TouchRow<Spa> toolTouch(SpaTool tool);
  // The step whose tool is in hand now; null when none is.
  const SpaStepRow* heldStep() const;
  // The eye piece in hand now; -1 when none is.
  int heldPiece() const;
  engine::Sprite* pieceSprite(int index) const { return this->*pieceRow(index).piece; }
  engine::Sprite* pieceTarget(int index) const { return this->*pieceRow(index).target; }

  // --- set-up (SpaSetUp.cpp) ---
  void loadMaskVariants();
  void hideTools();
  void bindStages();
  void addMenu();

  // --- stages (SpaStages.cpp) ---
  void showStage(int page);
  void turnStage(int page);
  void ArrowTap(int delta);
  void setMaskVariant(int page);
  void keepPanelSlots();

  // --- probe, markers and the rules of rubbing (SpaProbe.cpp) ---
  engine::Sprite* marker(const SpaMarkerRow& row);
  void resetMarkers();
  void placeProbe(const SpaToolRow& tool, engine::Vec2 toolPosition);
  const SpaMarkerRow* firstMarkerHit(bool pendingOnly);
  void rubOn();
  void washOff();
  void dry();
  void steam();
  // The let-go's completion tests (not const: they read the markers through their rows).
  bool faceDone();
  bool washedOff();
  void setCoat(engine::Sprite* coat, int opacity);
  void eyeReaction(const engine::Sprite* tool, const engine::Sprite* reference);
  engine::Sprite* coat() const;

  // --- pick-up (SpaPickUp.cpp) ---
  void PickUp(int tool);
  void pickUp(const SpaToolRow& tool, int heldCode);
  void still(engine::Sprite* panelSprite);
  void PickPiece(int piece);
  void NextScene(int);
  bool pieceTargetReady(int piece) const;
  void hintFirstPimple();
  void hintPimple(int index);
  bool hintable(int index) const;
  int firstHintable() const;

  // --- moves (SpaMoves.cpp) ---
  void moveTool(const SpaToolRow& tool, engine::Vec2 at);
  void rideAlong(const SpaToolRow& tool, engine::Vec2 heldAt);
  void movePiece(int piece, engine::Vec2 at);
  void pluckUnderProbe();
  void popUnderProbe();
  void pluck(int hair);
  void pop(int pimple);

  // --- let-go (SpaLetGo.cpp) ---
  void letGo(const SpaStepRow& step);
  void putDown(const SpaToolRow& tool);
  void finishWashing(const SpaToolRow& tool, const SpaStepRow& step);
  void flyHome(const SpaToolRow& tool, const SpaStepRow& step);
  void washAway(int dirtLayer);
  bool allPlucked();
  bool allPopped();
  void bringBackHair();
  void bringBackPimple();
  void returnTool(engine::Sprite* inHand, engine::Sprite* thumb);
  void dropPiece(int piece);
  void flyPiecesHome(int firstPiece);

  // --- effects (SpaEffects.cpp) ---
  void rewardStep(const char* praise, engine::Vec2 designPoint);
  void startClock();
  void removeDrops();
  void restartBlink();
  void closeEyes();
  void stopToolSounds();

  // --- guidance (SpaGuidance.cpp) ---
  void startGuidance();
  GuidanceCues guidanceCues() const;
  // The first tool of the stage whose step is not yet done, as the panel shows it; null once
  // every step of the stage is.
  engine::Sprite* nextUnusedTool() const;
  bool stageDone() const;
  // The step of `control` (a cue row's control) is done in this visit of the stage.
  void markUsed(const engine::Sprite* control);

  // Spa fields, in the station's order.
  int activeTool = 0;
  int coatOpacity = 255;
  int stage = 1;
  int pageDirection = 0;
  int eyeCoverState = 0;
  int raiseNextEmitter = 0;
  int dropsCreated = 0;
  engine::Sprite* background = nullptr;
  engine::Sprite* nextSceneButton = nullptr;
  engine::Sprite* adPanel = nullptr;
  engine::Sprite* toolPanel = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* eyes = nullptr;
  engine::Sprite* nextStageArrow = nullptr;
  engine::Sprite* prevStageArrow = nullptr;
  engine::Sprite* soapThumb = nullptr;
  engine::Sprite* showerThumb = nullptr;
  engine::Sprite* towelThumb = nullptr;
  engine::Sprite* maskThumb = nullptr;
  engine::Sprite* brushThumb = nullptr;
  engine::Sprite* soapInHand = nullptr;
  engine::Sprite* brushInHand = nullptr;
  engine::Sprite* towelInHand = nullptr;
  engine::Sprite* showerHead = nullptr;
  engine::Sprite* showerPipe = nullptr;
  engine::Sprite* faceMask = nullptr;
  std::array<engine::Sprite*, kPimpleCount> pimples{};
  std::array<engine::Sprite*, 4> dirtLayers{};
  engine::Sprite* eyeTray = nullptr;
  engine::Sprite* eyePadA = nullptr;
  engine::Sprite* eyePadB = nullptr;
  engine::Sprite* eyePadTargetA = nullptr;
  engine::Sprite* eyePadTargetB = nullptr;
  engine::Sprite* cucumberA = nullptr;
  engine::Sprite* cucumberB = nullptr;
  engine::Sprite* cucumberTargetA = nullptr;
  engine::Sprite* cucumberTargetB = nullptr;
  engine::Sprite* tweezers = nullptr;
  engine::Sprite* pimpleTool = nullptr;
  engine::Sprite* steamer = nullptr;
  engine::Sprite* soapFoam = nullptr;
  std::array<engine::Sprite*, kHairCount> browHairs{};
  std::array<engine::Sprite*, 3> extraMarkers{};
  engine::Sprite* probe = nullptr;
  engine::Sprite* pimpleHint = nullptr;
  engine::Sprite* clockFace = nullptr;
  engine::Sprite* clockHand = nullptr;
  engine::Sprite* likeButton = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* settingsButton = nullptr;
  engine::ParticleEmitter* toolEmitter = nullptr;
  std::array<engine::Vec2, 5> panelSlots{};

  // A hair or pimple counts as done when its animation starts, not when it disappears: it
  // stays visible while it falls or shrinks, and the let-go must not miss the last one.
  std::array<bool, kHairCount> plucked{};
  std::array<bool, kPimpleCount> popped{};
  PagedRow stages_;
  FoldOutMenu menu_;
  int clockLock_ = 0;
  Guidance guidance_;
  // The cue controls whose step is done since the stage was entered.
  std::vector<const engine::Sprite*> usedTools_;
  // Once the last stage is done, the way on to the make-up stays pointed at.
  bool lastStageDone_ = false;
};
