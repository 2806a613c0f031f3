/*
 * Polls the first touch each frame and routes its phase to BeginDraw, Draw or EndDraw. BeginDraw
 * creates the stroke, Draw probes for obstacles before it offers a point, and EndDraw either
 * discards the stroke, so that the next touch can try again, or keeps it and sets endedDrawing,
 * which stops OnFrame from then on. The steps share lastPoint, where the finger was last free, and
 * the pair isSoundOn and isSoundOff, which keeps the drawing sound in step with the finger.
 * Touches wait for isLoaded, which OnSceneStart sets.
 */
#include "game/Line/LineDrawer.h"

#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/SoundManager.h"
#include "game/Line/Line.h"
#include "game/Line/LinePolygonCollider.h"
#include "game/MouseEventsHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/io/Instantiate.h"
#include "platform/io/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PolylineSimplifier.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Line {

namespace {

// Tolerance of the simplification of a finished stroke, in world units.
constexpr float kSimplifyTolerance = 0.01f;
// The drawing sound resumes once the finger has moved farther than this since the last free
// frame.
constexpr float kSoundResumeDistance = 0.001f;
constexpr float kHintFadeSeconds = 0.75f;

}  // namespace

void LineDrawer::Reflect(platform::TypeBuilder<LineDrawer>& t) {
  t.Field("LinePrefabs", &LineDrawer::LinePrefabs);
  t.Field("linePointsMinDistance", &LineDrawer::linePointsMinDistance);
  t.Field("linePointsMinTime", &LineDrawer::linePointsMinTime);
  t.Field("linePointsMinTimeDistance", &LineDrawer::linePointsMinTimeDistance);
  t.Field("lineWidth", &LineDrawer::lineWidth);
  t.Field("firstTime", &LineDrawer::firstTime);
  t.Field("galamAudioClip", &LineDrawer::galamAudioClip);
  t.Field("lineColor", &LineDrawer::lineColor);
  t.Field("dangerLineColor", &LineDrawer::dangerLineColor);
  t.Field("preLastPoint", &LineDrawer::preLastPoint);
  t.Field("lastPoint", &LineDrawer::lastPoint);
  t.Field("lastPointDistance", &LineDrawer::lastPointDistance);
  t.Field("audioSource", &LineDrawer::audioSource);
  t.Field("MousePos", &LineDrawer::MousePos);
  t.Field("inkBar", &LineDrawer::inkBar);
  t.Field("lastPosition", &LineDrawer::lastPosition);
  t.Field("blockName", &LineDrawer::blockName);
  t.Field("validateInk", &LineDrawer::validateInk);
  t.Field("currentDragPosition", &LineDrawer::currentDragPosition);
  t.Field("stopping", &LineDrawer::stopping);
  t.Field("soundManager", &LineDrawer::soundManager);
  t.Field("isSoundOn", &LineDrawer::isSoundOn);
  t.Field("isLoaded", &LineDrawer::isLoaded);
  t.Field("isSoundOff", &LineDrawer::isSoundOff);
}

void LineDrawer::OnSceneStart() {
  soundManager = Engine::SoundManager::soundManager.Get();
  if (!inkBar) inkBar = Engine::InkBar::inkBar.Get();
  isLoaded = true;
  _camera = platform::Camera::main();
  // PlaySound and StopSound reach the source through the sound manager, so this object's audio
  // source is handed over here; without a manager the drawing is silent.
  if (soundManager) soundManager->_audioSource = gameObject().GetComponent<platform::AudioSource>();
  gameEngine = Engine::GameEngine::Engine.Get();
  // Without an engine the name stays empty, and IsHit then treats the player's own line like any
  // other collider.
  if (gameEngine) lineName = gameEngine->lineName;
}

void LineDrawer::OnFrame() {
  if (endedDrawing) return;
  if (!_drawing && gameEngine && !gameEngine->gameStarted && isSoundOn) {
    isSoundOff = false;
    if (soundManager) soundManager->WinAudio();
    StopSound();
  }
  if (platform::Input::touchCount() == 0 || !isLoaded) return;
  const platform::TouchPhase phase = platform::Input::GetTouch(0).phase;
  if (startedDrawing && _drawing) {
    if ((phase == platform::TouchPhase::Moved || phase == platform::TouchPhase::Stationary) &&
        currentDrawingLine) {
      // Draw can itself end the stroke when the ink is out. The phase is Moved or Stationary then,
      // so the check below does not end it a second time.
      Draw();
    }
    if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled) {
      EndDraw();
    }
  } else if (phase == platform::TouchPhase::Began || phase == platform::TouchPhase::Moved) {
    // Moved counts as well as Began, so a finger that landed on an obstacle or on the interface
    // starts its stroke once it slides onto free ground.
    BeginDraw();
  } else if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled) {
    // A touch that began on an obstacle started the sound but no stroke: lifting it must not
    // leave the scribble looping.
    if (isSoundOn) {
      isSoundOn = false;
      isSoundOff = true;
      StopSound();
    }
  }
}

Line* LineDrawer::CurrentLine() const {
  return currentDrawingLine.Get();
}

Line* LineDrawer::DangerLine() const {
  return dangerLine.Get();
}

bool LineDrawer::IsOverUI() const {
  if (platform::Input::touchCount() == 0) return false;
  return Tarnwick::Scripts::HelperScripts::MouseEventsHelper::IsPointerOverUIObject(
      platform::Input::GetTouch(0).position);
}

platform::Vector3 LineDrawer::GetMousePosition() const {
  const platform::Vector2 p = platform::Input::GetTouch(0).position;
  return {p.x, p.y, 0.f};
}

platform::Vector2 LineDrawer::FingerWorldPosition() const {
  // A level always has a camera; without one, screen and world are taken to coincide.
  if (!_camera) return GetMousePosition().xy();
  return _camera->ScreenToWorldPoint(GetMousePosition()).xy();
}

bool LineDrawer::IsHit(const platform::RaycastHit& hit) const {
  if (!hit.collider) return false;
  const std::string& name = hit.collider->gameObject().name();
  // An empty name would be found in every name and let the finger through everything.
  const auto contains = [&name](const std::string& part) {
    return !part.empty() && name.find(part) != std::string::npos;
  };
  // Names match by substring: with blockName "BG_color", a collider on an object called
  // "BG_color_2" does not block.
  return !contains(lineName) && !contains(blockName);
}

bool LineDrawer::IsHit(const std::vector<platform::RaycastHit>& hits) const {
  for (const platform::RaycastHit& hit : hits) {
    if (IsHit(hit)) return true;
  }
  return false;
}

// With a zero direction the ray does not travel, so this asks which colliders lie at the point
// itself.
std::vector<platform::RaycastHit> LineDrawer::PointProbe(platform::Vector2 at) const {
  return platform::Physics::RaycastAll(at, {0.f, 0.f}, 1.f);
}

std::vector<platform::RaycastHit> LineDrawer::RaycastMousePos() const {
  // Reads MousePos, so Draw has to update it before this probe.
  return platform::Physics::CircleCastAll(MousePos, lineWidth * 0.5f, {0.f, 0.f}, 1.f);
}

void LineDrawer::BeginDraw() {
  lastPoint = FingerWorldPosition();
  const std::vector<platform::RaycastHit> pointHits = PointProbe(lastPoint);
  if (IsOverUI()) return;
  // The game start and the sound come before the obstacle test, so a touch on an obstacle triggers
  // both without a stroke; OnFrame silences that case when the finger lifts.
  if (gameEngine) gameEngine->gameStarted = true;
  if (!soundManager || !soundManager->soundOff) {
    PlaySound();
    isSoundOn = true;
    isSoundOff = false;
  }
  if (IsHit(pointHits)) return;

  startedDrawing = true;
  Line* line = MakeLine(lineColor);
  currentDrawingLine = line;
  _linePolygonCollider = line ? line->gameObject().GetComponent<LinePolygonCollider>() : nullptr;
  if (line) {
    line->SetPointMinDistance(linePointsMinDistance);
    line->SetPointMinTime(linePointsMinTime, linePointsMinTimeDistance);
  }
  // Set even when MakeLine returned null: OnFrame then skips Draw, and lifting the finger takes
  // EndDraw's discard branch, which resets the state.
  _drawing = true;
}

void LineDrawer::Draw() {
  // The ink is tested before a new point is offered, so the point that used the last step stays in
  // the stroke and the next drawing frame ends it.
  if (validateInk && inkBar && inkBar->IsOff()) {
    EndDraw();
    return;
  }
  MousePos = FingerWorldPosition();
  const bool blockedByPoint = IsHit(PointProbe(MousePos));
  // Leaves lastPoint as it was, so the first frame off the interface probes the whole segment from
  // the last free position.
  if (IsOverUI()) return;

  const bool soundOff = soundManager && soundManager->soundOff;
  if (!soundOff) {
    const float moved = platform::Vector2::Distance(MousePos, lastPosition);
    // The two flags are swapped together, so Play and Stop run on a change and not on each frame.
    // The sound stops when the finger rests exactly where it was and resumes only past the small
    // threshold, which keeps tiny jitter from restarting it.
    if (isSoundOff && !isSoundOn && moved > kSoundResumeDistance) {
      isSoundOff = false;
      isSoundOn = true;
      PlaySound();
    } else if (!isSoundOff && isSoundOn && MousePos.SameAs(lastPosition)) {
      isSoundOff = true;
      isSoundOn = false;
      StopSound();
    }
  }

  // The segment probe catches obstacles the finger jumps over between frames: a move from (0, 0)
  // to (2, 0) misses a thin wall at x = 1 in both the point and circle probes.
  const bool segmentBlocked = IsHit(platform::Physics::LinecastAll(lastPoint, MousePos));
  const bool circleBlocked = IsHit(RaycastMousePos());
  if (blockedByPoint || segmentBlocked || circleBlocked) {
    if (_stoppedDrawing == 0) {
      Line* danger = MakeLine(dangerLineColor);
      dangerLine = danger;
      _stoppedDrawing = 1;
      if (danger) {
        // Both points start at the last free position. The second one must exist because later
        // blocked frames move index 1 to the finger, and SetPoint refuses an index the renderer
        // lacks. lastPoint is not advanced while blocked, so the danger line keeps its start.
        danger->AddPoint(GetDangerPoint(lastPoint));
        danger->AddPoint(GetDangerPoint(lastPoint));
      }
      return;
    }
    if (Line* danger = dangerLine.Get()) danger->SetPoint(GetDangerPoint(MousePos), 1);
    if (!soundOff && isSoundOn) {
      isSoundOn = false;
      isSoundOff = true;
      StopSound();
    }
    return;
  }

  // First free frame after a block: the state is cleared and the danger line removed before the
  // stroke goes on from here.
  if (_stoppedDrawing != 0) {
    _stoppedDrawing = 0;
    if (dangerLine) {
      if (!soundOff && isSoundOff) {
        platform::log::Info("Play");
        isSoundOff = false;
        isSoundOn = true;
        PlaySound();
      }
      DestroyDangerLine();
    }
  }
  if (Line* line = currentDrawingLine.Get()) {
    line->AddPoint(MousePos, [this] {
      if (validateInk && inkBar) inkBar->Reduce();
    });
  }
  // Both positions advance even when the spacing rule turned the point down, so the next probe
  // starts at the finger's last free position, not at the stroke's last point.
  lastPosition = FingerWorldPosition();
  preLastPoint = lastPoint;
  lastPoint = MousePos;
}

void LineDrawer::EndDraw() {
  FadeHint();
  if (endedDrawing) return;
  if (dangerLine) {
    DestroyDangerLine();
    _stoppedDrawing = 0;
  }
  startedDrawing = false;

  Line* line = currentDrawingLine.Get();
  // Two points are still discarded; three are the least that is kept. endedDrawing stays false on
  // this path, so another touch can start a new stroke with the ink restored.
  if (!line || line->pointsCount <= 2) {
    if (line) platform::Runtime::Current().Destroy(line->gameObject());
    if (inkBar) inkBar->Restore();
    // The sound of a stroke that left no line must not play on while the finger is up.
    StopSound();
    currentDrawingLine.Reset();
    _linePolygonCollider.Reset();
    _drawing = false;
    return;
  }

  if (gameEngine) gameEngine->lineObject = &line->gameObject();
  if (line->rigidbody2D) line->rigidbody2D->SetKinematic(false);
  std::vector<platform::Vector2> simplified =
      platform::PolylineSimplifier::Simplify(line->points, kSimplifyTolerance);
  // Must come before MakeCollisions: SetPath also updates the renderer, and the outline is baked
  // from what the renderer shows. In the other order the collider would follow the unsimplified
  // stroke.
  line->SetPath(simplified);
  if (LinePolygonCollider* outline = _linePolygonCollider.Get(); outline && outline->enabled()) {
    outline->MakeCollisions();
  }
  currentDrawingLine.Reset();
  _linePolygonCollider.Reset();
  endedDrawing = true;
  _drawing = false;
  StopSound();
  // Raised last, so a listener already sees HasEndedDrawing() true, IsDrawing() false and the
  // engine's lineObject set.
  OnEndedDrawing.Invoke();
}

Line* LineDrawer::MakeLine(const platform::Gradient& color) {
  if (!LinePrefabs) return nullptr;
  platform::GameObject* go = platform::Instantiate(*LinePrefabs, &transform());
  if (!go) return nullptr;
  Line* line = go->GetComponent<Line>();
  if (!line) return nullptr;
  if (line->_lineRenderer) line->_lineRenderer->colorGradient = color;
  line->SetLineWidth(lineWidth);
  // Kinematic keeps the line from falling while it is drawn; EndDraw lifts this for a kept stroke,
  // while a danger line stays kinematic until it is destroyed.
  if (line->rigidbody2D) line->rigidbody2D->SetKinematic(true);
  return line;
}

void LineDrawer::PlaySound() {
  if (!soundManager) return;
  if (platform::AudioSource* source = soundManager->_audioSource.Get()) source->Play();
}

void LineDrawer::StopSound() {
  if (!soundManager) return;
  if (platform::AudioSource* source = soundManager->_audioSource.Get()) source->Stop();
}

void LineDrawer::FadeHint() {
  if (!gameEngine) return;
  platform::GameObject* hint = gameEngine->hint.Get();
  if (!hint || !hint->activeInHierarchy()) return;
  platform::log::Info("active");
  auto* sprite = hint->GetComponent<platform::SpriteRenderer>();
  if (!sprite) return;
  platform::Color faded = sprite->color;
  faded.a = 0.f;
  // The callback runs 0.75 seconds later, when the hint may be gone, so it holds a Ref and checks
  // it instead of keeping the raw pointer.
  platform::Ref<platform::GameObject> hintRef(hint);
  platform::tween::ColorTo(*sprite, faded, kHintFadeSeconds)
      .SetEase(platform::Ease::Linear)
      .OnComplete([hintRef] {
        if (platform::GameObject* h = hintRef.Get()) h->SetActive(false);
      });
}

void LineDrawer::DestroyDangerLine() {
  if (Line* danger = dangerLine.Get()) platform::Runtime::Current().Destroy(danger->gameObject());
  // Clearing the reference makes later tests of dangerLine false, so EndDraw does not destroy the
  // same line twice.
  dangerLine.Reset();
}

}  // namespace Line
