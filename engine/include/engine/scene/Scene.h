// Scene: the root of what is shown; sized to the window.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  Scene();
  const char* className() const override { return "Scene"; }
};

// Layer: a full-window node that screens derive from; it holds their touch listener.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  Layer();
  const char* className() const override { return "Layer"; }
};

}  // namespace engine
