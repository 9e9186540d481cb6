/*
 * Ties each station's class to the name its switch goes by, and puts a built layer into a scene of
 * its own.
 */
#include "app/SceneManager.h"

#include "dressup/DressUP.h"
#include "makeup/MakeUp.h"
#include "screens/MainMenu.h"
#include "spa/Spa.h"

void SceneManager::OnMainMenu() { switchTo<MainMenu>("MainMenu"); }
void SceneManager::OnSpa() { switchTo<Spa>("Spa"); }
void SceneManager::OnMakeUp() { switchTo<MakeUp>("MakeUp"); }
void SceneManager::OnDressUP() { switchTo<DressUP>("DressUP"); }

engine::Scene* SceneManager::sceneAround(engine::Layer* layer) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

void SceneManager::go(engine::Layer* layer) {
  engine::Stage* stage = engine::Stage::current();
  // Runs at once, without switchTo's cache purge; with no stage or layer the current scene stays.
  if (!stage || !layer) return;
  stage->runScene(sceneAround(layer));
}
