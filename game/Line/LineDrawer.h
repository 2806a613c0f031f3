#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Gradient.h"

namespace platform {
class AudioClip;
class AudioSource;
class Camera;
class Template;
}  // namespace platform

namespace Engine {
class GameEngine;
class InkBar;
class SoundManager;
}  // namespace Engine

namespace Line {

class Line;
class LinePolygonCollider;

// The level's drawing component: turns the first touch into the one line the player may draw.
// A touch that starts off the interface and off obstacles starts a stroke; each frame the finger
// moves, its world position is offered to the stroke and every accepted point spends one ink
// step; where the finger, the segment to it from the last free position or a circle of half the
// line width around it touches an obstacle, a danger line is shown and nothing is appended. When
// the finger lifts or the ink runs out, a stroke of fewer than three points is thrown away and
// the ink refilled; a longer one is simplified, falls as a dynamic body with its outline collider,
// and OnEndedDrawing is raised. From then on touches are ignored.
//
// States: waiting (no stroke), drawing, blocked (danger line shown), finished (endedDrawing).
class LineDrawer : public platform::Component {
 public:
  std::shared_ptr<const platform::Template> LinePrefabs;
  float linePointsMinDistance = 0;
  float linePointsMinTime = 0;
  float linePointsMinTimeDistance = 0;
  float lineWidth = 0;
  bool firstTime = false;
  std::shared_ptr<const platform::AudioClip> galamAudioClip;
  platform::Gradient lineColor;
  platform::Gradient dangerLineColor;
  platform::Vector2 preLastPoint{};
  // The finger's world position when the stroke began and after every free frame: where the
  // segment probe and the danger line start.
  platform::Vector2 lastPoint{};
  float lastPointDistance = 0;
  platform::Ref<platform::AudioSource> audioSource;
  // The finger's world position in the current drawing frame.
  platform::Vector2 MousePos{};
  platform::Ref<Engine::InkBar> inkBar;
  // Where the drawing sound measures movement from; advances on free frames only and is kept
  // between strokes.
  platform::Vector2 lastPosition{};
  // A collider whose object's name contains this never blocks drawing.
  std::string blockName = "BG_color";
  bool validateInk = true;
  platform::Vector3 currentDragPosition{};
  bool stopping = false;
  platform::Ref<Engine::SoundManager> soundManager;
  bool isSoundOn = false;
  bool isLoaded = false;
  bool isSoundOff = false;
  // Raised once per level, when the kept line is dynamic and has its collider.
  platform::Action OnEndedDrawing;

  static void Reflect(platform::TypeBuilder<LineDrawer>& t);

  void OnSceneStart() override;
  void OnFrame() override;

  // The danger line lies behind the stroke, at depth -1.
  static platform::Vector3 GetDangerPoint(platform::Vector2 mousePos) {
    return {mousePos.x, mousePos.y, -1.f};
  }

  // Read-only views for the level and its tests.
  bool IsDrawing() const { return _drawing; }
  bool HasEndedDrawing() const { return endedDrawing; }
  bool IsBlocked() const { return _stoppedDrawing != 0; }
  Line* CurrentLine() const;
  Line* DangerLine() const;

 protected:
  // Whether the first touch lies over an element on the "UI" interface layer.
  bool IsOverUI() const;

 private:
  // The obstacle test of one hit: a hit on the player's own line (or the danger line) or on a
  // collider named with `blockName` does not block; any other does.
  bool IsHit(const platform::RaycastHit& hit) const;
  // A probe blocks when any of its hits does, whatever their order.
  bool IsHit(const std::vector<platform::RaycastHit>& hits) const;
  std::vector<platform::RaycastHit> PointProbe(platform::Vector2 at) const;
  std::vector<platform::RaycastHit> RaycastMousePos() const;
  platform::Vector3 GetMousePosition() const;
  platform::Vector2 FingerWorldPosition() const;

  void BeginDraw();
  void Draw();
  void EndDraw();

  Line* MakeLine(const platform::Gradient& color);
  void PlaySound();
  void StopSound();
  void FadeHint();
  void DestroyDangerLine();

  platform::Ref<platform::Camera> _camera;
  bool _drawing = false;
  platform::Ref<LinePolygonCollider> _linePolygonCollider;
  int _stoppedDrawing = 0;
  platform::Ref<Engine::GameEngine> gameEngine;
  platform::Ref<Line> currentDrawingLine;
  platform::Ref<Line> dangerLine;
  bool endedDrawing = false;
  std::string lineName;
  bool startedDrawing = false;
};

}  // namespace Line
