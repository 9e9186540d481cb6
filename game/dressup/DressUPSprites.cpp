// The set-up's sprites, in creation order: later rows draw over earlier ones, so the figure's
// stack reads bottom to top and the controls lie over her. Only the banner frame (z 100)
// breaks the order.
#include "dressup/DressUP.h"

namespace {
constexpr const char* kFlyerImage = "dressup_Bindi3.png";
constexpr engine::Vec2 kOffScreen{2000, 2000};

// A make-up family's layer on her face, where the catalogue cut its art; the rows give the
// figure rule its points before the figure's shift is taken off. Its first image is nothing:
// the worn item replaces it from the globals before anything is drawn.
constexpr SpriteLook makeUpLook(const char* name, const content::Family& family) {
  const content::WardrobeMakeUp* worn = dressup::wardrobeMakeUp(family);
  if (!worn) return {.name = name, .image = content::dressup::kEyesShutImage, .hidden = true};
  const content::LayerPlace& p = worn->place;
  return {.name = name,
          .image = content::dressup::kEyesShutImage,
          .scale = p.scale,
          .place = Place::Figure,
          .at = {p.x, p.y + kDressUPLayout.figureShiftY}};
}
}  // namespace

// clang-format off
std::span<const SpriteRow<DressUP>> DressUP::spriteRows() {
  using M = DressUP;
  static const SpriteRow<DressUP> kRows[] = {
      {.field = &M::background, .look = {.name = "background", .image = "DressUP_BG.jpg", .fit = Fit::Window, .place = Place::WindowCentre}},
      {.field = &M::adPanel, .look = {.name = "adPanel", .image = "AddPannel.png", .fit = Fit::Window, .at = {320, 1091}, .z = 100}},
      {.field = &M::body, .look = {.name = "body", .image = "dressup_Type1_Dress10.png", .scale = 1.25, .place = Place::Figure, .at = {323, 536}}},
      {.field = &M::face, .look = {.name = "face", .image = "Face_New_2.png", .scale = 0.9, .place = Place::Figure, .at = {319, 953}}},
      // The make-up she chose at the table, stacked as there, over her face and under her
      // jewellery and hair; each shows its worn item from the globals before anything is drawn.
      {.field = &M::lipsLayer, .look = makeUpLook("lipsLayer", content::makeup::kLipstick)},
      {.field = &M::eyeshadowLayer, .look = makeUpLook("eyeshadowLayer", content::makeup::kEyeshadow)},
      {.field = &M::eyelinerLayer, .look = makeUpLook("eyelinerLayer", content::makeup::kEyeliner)},
      {.field = &M::eyeballLayer, .look = makeUpLook("eyeballLayer", content::makeup::kEyeball)},
      {.field = &M::eyelashLayer, .look = makeUpLook("eyelashLayer", content::makeup::kEyelash)},
      {.field = &M::eyebrowLayer, .look = makeUpLook("eyebrowLayer", content::makeup::kEyebrow)},
      {.field = &M::blushLayer, .look = makeUpLook("blushLayer", content::makeup::kBlush)},
      {.field = &M::necklaceLayer, .look = {.name = "necklaceLayer", .image = "dressup_necklace2.png", .scale = 1.25, .place = Place::Figure, .at = {331, 943}, .hidden = true}},
      {.field = &M::bindiLayer, .look = {.name = "bindiLayer", .image = "dressup_Bindi3.png", .scale = 1.5, .place = Place::Figure, .at = {335, 1078}, .hidden = true}},
      {.field = &M::hairLayer, .look = {.name = "hairLayer", .image = "dressup_hair1.png", .scale = 0.9, .place = Place::Figure, .at = {317, 955}}},
      {.field = &M::earringLayer, .look = {.name = "earringLayer", .image = "dressup_earring1.png", .scale = 1.5, .place = Place::Figure, .at = {333, 1006}, .hidden = true, .rotation = -4}},
      {.field = &M::tikaLayer, .look = {.name = "tikaLayer", .image = "dressup_tika4.png", .scale = 1.5, .place = Place::Figure, .at = {333, 1107}, .hidden = true}},
      // Saree 10's tassel place, where a tassel hangs on the dress she starts in.
      {.field = &M::latkanLayer, .look = {.name = "latkanLayer", .image = "dressup_latkan8.png", .scale = 1.5, .place = Place::Figure, .at = {268, 707}, .hidden = true}},
      {.field = &M::noseRingLayer, .look = {.name = "noseRingLayer", .image = "dressup_nosering10.png", .scale = 1.5, .place = Place::Figure, .at = {361, 1035}, .hidden = true}},

      {.field = &M::hairIcon, .look = {.name = "hairIcon", .image = "dress_Panel_thumb_Hair.png", .scale = 0.9, .at = {480, 60}}},
      {.field = &M::necklaceIcon, .look = {.name = "necklaceIcon", .image = "dress_Panel_thumb_neckace.png", .scale = 0.9, .at = {160, 60}, .hidden = true}},
      {.field = &M::earringIcon, .look = {.name = "earringIcon", .image = "dress_Panel_thumb_Earring.png", .scale = 0.9, .at = {320, 60}, .hidden = true}},
      {.field = &M::bindiIcon, .look = {.name = "bindiIcon", .image = "dress_Panel_thumb_Bindi.png", .scale = 0.9, .at = {480, 60}, .hidden = true}},
      {.field = &M::tikaIcon, .look = {.name = "tikaIcon", .image = "dress_Panel_thumb_tika.png", .scale = 0.9, .at = {160, 60}, .hidden = true}},
      {.field = &M::noseRingIcon, .look = {.name = "noseRingIcon", .image = "dress_Panel_thumb_Nathani.png", .scale = 0.9, .at = {320, 60}, .hidden = true}},
      {.field = &M::sareeIcon, .look = {.name = "sareeIcon", .image = "dress_Panel_thumb_saree.png", .scale = 0.9, .at = {160, 60}}},
      {.field = &M::salwarIcon, .look = {.name = "salwarIcon", .image = "dress_Panel_thumb_salwar.png", .scale = 0.9, .at = {320, 60}}},
      {.field = &M::latkanIcon, .look = {.name = "latkanIcon", .image = "dress_Panel_thumb_latkan.png", .scale = 0.9, .at = {480, 60}, .hidden = true}},
      {.field = &M::categoryPrevButton, .look = {.name = "categoryPrevButton", .image = "BT_Back.png", .at = {45, 65}, .opacity = 120}},
      {.field = &M::categoryNextButton, .look = {.name = "categoryNextButton", .image = "BT_Prive.png", .at = {595, 65}}},

      {.field = &M::sidePanel, .look = {.name = "sidePanel", .image = "Mackup_SidePanel.png", .place = Place::Panel, .at = {561, 700}}},
      // The strip's eleven slots (the eleventh never shows), then its arrows.
      {.part = &M::addThumbSlots},
      // Placed as the side panel is, so the gap between them grows with the panel on a large
      // window instead of closing (on 640 x 1136 it stands at (581, 967) as before).
      {.field = &M::removeButton, .look = {.name = "removeButton", .image = "UnSelected_Icon.png", .place = Place::Panel, .at = {581, 1097}, .hidden = true}},
      {.part = &M::addThumbArrows},

      // Created once and reused by every flight.
      {.field = &M::bindiFlyer, .look = {.name = "bindiFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      {.field = &M::tikaFlyer, .look = {.name = "tikaFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      {.field = &M::latkanFlyer, .look = {.name = "latkanFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      {.field = &M::earringFlyer, .look = {.name = "earringFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      {.field = &M::noseRingFlyer, .look = {.name = "noseRingFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      {.field = &M::necklaceFlyer, .look = {.name = "necklaceFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
      // The folded menu, then the download button over it.
      {.part = &M::addMenu},
      {.field = &M::downloadButton, .look = {.name = "downloadButton", .image = "download.png", .at = {55, 955}}},
  };
  return kRows;
}
// clang-format on
