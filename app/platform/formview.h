// A form: a fixed-size child window built from a dialog template that also
// paints on its own surface. It gives its owner the paint, mouse, key and
// timer events as virtual calls, and region invalidation for repaints.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "app/platform/controls.h"
#include "app/platform/paintsurface.h"

namespace platform {

// The font text on a paint surface uses when nothing else is chosen.
QFont SurfaceFont();

class FormView : public QWidget {
 public:
  explicit FormView(const DialogTemplate& form, QWidget* parent = nullptr);
  ~FormView() override;

  ControlSet& Controls() { return controls_; }
  const ControlSet& Controls() const { return controls_; }
  QSize FormSize() const { return formSize_; }

  // Marks a rectangle for repaint; the background is erased first.
  void Invalidate(const QRect& rect);
  void InvalidateAll();

  // A repeating timer; OnTimer gets `id` every `milliseconds`.
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);
  int TimerInterval(int id) const;  // 0 when not running

  // Paints the form's own drawing (not its controls) into `image`.
  void RenderDrawing(QImage& image);

 protected:
  virtual void OnDraw(PaintSurface& surface) = 0;
  virtual void OnTimer(int id) { (void)id; }
  virtual void OnLButtonUp(int x, int y) { (void)x, (void)y; }
  virtual void OnRButtonUp(int x, int y) { (void)x, (void)y; }
  // A key pressed while the form itself (not one of its controls) has the
  // keyboard focus.
  virtual void OnKeyDown(int key) { (void)key; }

  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  ControlSet controls_;
  QSize formSize_;
  std::map<int, std::pair<int, int>> timers_;  // id -> (toolkit timer, interval)
};

// Observes every Invalidate (tests check the repainted rectangles).
using InvalidateObserver = std::function<void(QWidget* window, const QRect& rect)>;
void SetInvalidateObserver(InvalidateObserver observer);

}  // namespace platform
