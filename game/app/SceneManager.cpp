#include "app/SceneManager.h"

#include "app/ArrivalImages.h"
#include "dressup/DressUP.h"
#include "frame/ScreenLayer.h"
#include "makeup/MakeUp.h"
#include "screens/MainMenu.h"
#include "spa/Spa.h"

void SceneManager::OnMainMenu() { switchTo<MainMenu>("MainMenu"); }
void SceneManager::OnSpa() { switchTo<Spa>("Spa"); }
void SceneManager::OnMakeUp() { switchTo<MakeUp>("MakeUp"); }
void SceneManager::OnDressUP() { switchTo<DressUP>("DressUP"); }

namespace {
ScreenLayer* runningScreen() {
  engine::Stage* stage = engine::Stage::current();
  const engine::Scene* scene = stage ? stage->runningScene() : nullptr;
  if (!scene || scene->children().empty()) return nullptr;
  return dynamic_cast<ScreenLayer*>(scene->children().front().get());
}
}  // namespace

bool SceneManager::switchPending() {
  const ScreenLayer* screen = runningScreen();
  return screen && screen->isLeaving();
}

void SceneManager::go(engine::Layer* layer) {
  engine::Stage* stage = engine::Stage::current();
  if (!stage || !layer) return;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  if (stage->runningScene()) {
    if (ScreenLayer* leaving = runningScreen()) leaving->leaveScreen();
    auto* arriving = dynamic_cast<ScreenLayer*>(layer);
    if (arriving && ScreenLayer::handlingTouch()) arriving->holdTouchesThisFrame();
    stage->replaceScene(scene);
  } else {
    stage->runScene(scene);
  }
  decodeNextScreenAhead(*stage, layer->className());
}
