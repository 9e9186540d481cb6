// Spa: the first station. Tools are dragged from the panel over her face through six stages
// (soap, shower, towel; three masks; eye pads, tweezers, pimple remover; cucumber slices and
// the steamer). Rubbing is measured by an invisible probe against nine markers on the face.
// Needs the frame's rows, paged row, fold-out menu, reward and blink components.
#pragma once

#include <array>
#include <span>

#include "frame/FoldOutMenu.h"
#include "frame/PagedRow.h"
#include "frame/SpriteRows.h"
#include "frame/TouchRows.h"
#include "frame/Twinkles.h"
#include "spa/SpaTool.h"

namespace engine {
class ParticleEmitter;
}

class Spa : public TwinklingScreen {
 public:
  static constexpr int kMarkerCount = 9;
  static constexpr int kHairCount = 10;
  static constexpr int kPimpleCount = 6;
  // How long pads or slices rest on the closed eyes before they fly home.
  static constexpr double kClockSeconds = 3.9;

  Spa() : TwinklingScreen(kSpaTraits, kStationTwinkles) {}
  static Spa* create() { return createScreen<Spa>(); }

  void NextPreMethod_Call();
  void CallParticalShower(engine::Vec2 point, const char* file);
  void WaterAnimation();
  // The spa's praise burst: the frame's burst, its sparkle a frame later, the eyes reopened
  // when pads or slices are on their way back.
  void CallPartical(engine::Vec2 point, const char* plistFile);

 protected:
  bool setUp() override;
  void TouchOnSprite() override;
  void onTouchMoved(const engine::TouchList& touches) override;
  void onTouchEnded(const engine::TouchList& touches) override;

 private:
  // The station's tables (in the files of their concern), as static members so that rows
  // may name private fields.
  static std::span<const SpriteRow<Spa>> spriteRows();
  static std::span<const PageRow<Spa>> stageRows();
  static std::span<const TouchRow<Spa>> pickUpRows();
  using MoveAct = void (Spa::*)(engine::Vec2, int);
  using DropAct = void (Spa::*)(int);
  static std::span<const ToolRow<MoveAct>> moveRows();
  static std::span<const ToolRow<DropAct>> dropRows();

  // An eye pad or cucumber slice: the piece dragged from the tray and where it lies on the face.
  struct EyePiece {
    engine::Sprite* Spa::*piece;
    engine::Sprite* Spa::*target;
    double panelScale;  // x scaleMin
    double pulseScale;  // x scaleMin, the small end of the "take me too" pulse
    engine::Vec2 slot;  // screen point it flies home to
  };
  static const EyePiece& eyePiece(int index);
  engine::Sprite* pieceSprite(int index) const { return this->*eyePiece(index).piece; }
  engine::Sprite* pieceTarget(int index) const { return this->*eyePiece(index).target; }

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

  // --- probe and markers (SpaProbe.cpp) ---
  engine::Sprite* marker(int index) const;
  void resetMarkers();
  void placeProbe(SpaTool tool, engine::Vec2 toolPosition);
  int firstMarkerHit(bool pendingOnly) const;
  void coatOn(engine::Sprite* coat);
  void coatOff(engine::Sprite* coat, int floor);
  void dry();
  void steam();
  bool faceDone() const;
  void setCoat(engine::Sprite* coat, int opacity);
  void eyeReaction(const engine::Sprite* tool, const engine::Sprite* reference);
  engine::Sprite* coat() const;

  // --- pick-up (SpaPickUp.cpp) ---
  void PickSoap(int);
  void PickShower(int);
  void PickTowel(int);
  void PickBrush(int);
  void PickPiece(int piece);
  void PickTweezers(int);
  void PickRemover(int);
  void PickSteamer(int);
  void NextScene(int);
  bool pieceTargetReady(int piece) const;
  void hintPimple(int index);
  bool hintable(int index) const;
  int firstHintable() const;

  // --- moves (SpaMoves.cpp) ---
  void moveSoap(engine::Vec2 at, int);
  void moveBrush(engine::Vec2 at, int);
  void moveShower(engine::Vec2 at, int);
  void moveTowel(engine::Vec2 at, int);
  void moveSteamer(engine::Vec2 at, int);
  void movePiece(engine::Vec2 at, int piece);
  void moveTweezers(engine::Vec2 at, int);
  void moveRemover(engine::Vec2 at, int);
  void pluck(int hair);
  void pop(int pimple);
  void placeShowerParts();

  // --- let-go (SpaLetGo.cpp) ---
  void dropSoap(int);
  void dropBrush(int);
  void dropShower(int);
  void dropTowel(int);
  void dropPiece(int firstPiece);
  void dropTweezers(int);
  void dropRemover(int);
  void dropSteamer(int);
  void returnTool(engine::Sprite* inHand, engine::Sprite* thumb);
  void flyPiecesHome(int firstPiece, const char* praise);

  // --- effects (SpaEffects.cpp) ---
  void rewardStep(const char* praise, engine::Vec2 designPoint);
  void startClock();
  void removeDrops();
  void restartBlink();
  void closeEyes();
  void stopSounds();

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
  int toolLock_ = 0;
};
