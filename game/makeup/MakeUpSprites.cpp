// The make-up station's sprites, in the order they are made: later rows draw over earlier
// ones, so the face stack and the panels above it follow from this order alone.
#include "makeup/MakeUp.h"

namespace {
constexpr float kFaceEyes = 662;
constexpr float kTopRowY = 1075;
constexpr int kDimmed = 120;
}  // namespace

std::span<const SpriteRow<MakeUp>> MakeUp::spriteRows() {
  using M = MakeUp;
  static const SpriteRow<MakeUp> kRows[] = {
      {.field = &M::background,
       .look = {.name = "background", .image = "BG_Makeup.jpg", .fit = Fit::Window, .place = Place::WindowCentre}},
      {.field = &M::adPanel,
       // On the window's bottom edge at any size (50 is half the strip's height).
       .look = {.name = "adPanel",
                .image = "AddPannel.png",
                .fit = Fit::Window,
                .place = Place::BottomEdge,
                .at = {320, 50},
                .z = 100}},
      {.field = &M::body,
       .look = {.name = "body", .image = "Body_Makeup_1.png", .place = Place::Figure, .at = {285, 478}}},
      // The face layers' first images are replaced from the globals before anything is drawn.
      {.field = &M::lipsLayer,
       .look = {.name = "lipsLayer", .image = "Mackup_Use_Lips1.png", .place = Place::Figure, .at = {286, 478}}},
      {.field = &M::eyeshadowLayer,
       .look = {.name = "eyeshadowLayer",
                .image = "Mackup_Use_eyeshadow1.png",
                .scale = 2,
                .place = Place::Figure,
                .at = {395, kFaceEyes}}},
      {.field = &M::eyelinerLayer,
       .look = {.name = "eyelinerLayer",
                .image = "Mackup_Use_eyeliner4.png",
                .scale = 2,
                .place = Place::Figure,
                .at = {395, kFaceEyes}}},
      {.field = &M::eyeballLayer,
       .look = {.name = "eyeballLayer",
                .image = "Mackup_Use_eyeball1.png",
                .scale = 2,
                .place = Place::Figure,
                .at = {395, kFaceEyes}}},
      {.field = &M::eyelashLayer,
       .look = {.name = "eyelashLayer",
                .image = "Mackup_Use_eyelash2.png",
                .scale = 2,
                .place = Place::Figure,
                .at = {395, kFaceEyes}}},
      {.field = &M::eyebrowLayer,
       .look = {.name = "eyebrowLayer",
                .image = "Mackup_Use_eyebrow2.png",
                .scale = 1.8,
                .place = Place::Figure,
                .at = {397, 705}}},
      {.field = &M::blushLayer,
       .look = {.name = "blushLayer",
                .image = "Mackup_Use_blush2.png",
                .scale = 1.8,
                .place = Place::Figure,
                .at = {375, 536}}},
      {.field = &M::bottomPanel,
       .look = {.name = "bottomPanel", .image = "Penel.png", .fit = Fit::Window, .at = {320, 60}}},
      // Category buttons: hidden until their page slides them in to these rest points.
      {.field = &M::eyeballButton, .look = {.name = "eyeballButton", .image = "Panel_Eyeball.png", .at = {180, 125}}},
      {.field = &M::eyelashButton, .look = {.name = "eyelashButton", .image = "Panel_Pen.png", .at = {340, 170}}},
      {.field = &M::lipstickButton,
       .look = {.name = "lipstickButton", .image = "Mackup_panel_lipsttick1.png", .at = {485, 172}}},
      {.field = &M::lipstickShadow,
       .look = {.name = "lipstickShadow", .image = "Mackup_panel_lipsttick_Shadow.png", .at = {485, 96}}},
      {.field = &M::eyeshadowButton,
       .look = {.name = "eyeshadowButton", .image = "Panel_EyelShadowBox.png", .at = {190, 145}}},
      {.field = &M::eyelinerButton,
       .look = {.name = "eyelinerButton", .image = "Panel_Eyeliner.png", .at = {444, 120}}},
      {.field = &M::eyebrowButton, .look = {.name = "eyebrowButton", .image = "Panel_Eyebrow.png", .at = {215, 122}}},
      {.field = &M::blushButton, .look = {.name = "blushButton", .image = "Panel_blushBox.png", .at = {400, 136}}},
      {.field = &M::categoryPrevButton,
       .look = {.name = "categoryPrevButton", .image = "BT_Back.png", .at = {45, 155}, .opacity = kDimmed}},
      {.field = &M::categoryNextButton,
       .look = {.name = "categoryNextButton", .image = "BT_Prive.png", .at = {595, 155}}},
      {.field = &M::sidePanel,
       .look = {.name = "sidePanel",
                .image = "Mackup_SidePanel.png",
                .place = Place::Panel,
                .at = {561 - kPanelShiftX, 653}}},
      // The strip's slots, slots 6 to 10 on 1 to 5 and hidden, then its two arrows.
      {.part = &M::addThumbSlots},
      {.part = &M::addThumbArrows},
      {.field = &M::nextSceneButton,
       .look = {.name = "nextSceneButton", .image = "Next_Bt.png", .place = Place::Margin, .at = {585, kTopRowY}}},
      // Folded: like, music and back under the settings button, drawn last.
      {.part = &M::addMenu},
  };
  return kRows;
}
