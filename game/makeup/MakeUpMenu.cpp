// The top row: the settings menu fanning out sideways (back, music, like) and folding back
// under the settings button, 0.9 s each way; back returns to the spa.
#include "app/SceneManager.h"
#include "makeup/MakeUp.h"

void MakeUp::bindMenu() {
  const MenuButtons buttons = menu_.create(*this, kMakeUpMenu, &SceneManager::OnSpa);
  likeButton = buttons.like;
  backButton = buttons.back;
  settingsButton = buttons.settings;
}

void MakeUp::MenuAnimation() { menu_.MenuAnimation(); }
