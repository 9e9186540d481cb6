/*
 * Holds the make-up station's category table, which ties each category's button and page to its
 * thumbnails, face layer, praise sounds and remembered global. MakeUp::putOn() and
 * restoreWornMakeUp() look a category up by number and work from its row, so what differs between
 * categories lives here as data. Page 1 holds categories 1 to 3, page 2 holds 4 and 5, page 3
 * holds 6 and 7, matching the three pages in MakeUp::layout().
 */
#include "makeup/MakeUpCatalogue.h"

#include "app/MakeupGlobals.h"
#include "makeup/MakeUp.h"

namespace {
using namespace content::makeup;
constexpr double kSecondRelease = 0.52;
// Being above zero, this also makes putOn() run the lipstick's sparkle on the station instead of
// the face layer, with the praise following through Reward::praise().
constexpr double kLipstickPraiseDelay = 0.3;
}  // namespace

std::span<const MakeUpCategory> MakeUp::categories() {
  // Rows stand in number order, the order in which ThumbStrip counts its categories. Praise is
  // indexed by item - 1, and a null entry means a sparkle without a voice: lipstick 3 plays
  // "Great.mp3", lipstick 2 nothing. The five y values serve both halves, so lipstick items 3 and
  // 8 both stand at 665. A row with a worn layer needs its global too, since putOn() and
  // restoreWornMakeUp() dereference it unchecked.
  static const MakeUpCategory kCategories[] = {
      {.number = 1,
       .page = 1,
       .button = &MakeUp::eyeballButton,
       .rest = {180, 125},
       .strip = {.pattern = kEyeball.thumbPattern, .y = {831, 737, 643, 549, 454}},
       .wornPattern = kEyeball.wornPattern,
       .worn = &MakeUp::eyeballLayer,
       .praise = {"fantastic.mp3", nullptr, "Awesome.mp3", nullptr, "perfect.mp3", nullptr, "Excellent.mp3", nullptr,
                  "fantastic.mp3", "Awesome.mp3"},
       .wear = {.global = &Eye_Dolo_IndexMain}},
      {.number = 2,
       .page = 1,
       .button = &MakeUp::eyelashButton,
       .rest = {340, 170},
       .strip = {.pattern = kEyelash.thumbPattern, .y = {845, 751, 657, 563, 468}},
       .wornPattern = kEyelash.wornPattern,
       .worn = &MakeUp::eyelashLayer,
       .praise = {"fantastic.mp3", nullptr, "perfect.mp3", "correct.mp3", "Great.mp3", nullptr, "Superb.mp3",
                  "thatsGreat.mp3", nullptr, "Wow.mp3"},
       .wear = {.global = &Eye_Papan_IndexMain}},
      {.number = 3,
       .page = 1,
       .button = &MakeUp::lipstickButton,
       .rest = {485, 172},
       .companion = &MakeUp::lipstickShadow,
       .companionRest = {485, 96},
       .strip = {.pattern = kLipstick.thumbPattern, .y = {850, 760, 665, 570, 475}},
       .wornPattern = kLipstick.wornPattern,
       .worn = &MakeUp::lipsLayer,
       .praise = {"Wow.mp3", nullptr, "Great.mp3", nullptr, "Excellent.mp3", nullptr, "Superb.mp3", nullptr,
                  "perfect.mp3", "fantastic.mp3"},
       .wear = {.global = &Lip_OnLady_IndexMain, .praiseDelay = kLipstickPraiseDelay}},
      {.number = 4,
       .page = 2,
       .button = &MakeUp::eyeshadowButton,
       .rest = {190, 145},
       .strip = {.pattern = kEyeshadow.thumbPattern, .y = {847, 752, 658, 570, 475}},
       .wornPattern = kEyeshadow.wornPattern,
       .worn = &MakeUp::eyeshadowLayer,
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "Great.mp3", nullptr, "Superb.mp3", nullptr, "fantastic.mp3",
                  nullptr, "Wow.mp3"},
       .wear = {.global = &Eye_Shadow_IndexMain, .extraRelease = kSecondRelease}},
      {.number = 5,
       .page = 2,
       .button = &MakeUp::eyelinerButton,
       .rest = {444, 120},
       .strip = {.pattern = kEyeliner.thumbPattern, .y = {846, 752, 659, 565, 473}},
       .wornPattern = kEyeliner.wornPattern,
       .worn = &MakeUp::eyelinerLayer,
       .praise = {"fantastic.mp3", "Excellent.mp3", "thatsGreat.mp3", nullptr, "Awesome.mp3", "fantastic.mp3", nullptr,
                  "perfect.mp3", "correct.mp3", "Wow.mp3"},
       .wear = {.global = &Eye_Line_IndexMain}},
      {.number = 6,
       .page = 3,
       .button = &MakeUp::eyebrowButton,
       .rest = {215, 122},
       .strip = {.pattern = kEyebrow.thumbPattern, .y = {847, 753, 659, 567, 473}},
       .wornPattern = kEyebrow.wornPattern,
       .worn = &MakeUp::eyebrowLayer,
       .praise = {"fantastic.mp3", "Excellent.mp3", "Great.mp3", nullptr, "perfect.mp3", nullptr, "Awesome.mp3",
                  "Excellent.mp3", "Superb.mp3", "Wow.mp3"},
       .wear = {.global = &Eye_Brow_IndexMain}},
      {.number = 7,
       .page = 3,
       .button = &MakeUp::blushButton,
       .rest = {400, 136},
       .strip = {.pattern = kBlush.thumbPattern, .y = {850, 755, 662, 568, 473}},
       .wornPattern = kBlush.wornPattern,
       .worn = &MakeUp::blushLayer,
       // Blush 1's "Exellent.mp3" is a file of its own, spelled so.
       .praise = {"Exellent.mp3", "Wow.mp3", "Superb.mp3", nullptr, "fantastic.mp3", "Great.mp3", nullptr,
                  "Awesome.mp3", "Wow.mp3", "fantastic.mp3"},
       .wear = {.global = &Glow_IndexMain, .extraRelease = kSecondRelease}},
  };
  // The span only views the table; being static, the table stays valid for callers that keep the
  // span or a pointer to a row.
  return kCategories;
}
