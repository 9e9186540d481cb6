/*
 * Builds the wardrobe scene and readies its layer in a fixed order: the blink, the navigation
 * bindings and the first category each need sprites or bindings made by an earlier step.
 */
#include "dressup/DressUP.h"

#include "dressup/DressUPCatalogue.h"
#include "frame/Blink.h"
#include "platform/InterfaceJNI.h"

using namespace dressup;

engine::Scene* DressUP::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (DressUP* layer = create()) scene->addChild(layer);
  return scene;
}

bool DressUP::setUp() {
  if (!setUpFrame()) return false;
  addSprites();
  restartBlink(*face, kDressUPBlink);
  bindNavigation();
  // She starts in saree 10 with the saree thumbnails popping in.
  strip_.chooseCategory(1);
  InterfaceJNI::BannerShow_Header();
  startTwinkles();
  InterfaceJNI::IntertialCall();
  return true;
}
