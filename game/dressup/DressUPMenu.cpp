// The settings menu: folded behind the settings button at the top left, it unfolds downwards
// to back, music and like in 0.9 s and walks back up in 1.5 s.
#include "app/SceneManager.h"
#include "dressup/DressUP.h"

void DressUP::addMenu() {
  const MenuButtons buttons = menu_.create(*this, kDressUPMenu, &SceneManager::OnMakeUp);
  likeButton = buttons.like;
  backButton = buttons.back;
  settingsButton = buttons.settings;
}

void DressUP::menuTapped(int button) { menu_.press(static_cast<MenuButton>(button)); }
