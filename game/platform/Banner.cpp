/*
 * Works out which banner is showing by looking a host method's name up in a small table, and names
 * the result.
 */
#include "platform/Banner.h"

namespace {

struct BannerCall {
  std::string_view hostMethod;
  Banner shown;
};

constexpr BannerCall kBannerCalls[] = {
    {.hostMethod = "BannerHide", .shown = Banner::None},
    {.hostMethod = "BannerShow_Header", .shown = Banner::Header},
    {.hostMethod = "BannerShow_Footer", .shown = Banner::Footer},
};

}  // namespace

Banner bannerAfter(Banner shown, std::string_view hostMethod) {
  for (const BannerCall& call : kBannerCalls) {
    if (call.hostMethod == hostMethod) return call.shown;
  }
  // A name outside the table, such as "IntertialCall", ends up here, so a shown footer stays the
  // footer.
  return shown;
}

const char* bannerName(Banner banner) {
  switch (banner) {
    case Banner::Header: return "header";
    case Banner::Footer: return "footer";
    case Banner::None: break;
  }
  return "none";
}
