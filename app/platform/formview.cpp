// The form window: its controls, its own paint surface, mouse, key and timer
// events, and repaint requests.
#include "app/platform/formview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "app/platform/dialogunits.h"

namespace platform {

namespace {
InvalidateObserver g_observer;
}

void SetInvalidateObserver(InvalidateObserver observer) { g_observer = std::move(observer); }

QFont SurfaceFont() {
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  font.setBold(true);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

FormView::FormView(const DialogTemplate& form, QWidget* parent) : QWidget(parent) {
  formSize_ = QSize(DialogUnitsToPixelsX(form.width), DialogUnitsToPixelsY(form.height));
  setFixedSize(formSize_);
  setAutoFillBackground(true);
  // Like a dialog, the form keeps the keyboard focus on its controls; a click
  // on its own surface does not take it.
  setFocusPolicy(Qt::NoFocus);
  controls_.Build(this, form);
}

FormView::~FormView() = default;

void FormView::Invalidate(const QRect& rect) {
  if (g_observer) g_observer(this, rect);
  update(rect);
}

void FormView::InvalidateAll() {
  if (g_observer) g_observer(this, rect());
  update();
}

void FormView::SetTimer(int id, int milliseconds) {
  KillTimer(id);
  const int handle = startTimer(milliseconds, Qt::CoarseTimer);
  if (handle != 0) timers_[id] = {handle, milliseconds};
}

void FormView::KillTimer(int id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  killTimer(it->second.first);
  timers_.erase(it);
}

int FormView::TimerInterval(int id) const {
  const auto it = timers_.find(id);
  return it == timers_.end() ? 0 : it->second.second;
}

void FormView::RenderDrawing(QImage& image) {
  QPainter painter(&image);
  PaintSurface surface(painter, SurfaceFont());
  OnDraw(surface);
}

void FormView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSurface surface(painter, SurfaceFont());
  OnDraw(surface);
}

void FormView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton)
    OnLButtonUp(p.x(), p.y());
  else if (event->button() == Qt::RightButton)
    OnRButtonUp(p.x(), p.y());
  QWidget::mouseReleaseEvent(event);
}

void FormView::keyPressEvent(QKeyEvent* event) {
  // Only keys meant for the form itself: a key that a focused control left
  // unused comes up to its parent here, and must not act on the form.
  if (hasFocus()) OnKeyDown(event->key());
  QWidget::keyPressEvent(event);
}

void FormView::timerEvent(QTimerEvent* event) {
  for (const auto& [id, timer] : timers_)
    if (timer.first == event->timerId()) {
      OnTimer(id);
      return;
    }
  QWidget::timerEvent(event);
}

}  // namespace platform
