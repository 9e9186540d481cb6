/*
 * Carries the game's calls into JavaScript. Text and file bytes cross as pointers into the wasm
 * memory, with a byte length or a closing NUL, and the EM_JS bodies decode or copy them before
 * handing them to the page. The calls are synchronous, so a caller's string need only live until
 * the call returns.
 */
#include "PageBridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(void, makeover_page_host_call, (const char* method, int length), {
  window.makeover.hostCall(UTF8ToString(method, length));
});
// slice copies the bytes; a subarray view would change once the caller's string is freed and its
// memory reused.
EM_JS(void, makeover_page_picture, (const char* bytes, int length), {
  window.makeover.addPicture(HEAPU8.slice(bytes, bytes + length));
});
// Keyed by name, so a second dump under the same name replaces the first.
EM_JS(void, makeover_page_dump, (const char* name, const char* text, int length), {
  window.makeover.dumps[UTF8ToString(name)] = UTF8ToString(text, length);
});
EM_JS(void, makeover_page_shot, (const char* name, const char* bytes, int length), {
  window.makeover.addShot(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, makeover_page_script_done, (int failed), {
  window.makeover.scriptFinished(failed !== 0);
});
EM_JS(void, makeover_page_first_frame, (), {
  window.makeover.firstFrame();
});
EM_JS(int, makeover_page_screen_ready, (const char* screen, int length), {
  return window.makeover.screenReady(UTF8ToString(screen, length)) ? 1 : 0;
});
EM_JS(void, makeover_page_start_failed, (const char* why), {
  window.makeover.startFailed(UTF8ToString(why));
});
// clang-format on

namespace page {

// A string_view need not end in a NUL, so its size goes along: "BannerHide" is read as at most 10
// bytes.
void hostCall(std::string_view method) { makeover_page_host_call(method.data(), static_cast<int>(method.size())); }
void offerPicture(const std::string& png) { makeover_page_picture(png.data(), static_cast<int>(png.size())); }
void offerDump(const std::string& name, const std::string& json) {
  makeover_page_dump(name.c_str(), json.data(), static_cast<int>(json.size()));
}
void offerShot(const std::string& name, const std::string& png) {
  makeover_page_shot(name.c_str(), png.data(), static_cast<int>(png.size()));
}
void scriptDone(bool failed) { makeover_page_script_done(failed ? 1 : 0); }
void firstFrameShown() { makeover_page_first_frame(); }
void startFailed(const std::string& why) { makeover_page_start_failed(why.c_str()); }
bool screenFilesReady(std::string_view screen) {
  return makeover_page_screen_ready(screen.data(), static_cast<int>(screen.size())) != 0;
}

}  // namespace page

#else

namespace page {

void hostCall(std::string_view) {}
void offerPicture(const std::string&) {}
void offerDump(const std::string&, const std::string&) {}
void offerShot(const std::string&, const std::string&) {}
void scriptDone(bool) {}
void firstFrameShown() {}
void startFailed(const std::string&) {}
// True because no page fetches files here: false would keep a caller that waits for them waiting
// forever.
bool screenFilesReady(std::string_view) { return true; }

}  // namespace page

#endif
