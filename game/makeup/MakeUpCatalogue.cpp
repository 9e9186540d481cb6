#include "makeup/MakeUpCatalogue.h"

#include "app/MakeupGlobals.h"
#include "makeup/MakeUp.h"

namespace {
constexpr double kSecondRelease = 0.52;
constexpr double kLipstickPraiseDelay = 0.3;
}  // namespace

std::span<const MakeUpCategory> MakeUp::categories() {
  static const MakeUpCategory kCategories[] = {
      {.number = 1,
       .page = 1,
       .button = &MakeUp::eyeballButton,
       .rest = {180, 125},
       .strip = {.pattern = "Mackup_Thumb_eyeball%d.png", .y = {831, 737, 643, 549, 454}},
       .wear = {.layer = &MakeUp::eyeballLayer,
                 .wornPattern = "Mackup_Use_eyeball%d.png",
                 .global = &Eye_Dolo_IndexMain,
                 .praise = {"fantastic.mp3", nullptr, "Awesome.mp3", nullptr, "perfect.mp3", nullptr, "Excellent.mp3", nullptr, "fantastic.mp3", "Awesome.mp3"}}},
      {.number = 2,
       .page = 1,
       .button = &MakeUp::eyelashButton,
       .rest = {340, 170},
       .strip = {.pattern = "Mackup_Thumb_eyelash%d.png", .y = {845, 751, 657, 563, 468}},
       .wear = {.layer = &MakeUp::eyelashLayer,
                 .wornPattern = "Mackup_Use_eyelash%d.png",
                 .global = &Eye_Papan_IndexMain,
                 .praise = {"fantastic.mp3", nullptr, "perfect.mp3", "correct.mp3", "Great.mp3", nullptr, "Superb.mp3", "thatsGreat.mp3", nullptr, "Wow.mp3"}}},
      {.number = 3,
       .page = 1,
       .button = &MakeUp::lipstickButton,
       .rest = {485, 172},
       .companion = &MakeUp::lipstickShadow,
       .companionRest = {485, 96},
       .strip = {.pattern = "Mackup_Thumb_lipstic%d.png", .y = {850, 760, 665, 570, 475}},
       .wear = {.layer = &MakeUp::lipsLayer,
                 .wornPattern = "Mackup_Use_Lips%d.png",
                 .global = &Lip_OnLady_IndexMain,
                 .praise = {"Wow.mp3", nullptr, "Great.mp3", nullptr, "Excellent.mp3", nullptr, "Superb.mp3", nullptr, "perfect.mp3", "fantastic.mp3"}, .praiseDelay = kLipstickPraiseDelay}},
      {.number = 4,
       .page = 2,
       .button = &MakeUp::eyeshadowButton,
       .rest = {190, 145},
       .strip = {.pattern = "Mackup_Thumb_eyeshadow%d.png", .y = {847, 752, 658, 570, 475}},
       .wear = {.layer = &MakeUp::eyeshadowLayer,
                 .wornPattern = "Mackup_Use_eyeshadow%d.png",
                 .global = &Eye_Shadow_IndexMain,
                 .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "Great.mp3", nullptr, "Superb.mp3", nullptr, "fantastic.mp3", nullptr, "Wow.mp3"}, .extraRelease = kSecondRelease}},
      {.number = 5,
       .page = 2,
       .button = &MakeUp::eyelinerButton,
       .rest = {444, 120},
       .strip = {.pattern = "Mackup_Thumb_eyeliner%d.png", .y = {846, 752, 659, 565, 473}},
       .wear = {.layer = &MakeUp::eyelinerLayer,
                 .wornPattern = "Mackup_Use_eyeliner%d.png",
                 .global = &Eye_Line_IndexMain,
                 .praise = {"fantastic.mp3", "Excellent.mp3", "thatsGreat.mp3", nullptr, "Awesome.mp3", "fantastic.mp3", nullptr, "perfect.mp3", "correct.mp3", "Wow.mp3"}}},
      {.number = 6,
       .page = 3,
       .button = &MakeUp::eyebrowButton,
       .rest = {215, 122},
       .strip = {.pattern = "Mackup_Thumb_eyebrow%d.png", .y = {847, 753, 659, 567, 473}},
       .wear = {.layer = &MakeUp::eyebrowLayer,
                 .wornPattern = "Mackup_Use_eyebrow%d.png",
                 .global = &Eye_Brow_IndexMain,
                 .praise = {"fantastic.mp3", "Excellent.mp3", "Great.mp3", nullptr, "perfect.mp3", nullptr, "Awesome.mp3", "Excellent.mp3", "Superb.mp3", "Wow.mp3"}}},
      {.number = 7,
       .page = 3,
       .button = &MakeUp::blushButton,
       .rest = {400, 136},
       .strip = {.pattern = "Mackup_Thumb_blusher%d.png", .y = {850, 755, 662, 568, 473}},
       .wear = {.layer = &MakeUp::blushLayer,
                 .wornPattern = "Mackup_Use_blush%d.png",
                 .global = &Glow_IndexMain,
                 // Blush 1's "Exellent.mp3" is a file of its own, spelled so.
                 .praise = {"Exellent.mp3", "Wow.mp3", "Superb.mp3", nullptr, "fantastic.mp3", "Great.mp3", nullptr, "Awesome.mp3", "Wow.mp3", "fantastic.mp3"}, .extraRelease = kSecondRelease}},
  };
  return kCategories;
}
