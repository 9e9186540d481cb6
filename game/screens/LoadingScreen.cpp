/*
 * Builds the splash scene, starts the title's pulse and a one-shot timer, and asks SceneManager
 * for the main menu when that timer fires.
 */
#include "screens/LoadingScreen.h"

#include "app/SceneManager.h"
#include "platform/InterfaceJNI.h"
#include "screens/TitlePulse.h"

engine::Scene* LoadingScreen::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // If the layer can't be created, the scene is still returned, without it.
  if (LoadingScreen* layer = create()) scene->addChild(layer);
  return scene;
}

bool LoadingScreen::setUp() {
  if (!setUpFrame()) return false;
  bgSprite = addBackground("BG_Loading.jpg", "bgSprite");
  titleSprite = addSprite("Title.png", scales().designPoint({320, 568}), "titleSprite");
  titleSprite->runAction(makeTitlePulse(scales()));
  scheduleOnce(&LoadingScreen::StarAnimation_1, kShowSeconds);
  InterfaceJNI::BannerHide();
  return true;
}

void LoadingScreen::StarAnimation_1() { SceneManager::OnMainMenu(); }
