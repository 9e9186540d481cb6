// Banner: the host's one advert slot. The host shows at most one banner at a time: showing
// the header banner hides the footer one and the other way round, so a footer banner left by
// an earlier screen can never cover a screen that asked for the header.
#pragma once

#include <string_view>

enum class Banner { None, Header, Footer };

// The banner shown after the host method `hostMethod`, when `shown` was shown before; calls
// that are not about banners leave it as it was.
Banner bannerAfter(Banner shown, std::string_view hostMethod);

// "none", "header" or "footer", as the player's dump writes it.
const char* bannerName(Banner banner);
