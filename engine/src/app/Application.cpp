/*
 * Registers the latest constructed Application for global lookup.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {
Application* gApplication = nullptr;
}  // namespace

Application::Application() { gApplication = this; }

Application::~Application() {
  // Destroying an older instance leaves a newer one registered.
  if (gApplication == this) gApplication = nullptr;
}

Application* Application::instance() { return gApplication; }

}  // namespace engine
