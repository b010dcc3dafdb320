/*
 * Turns paint calls into a list of commands and plays such a list back through another painter.
 * Outside a layer, a shape, text, texture or clip call appends one command to the caller's
 * recording; between a successful BeginLayer and its EndLayer the same calls go straight to the
 * target. The layer count alone chooses between these two paths, so begins and ends have to pair
 * up. Replay turns each command back into the call it came from, and CommonStart tells how far two
 * recordings agree.
 */
#include "engine/render/PaintRecorder.h"

#include <algorithm>

namespace engine {

// Issues only the commands in the range: a clip pushed before `first` is not pushed again here.
void Replay(const PaintRecording& recording, std::size_t first, std::size_t last,
            Painter& painter) {
  using Kind = PaintCommand::Kind;
  // With 5 commands and a `last` of 9 the loop stops at 5; a `first` at or past the end paints
  // nothing.
  last = std::min(last, recording.size());
  for (std::size_t i = first; i < last; ++i) {
    const PaintCommand& c = recording[i];
    switch (c.kind) {
      case Kind::FillRect:
        painter.FillRect(c.rect, c.color);
        break;
      case Kind::FillRoundedRect:
        painter.FillRoundedRect(c.rect, c.value, c.color);
        break;
      case Kind::FillCircle:
        painter.FillCircle(c.a, c.value, c.color);
        break;
      case Kind::FillPolygon:
        painter.FillPolygon(c.points, c.color);
        break;
      case Kind::FillTriangles:
        painter.FillTriangles(c.points, c.colors);
        break;
      case Kind::DrawLine:
        painter.DrawLine(c.a, c.b, c.value, c.color);
        break;
      case Kind::DrawText:
        painter.DrawText(c.text, c.a, c.value, c.color, c.align, c.bold);
        break;
      case Kind::DrawTexture:
        painter.DrawTexture(c.texture, c.rect, c.color, c.value);
        break;
      case Kind::PushClip:
        painter.PushClip(c.rect);
        break;
      case Kind::PopClip:
        painter.PopClip();
        break;
    }
  }
}

// Stops at the first difference or at the end of the shorter recording: lengths 3 and 5 with the
// first three equal give 3.
std::size_t CommonStart(const PaintRecording& a, const PaintRecording& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

// The reference holds only until the next Add, which may move the vector's storage. Fields a
// caller leaves alone keep their defaults, so equal calls give equal commands.
PaintCommand& PaintRecorder::Add(PaintCommand::Kind kind) {
  PaintCommand& c = out_.emplace_back();
  c.kind = kind;
  return c;
}

void PaintRecorder::FillRect(const Rect& r, glm::vec4 color) {
  if (InLayer()) return target_.FillRect(r, color);
  PaintCommand& c = Add(PaintCommand::Kind::FillRect);
  c.rect = r;
  c.color = color;
}

void PaintRecorder::FillRoundedRect(const Rect& r, float radius, glm::vec4 color) {
  if (InLayer()) return target_.FillRoundedRect(r, radius, color);
  PaintCommand& c = Add(PaintCommand::Kind::FillRoundedRect);
  c.rect = r;
  c.value = radius;
  c.color = color;
}

void PaintRecorder::FillCircle(glm::vec2 center, float radius, glm::vec4 color) {
  if (InLayer()) return target_.FillCircle(center, radius, color);
  PaintCommand& c = Add(PaintCommand::Kind::FillCircle);
  c.a = center;
  c.value = radius;
  c.color = color;
}

void PaintRecorder::FillPolygon(std::span<const glm::vec2> points, glm::vec4 color) {
  if (InLayer()) return target_.FillPolygon(points, color);
  PaintCommand& c = Add(PaintCommand::Kind::FillPolygon);
  // The span points at the caller's memory, which may be gone by the time of the replay, so the
  // points are copied.
  c.points.assign(points.begin(), points.end());
  c.color = color;
}

void PaintRecorder::FillTriangles(std::span<const glm::vec2> points,
                                  std::span<const glm::vec4> colors) {
  if (InLayer()) return target_.FillTriangles(points, colors);
  PaintCommand& c = Add(PaintCommand::Kind::FillTriangles);
  c.points.assign(points.begin(), points.end());
  c.colors.assign(colors.begin(), colors.end());
}

void PaintRecorder::DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
  if (InLayer()) return target_.DrawLine(a, b, width, color);
  PaintCommand& c = Add(PaintCommand::Kind::DrawLine);
  c.a = a;
  c.b = b;
  c.value = width;
  c.color = color;
}

void PaintRecorder::DrawText(const std::string& text, glm::vec2 position, float size,
                             glm::vec4 color, TextAlign align, bool bold) {
  if (InLayer()) return target_.DrawText(text, position, size, color, align, bold);
  PaintCommand& c = Add(PaintCommand::Kind::DrawText);
  c.text = text;
  c.a = position;
  c.value = size;
  c.color = color;
  c.align = align;
  c.bold = bold;
}

void PaintRecorder::DrawTexture(TextureId id, const Rect& dst, glm::vec4 tint, float angleDegrees) {
  if (InLayer()) return target_.DrawTexture(id, dst, tint, angleDegrees);
  PaintCommand& c = Add(PaintCommand::Kind::DrawTexture);
  // Only the id is kept, while ReleaseTexture reaches the target at once, so the texture must
  // outlive the replay.
  c.texture = id;
  c.rect = dst;
  c.color = tint;
  c.value = angleDegrees;
}

void PaintRecorder::PushClip(const Rect& r) {
  if (InLayer()) return target_.PushClip(r);
  Add(PaintCommand::Kind::PushClip).rect = r;
}

void PaintRecorder::PopClip() {
  if (InLayer()) return target_.PopClip();
  Add(PaintCommand::Kind::PopClip);
}

bool PaintRecorder::BeginLayer(TextureId layer) {
  // A refused layer leaves the count alone, so what the caller then paints directly is still
  // recorded.
  if (!target_.BeginLayer(layer)) return false;
  ++layers_;
  return true;
}

void PaintRecorder::EndLayer() {
  // An end without a begun layer is dropped, which keeps the count from going below zero.
  if (!InLayer()) return;
  target_.EndLayer();
  --layers_;
}

}  // namespace engine
