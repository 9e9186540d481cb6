// The spa's buttons: the fold-out settings menu at the top left and the next-scene button.
#include "app/SceneManager.h"
#include "spa/Spa.h"

void Spa::addMenu() {
  const MenuButtons buttons = menu_.create(*this, kSpaMenu, &SceneManager::OnMainMenu);
  likeButton = buttons.like;
  backButton = buttons.back;
  settingsButton = buttons.settings;
}

// The next station whatever the progress, at once and without a sound.
void Spa::NextScene(int) { SceneManager::OnMakeUp(); }
