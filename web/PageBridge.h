// PageBridge: what the game tells the web page around it. Each call lands in the page's
// `window.makeover` object (web/page/makeover.js), which turns it into page behaviour and a
// page event. Outside a browser build the calls do nothing, so the rest of web/ stays plain.
#pragma once

#include <string>
#include <string_view>

namespace page {

// A host call ("BannerShow_Header", "ImageAddInJava", ...), as the Android activity gets it.
void hostCall(std::string_view method);
// A saved picture's PNG file, for the page's gallery.
void offerPicture(const std::string& png);
// Script mode: a `dump` (JSON text) or a `shot` (a PNG file) by the file name the script gave.
void offerDump(const std::string& name, const std::string& json);
void offerShot(const std::string& name, const std::string& png);
// Script mode: the script has run to its end; `failed` when a shot or dump could not be saved.
void scriptDone(bool failed);
// The first frame is on the canvas: the page takes its loading bar away.
void firstFrameShown();
// Whether `screen`'s files are here: the page fetches them as a player goes, and the game
// builds the screen only once they are (the stage's switch gate). Always true in script mode,
// whose files all come before it starts.
bool screenFilesReady(std::string_view screen);
// The game cannot start (no WebGL, a bad script): the page says so instead of its loading bar.
void startFailed(const std::string& why);

}  // namespace page
