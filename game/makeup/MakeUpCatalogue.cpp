#include "makeup/MakeUpCatalogue.h"

#include "app/MakeupGlobals.h"
#include "makeup/MakeUp.h"

namespace {
using namespace content::makeup;
constexpr double kSecondRelease = 0.52;
constexpr double kLipstickPraiseDelay = 0.3;
}  // namespace

std::span<const MakeUpCategory> MakeUp::categories() {
  static const std::array<MakeUpCategory, kMakeUpCategoryCount> kCategories = {{
      {.number = 1,
       .page = 1,
       .button = &MakeUp::eyeballButton,
       .layer = &MakeUp::eyeballLayer,
       .thumbnailPattern = kEyeball.thumbPattern,
       .wornPattern = kEyeball.wornPattern,
       .global = &Eye_Dolo_IndexMain,
       .slotY = {831, 737, 643, 549, 454},
       .praise = {"fantastic.mp3", nullptr, "Awesome.mp3", nullptr, "perfect.mp3", nullptr, "Excellent.mp3", nullptr,
                  "fantastic.mp3", "Awesome.mp3"}},
      {.number = 2,
       .page = 1,
       .button = &MakeUp::eyelashButton,
       .layer = &MakeUp::eyelashLayer,
       .thumbnailPattern = kEyelash.thumbPattern,
       .wornPattern = kEyelash.wornPattern,
       .global = &Eye_Papan_IndexMain,
       .slotY = {845, 751, 657, 563, 468},
       .praise = {"fantastic.mp3", nullptr, "perfect.mp3", "correct.mp3", "Great.mp3", nullptr, "Superb.mp3",
                  "thatsGreat.mp3", nullptr, "Wow.mp3"}},
      {.number = 3,
       .page = 1,
       .button = &MakeUp::lipstickButton,
       .layer = &MakeUp::lipsLayer,
       .thumbnailPattern = kLipstick.thumbPattern,
       .wornPattern = kLipstick.wornPattern,
       .global = &Lip_OnLady_IndexMain,
       .slotY = {850, 760, 665, 570, 475},
       .praise = {"Wow.mp3", nullptr, "Great.mp3", nullptr, "Excellent.mp3", nullptr, "Superb.mp3", nullptr,
                  "perfect.mp3", "fantastic.mp3"},
       .praiseDelay = kLipstickPraiseDelay},
      {.number = 4,
       .page = 2,
       .button = &MakeUp::eyeshadowButton,
       .layer = &MakeUp::eyeshadowLayer,
       .thumbnailPattern = kEyeshadow.thumbPattern,
       .wornPattern = kEyeshadow.wornPattern,
       .global = &Eye_Shadow_IndexMain,
       .slotY = {847, 752, 658, 570, 475},
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "Great.mp3", nullptr, "Superb.mp3", nullptr, "fantastic.mp3",
                  nullptr, "Wow.mp3"},
       .extraRelease = kSecondRelease},
      {.number = 5,
       .page = 2,
       .button = &MakeUp::eyelinerButton,
       .layer = &MakeUp::eyelinerLayer,
       .thumbnailPattern = kEyeliner.thumbPattern,
       .wornPattern = kEyeliner.wornPattern,
       .global = &Eye_Line_IndexMain,
       .slotY = {846, 752, 659, 565, 473},
       .praise = {"fantastic.mp3", "Excellent.mp3", "thatsGreat.mp3", nullptr, "Awesome.mp3", "fantastic.mp3", nullptr,
                  "perfect.mp3", "correct.mp3", "Wow.mp3"}},
      {.number = 6,
       .page = 3,
       .button = &MakeUp::eyebrowButton,
       .layer = &MakeUp::eyebrowLayer,
       .thumbnailPattern = kEyebrow.thumbPattern,
       .wornPattern = kEyebrow.wornPattern,
       .global = &Eye_Brow_IndexMain,
       .slotY = {847, 753, 659, 567, 473},
       .praise = {"fantastic.mp3", "Excellent.mp3", "Great.mp3", nullptr, "perfect.mp3", nullptr, "Awesome.mp3",
                  "Excellent.mp3", "Superb.mp3", "Wow.mp3"}},
      {.number = 7,
       .page = 3,
       .button = &MakeUp::blushButton,
       .layer = &MakeUp::blushLayer,
       .thumbnailPattern = kBlush.thumbPattern,
       .wornPattern = kBlush.wornPattern,
       .global = &Glow_IndexMain,
       .slotY = {850, 755, 662, 568, 473},
       // Blush 1's "Exellent.mp3" is a file of its own, spelled so.
       .praise = {"Exellent.mp3", "Wow.mp3", "Superb.mp3", nullptr, "fantastic.mp3", "Great.mp3", nullptr,
                  "Awesome.mp3", "Wow.mp3", "fantastic.mp3"},
       .extraRelease = kSecondRelease},
  }};
  return kCategories;
}

const MakeUpCategory* MakeUp::category(int number) {
  if (number < 1 || number > kMakeUpCategoryCount) return nullptr;
  return &categories()[static_cast<std::size_t>(number - 1)];
}

int MakeUp::firstCategoryOfPage(int page) {
  for (const MakeUpCategory& c : categories()) {
    if (c.page == page) return c.number;
  }
  return 0;
}
