/*
 * Gives scenes and layers the window's size in pixels as soon as services are bound, whether by
 * create() or by joining a tree that has them.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create(Services& services) {
  Scene* scene = make<Scene>();
  scene->bindServices(services);
  return scene;
}

Layer* Layer::create(Services& services) {
  Layer* layer = make<Layer>();
  layer->bindServices(services);
  return layer;
}

void Scene::onServicesBound(Services& services) { setContentSize(services.windowSizeInPixels()); }
void Layer::onServicesBound(Services& services) { setContentSize(services.windowSizeInPixels()); }

}  // namespace engine
