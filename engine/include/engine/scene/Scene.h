// Scene: the root of what is shown; sized to the window once it has its services (the Stage
// gives a scene its own when it shows it).
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return make<Scene>(); }
  static Scene* create(Services& services);
  const char* className() const override { return "Scene"; }

 protected:
  void onServicesBound(Services& services) override;
};

// Layer: a full-window node that screens derive from; it holds their touch listener.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }
  static Layer* create(Services& services);
  const char* className() const override { return "Layer"; }

 protected:
  void onServicesBound(Services& services) override;
};

}  // namespace engine
