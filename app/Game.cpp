#include "app/Game.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/GameTypes.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedStroke.h"
#include "platform/io/Instantiate.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/ProgramUrlOpener.h"
#include "platform/services/SystemLanguage.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/TextTextureCache.h"

#ifndef INKSHIELD_ASSETS_DIR
#define INKSHIELD_ASSETS_DIR "assets"
#endif

namespace app {

// Declared in the order they must be made; destroyed in reverse, so systems leave the runtime
// before it dies.
struct Game::Systems {
  Systems(const platform::RendererOptions& video, const platform::ads::AdBehaviour& adBehaviour,
          uint64_t seed)
      : renderer(video), ads(adBehaviour, seed) {}
  ~Systems() {
    runtime.DestroyAllObjects();
    platform::UrlOpener::Install(nullptr);
  }
  platform::Runtime runtime;
  platform::Renderer renderer;
  platform::TextTextureCache textCache{renderer};
  // Before input, which hands it the touches it claims.
  platform::ads::SimulatedAdNetwork ads;
  platform::PhysicsWorld physics;
  platform::InputSystem input;
  platform::TweenSystem tweens{runtime};
  // Null when links are only logged.
  std::unique_ptr<platform::ProgramUrlOpener> links;
};

namespace {

void RegisterTypes() {
  platform::RegisterRenderTypes();
  platform::RegisterPhysicsTypes();
  platform::RegisterUiTypes();
  platform::RegisterAudioTypes();
  RegisterGameTypes();
}

// The developer's frame-rate corner: a canvas of its own above every scene's, kept across loads.
bool ShowFrameRate(platform::Runtime& rt) {
  std::string error;
  const auto corner =
      platform::Assets::Load<platform::Template>("templates/FrameRateCorner.json", error);
  platform::GameObject* root = corner ? platform::Instantiate(*corner) : nullptr;
  if (!root) {
    platform::log::Error("Cannot show the frame rate: {0}", corner ? "bad template" : error);
    return false;
  }
  rt.DontDestroyOnLoad(*root);
  return true;
}

}  // namespace

Game::Game(const Options& options) : options_(options) {
  if (options_.seed) platform::Random::Seed(*options_.seed);
  // Headless runs have no one to listen: a silent device, unless the caller chose another.
  if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path assets = options_.assetsDir.empty()
                                           ? platform::io::FindAssetsDir(INKSHIELD_ASSETS_DIR)
                                           : std::filesystem::path(options_.assetsDir);
  if (!options_.settingsDir.empty()) platform::StoredSettings::SetDirectory(options_.settingsDir);
  platform::SystemLanguage::SetOverride(options_.language);

  RegisterTypes();
  // The account identifiers and the network's behaviour; --ads changes the behaviour.
  std::string adError;
  if (!platform::ads::AdSettings::Load(assets / "settings" / "ads.json", adError)) {
    platform::log::Error("Cannot read the ad settings: {0}", adError);
    return;
  }
  platform::ads::AdBehaviour adBehaviour = platform::ads::AdSettings::Behaviour();
  if (!adBehaviour.Apply(options_.ads, adError)) {
    platform::log::Error("{0}", adError);
    return;
  }
  platform::RendererOptions video;
  video.headless = options_.headless;
  // Nobody sees a headless run's frames: only the screenshot at exit is drawn.
  video.drawOnlyOnCapture = options_.headless && !options_.drawEveryFrame;
  // Fixed frame times stand for the time that passes: the device's clock follows them, so that
  // a run plays the same however fast the machine goes through its frames.
  platform::DeviceClock::FollowRuntime(FixedStep());
  systems_ = std::make_unique<Systems>(video, adBehaviour, options_.seed.value_or(0));
  platform::Runtime& rt = systems_->runtime;
  if (!systems_->renderer.ok()) return;  // the reason is logged
  if (!platform::io::InstallSceneFiles(rt, assets)) return;
  if (!platform::PhysicsWorld::LoadSettings((assets / "settings" / "physics.json").string())) {
    return;  // the reason is logged
  }
  platform::AudioSystem::Open();

  // A headless run has no desktop to open a link on, unless a program is named for it.
  if (!options_.urlOpener.empty() || !options_.headless) {
    systems_->links = std::make_unique<platform::ProgramUrlOpener>(
        options_.urlOpener.empty() ? "xdg-open" : options_.urlOpener);
    platform::UrlOpener::Install(systems_->links.get());
  }
  rt.AddSystem(systems_->input);
  rt.AddSystem(systems_->ads);
  systems_->input.SetCapture(&systems_->ads);
  rt.AddSystem(systems_->physics);
  rt.AddSystem(systems_->tweens);
  rt.AddSystem(systems_->renderer);

  if (!options_.input.empty()) {
    std::string error;
    auto stroke = platform::ScriptedStroke::Load(options_.input, error);
    if (!stroke) {
      platform::log::Error("Cannot read the input script {0}: {1}", options_.input, error);
      return;
    }
    systems_->input.Play(std::move(*stroke));
  }
  if (!platform::io::StartScene(rt, options_.scene)) return;
  if (options_.showFps && !ShowFrameRate(rt)) return;
  ok_ = true;
}

Game::~Game() {
  systems_.reset();
  platform::DeviceClock::FollowRuntime(false);
  platform::AudioSystem::Close();
  // Also releases what SDL's subsystems left behind (its D-Bus connection, for one).
  SDL_Quit();
}

int Game::Run() {
  platform::Runtime& rt = systems_->runtime;
  using Clock = std::chrono::steady_clock;
  // A fixed frame time keeps scripted and headless runs reproducible; a real window paces
  // itself to the target frame rate and measures the time that really passed.
  const bool fixedStep = FixedStep();
  auto last = Clock::now();
  for (long frame = 0; !rt.quitRequested(); ++frame) {
    if (options_.frames && frame >= *options_.frames) break;
    const auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (fixedStep) elapsed = 1.0 / 60.0;
    // A stall (a debugger, a dragged window) must not hand physics a huge step.
    rt.Frame(std::min(elapsed, 0.1));
    if (!options_.headless) {
      const int fps =
          platform::Time::targetFrameRate() > 0 ? platform::Time::targetFrameRate() : 60;
      const auto budget = std::chrono::duration<double>(1.0 / fps);
      const auto spent = Clock::now() - now;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  rt.Quit();
  if (!options_.screenshot.empty() && !systems_->renderer.SaveScreenshot(options_.screenshot)) {
    return 1;
  }
  return 0;
}

}  // namespace app
