// The set-up's sprites, in creation order: later rows draw over earlier ones, so the figure's
// stack reads bottom to top and the controls lie over her. Only the banner frame (z 100)
// breaks the order.
#include <iterator>
#include <span>

#include "dressup/DressUPRows.h"

namespace {
constexpr const char* kFlyerImage = "dressup_Bindi3.png";
// The flyers' rows do not mark them hidden, so this far-off point is what keeps them out of sight
// until their first flight. It matters only until then: a flight moves the flyer to the tapped
// slot at scale 0, shows it, and hides it again on landing, where it stays until the next one.
constexpr engine::Vec2 kOffScreen{2000, 2000};
}  // namespace

// clang-format off
const SpriteRow<DressUP> DressUPRows::kSprites[] = {
    {&DressUP::background, {.name = "background", .image = "DressUP_BG.jpg", .fit = Fit::Window, .place = Place::WindowCentre}},
    {&DressUP::adPanel, {.name = "adPanel", .image = "AddPannel.png", .fit = Fit::Window, .at = {320, 1091}, .z = 100}},
    {&DressUP::body, {.name = "body", .image = "dressup_Type1_Dress10.png", .scale = 1.25, .place = Place::Figure, .at = {323, 536}}},
    {&DressUP::face, {.name = "face", .image = "Face_New_2.png", .scale = 0.9, .place = Place::Figure, .at = {319, 953}}},
    {&DressUP::necklaceLayer, {.name = "necklaceLayer", .image = "dressup_necklace2.png", .scale = 1.25, .place = Place::Figure, .at = {331, 943}, .hidden = true}},
    {&DressUP::bindiLayer, {.name = "bindiLayer", .image = "dressup_Bindi3.png", .scale = 1.5, .place = Place::Figure, .at = {335, 1078}, .hidden = true}},
    {&DressUP::hairLayer, {.name = "hairLayer", .image = "dressup_hair1.png", .scale = 0.9, .place = Place::Figure, .at = {317, 955}}},
    {&DressUP::earringLayer, {.name = "earringLayer", .image = "dressup_earring1.png", .scale = 1.5, .place = Place::Figure, .at = {333, 1006}, .hidden = true, .rotation = -4}},
    {&DressUP::tikaLayer, {.name = "tikaLayer", .image = "dressup_tika4.png", .scale = 1.5, .place = Place::Figure, .at = {333, 1107}, .hidden = true}},
    // Saree 10's tassel place, where a tassel hangs on the dress she starts in.
    {&DressUP::latkanLayer, {.name = "latkanLayer", .image = "dressup_latkan8.png", .scale = 1.5, .place = Place::Figure, .at = {268, 707}, .hidden = true}},
    {&DressUP::noseRingLayer, {.name = "noseRingLayer", .image = "dressup_nosering10.png", .scale = 1.5, .place = Place::Figure, .at = {361, 1035}, .hidden = true}},

    {&DressUP::hairIcon, {.name = "hairIcon", .image = "dress_Panel_thumb_Hair.png", .scale = 0.9, .at = {480, 60}}},
    {&DressUP::necklaceIcon, {.name = "necklaceIcon", .image = "dress_Panel_thumb_neckace.png", .scale = 0.9, .at = {160, 60}, .hidden = true}},
    {&DressUP::earringIcon, {.name = "earringIcon", .image = "dress_Panel_thumb_Earring.png", .scale = 0.9, .at = {320, 60}, .hidden = true}},
    {&DressUP::bindiIcon, {.name = "bindiIcon", .image = "dress_Panel_thumb_Bindi.png", .scale = 0.9, .at = {480, 60}, .hidden = true}},
    {&DressUP::tikaIcon, {.name = "tikaIcon", .image = "dress_Panel_thumb_tika.png", .scale = 0.9, .at = {160, 60}, .hidden = true}},
    {&DressUP::noseRingIcon, {.name = "noseRingIcon", .image = "dress_Panel_thumb_Nathani.png", .scale = 0.9, .at = {320, 60}, .hidden = true}},
    {&DressUP::sareeIcon, {.name = "sareeIcon", .image = "dress_Panel_thumb_saree.png", .scale = 0.9, .at = {160, 60}}},
    {&DressUP::salwarIcon, {.name = "salwarIcon", .image = "dress_Panel_thumb_salwar.png", .scale = 0.9, .at = {320, 60}}},
    {&DressUP::latkanIcon, {.name = "latkanIcon", .image = "dress_Panel_thumb_latkan.png", .scale = 0.9, .at = {480, 60}, .hidden = true}},
    {&DressUP::categoryPrevButton, {.name = "categoryPrevButton", .image = "BT_Back.png", .at = {45, 65}, .opacity = 120}},
    {&DressUP::categoryNextButton, {.name = "categoryNextButton", .image = "BT_Prive.png", .at = {595, 65}}},

    {&DressUP::sidePanel, {.name = "sidePanel", .image = "Mackup_SidePanel.png", .place = Place::Panel, .at = {561, 700}}},
    {{&DressUP::thumbSlots, 0}, {.name = "thumbSlots", .image = "dressup_Thumb_hair1.png", .place = Place::Panel, .at = {559, 898}}},
    {{&DressUP::thumbSlots, 1}, {.name = "thumbSlots", .image = "dressup_Thumb_hair2.png", .place = Place::Panel, .at = {559, 804}}},
    {{&DressUP::thumbSlots, 2}, {.name = "thumbSlots", .image = "dressup_Thumb_hair3.png", .place = Place::Panel, .at = {559, 710}}},
    {{&DressUP::thumbSlots, 3}, {.name = "thumbSlots", .image = "dressup_Thumb_hair4.png", .place = Place::Panel, .at = {559, 616}}},
    {{&DressUP::thumbSlots, 4}, {.name = "thumbSlots", .image = "dressup_Thumb_hair5.png", .place = Place::Panel, .at = {559, 521}}},
    {{&DressUP::thumbSlots, 5}, {.name = "thumbSlots", .image = "dressup_Thumb_hair6.png", .place = Place::Panel, .at = {559, 898}, .hidden = true}},
    {{&DressUP::thumbSlots, 6}, {.name = "thumbSlots", .image = "dressup_Thumb_hair7.png", .place = Place::Panel, .at = {559, 804}, .hidden = true}},
    {{&DressUP::thumbSlots, 7}, {.name = "thumbSlots", .image = "dressup_Thumb_hair8.png", .place = Place::Panel, .at = {559, 710}, .hidden = true}},
    {{&DressUP::thumbSlots, 8}, {.name = "thumbSlots", .image = "dressup_Thumb_hair9.png", .place = Place::Panel, .at = {559, 616}, .hidden = true}},
    {{&DressUP::thumbSlots, 9}, {.name = "thumbSlots", .image = "dressup_Thumb_hair10.png", .place = Place::Panel, .at = {559, 521}, .hidden = true}},
    {{&DressUP::thumbSlots, 10}, {.name = "thumbSlots", .image = "dressup_dress1_Thumb11.png", .place = Place::Panel, .at = {559, 898}, .hidden = true}},
    {&DressUP::removeButton, {.name = "removeButton", .image = "UnSelected_Icon.png", .at = {581, 967}, .hidden = true}},
    {&DressUP::thumbPrevButton, {.name = "thumbPrevButton", .image = "Mackup_Side_Prev.png", .place = Place::Panel, .at = {559, 995}, .opacity = 120}},
    {&DressUP::thumbNextButton, {.name = "thumbNextButton", .image = "Mackup_SideNext.png", .place = Place::Panel, .at = {559, 410}}},

    // Created once and reused by every flight.
    {&DressUP::bindiFlyer, {.name = "bindiFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
    {&DressUP::tikaFlyer, {.name = "tikaFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
    {&DressUP::latkanFlyer, {.name = "latkanFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
    {&DressUP::earringFlyer, {.name = "earringFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
    {&DressUP::noseRingFlyer, {.name = "noseRingFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
    {&DressUP::necklaceFlyer, {.name = "necklaceFlyer", .image = kFlyerImage, .place = Place::Panel, .at = kOffScreen}},
};

// Kept out of kSprites because it has to be created after the menu, which addMenu builds between
// the two tables. As a row of kSprites it would come before the menu's buttons and change the
// creation order that decides what draws over what. The snapshot hides this button with the other
// controls, so it does not appear in the saved picture.
const SpriteRow<DressUP> DressUPRows::kDownload{
    &DressUP::downloadButton, {.name = "downloadButton", .image = "download.png", .at = {55, 955}}};
// clang-format on

void DressUP::addSprites() {
  // Taken once and used for both tables, so the download button is placed by the same rules as the
  // rest of the screen. setUp calls this method only after setUpFrame has succeeded.
  const Placement rules = placement();
  // The rows name the members their sprites belong to, and the later set-up steps rely on those
  // members: the blink dereferences face, and bindNavigation passes on the arrows and thumbSlots.
  // The span takes its length from the array, so a new row needs no count changed. That works only
  // below the table's definition, because the header declares kSprites without a size; moving this
  // call to another source file would stop it compiling.
  createSprites<DressUP>(*this, std::span(DressUPRows::kSprites), rules);
  // Fills likeButton, backButton and settingsButton, which have no row in the sprite tables.
  // hideControls and showControls use all three without a null check, so the menu must be built
  // before a snapshot can be taken.
  addMenu();
  // A single row is not an array, so its address and a count of 1 make the span that createSprites
  // takes. This must stay the last step for the download button to follow the menu in creation
  // order.
  createSprites<DressUP>(*this, std::span(&DressUPRows::kDownload, 1), rules);
}
