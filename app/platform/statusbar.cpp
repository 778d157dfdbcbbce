// The pane status bar: panes laid out by right edge, painted sunken.
#include "app/platform/statusbar.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

namespace {
constexpr int kBorder = 2;  // around the panes
constexpr int kGap = 2;     // between two panes
constexpr int kHeight = 20;
}  // namespace

PaneStatusBar::PaneStatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  setFixedHeight(kHeight);
}

// Panes that are dropped lose their text and new ones start empty. PaneText and paintEvent index
// both vectors with one pane number, so the two must stay the same length.
void PaneStatusBar::SetPanes(const std::vector<int>& rightEdges) {
  edges_ = rightEdges;
  texts_.resize(edges_.size());
  update();
}

// QRect corners are inclusive, hence the minus ones. With edges 80 and 140 in a bar 20 high, pane
// 1 of several covers columns 80 to 137 and rows 2 to 17.
QRect PaneStatusBar::PaneRect(int pane) const {
  if (pane < 0 || pane >= PaneCount()) return QRect();
  // The previous edge is used as it stands, so an edge of -1 belongs to the last pane.
  const int left = pane == 0 ? 0 : edges_[pane - 1];
  int right = edges_[pane] < 0 ? width() : edges_[pane];
  if (right > width()) right = width();
  return QRect(QPoint(left, kBorder),
               QPoint(right - 1 - (pane + 1 < PaneCount() ? kGap : 0), height() - 1 - kBorder));
}

void PaneStatusBar::SetPaneText(int pane, const QString& text) {
  if (pane < 0 || pane >= PaneCount()) return;
  // UpdateStatus sends its texts on every refresh; an unchanged one costs no repaint.
  if (texts_[pane] == text) return;
  texts_[pane] = text;
  update(PaneRect(pane));
}

QString PaneStatusBar::PaneText(int pane) const {
  if (pane < 0 || pane >= PaneCount()) return QString();
  return texts_[pane];
}

QSize PaneStatusBar::sizeHint() const { return QSize(QStatusBar::sizeHint().width(), kHeight); }

void PaneStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int i = 0; i < PaneCount(); ++i) {
    const QRect r = PaneRect(i);
    // A bar narrower than a pane's left edge leaves that pane no width.
    if (r.width() <= 0) continue;
    // A sunken frame: dark top and left, light bottom and right.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               texts_[i]);
  }
}

}  // namespace platform
