// The paint surface's primitives, drawn pixel by pixel where the rules need
// exact pixels (rectangles, axis-aligned lines, ellipses).
#include "app/platform/paintsurface.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

namespace platform {

// Draws shapes through a QPainter with a current pen, brush and position. Rectangle fills its
// inside and then traces its border with MoveTo and LineTo, so it also moves the current position,
// while Ellipse tests pixel by pixel and leaves the position alone. Thin lines and straight wide
// ones are painted as solid blocks by FillPixels, which keeps their coverage exact; only slanted
// wide lines rely on QPainter's own line drawing.
QColor ToQColor(ColourRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

PaintSurface::PaintSurface(QPainter& painter, const QFont& textFont)
    : painter_(painter), textFont_(textFont) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void PaintSurface::FillPixels(int x0, int y0, int x1, int y1, ColourRef colour) {
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  // A QRect made from two points includes both, so equal corners paint exactly one pixel.
  painter_.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), ToQColor(colour));
}

void PaintSurface::Rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  // For left 0 and right 10 the border lies on columns 0 and 9 and the fill on 1 to 8. A box 2
  // pixels wide has no inside, and FillPixels would swap the reversed corners and paint over the
  // border.
  if (right - left > 2 && bottom - top > 2)
    FillPixels(left + 1, top + 1, right - 2, bottom - 2, brush_.colour);
  // Each side leaves out its end point and the next side starts there, so the outline closes.
  MoveTo(left, top);
  LineTo(right - 1, top);
  LineTo(right - 1, bottom - 1);
  LineTo(left, bottom - 1);
  LineTo(left, top);
}

void PaintSurface::Ellipse(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int w = right - left, h = bottom - top;
  if (w < 1 || h < 1) return;
  // Rows of the filled ellipse, then its outline: the outermost pixel of each
  // row and of each column.
  const double cx = left + (w - 1) / 2.0, cy = top + (h - 1) / 2.0;
  // The centre is measured in pixel positions but the radii in full widths: for left 0 and w = 4,
  // cx is 1.5 and rx is 2, which puts column 0 at dx = -0.75, inside the curve.
  const double rx = w / 2.0, ry = h / 2.0;
  auto inside = [&](int x, int y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
  const QColor fill = ToQColor(brush_.colour), line = ToQColor(pen_.colour);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      if (!inside(x, y)) continue;
      // A pixel with a neighbour outside the curve belongs to the outline; the pen's width plays
      // no part here.
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                        !inside(x, y + 1) || x == left || x == right - 1 || y == top ||
                        y == bottom - 1;
      painter_.fillRect(QRect(x, y, 1, 1), edge ? line : fill);
    }
}

void PaintSurface::MoveTo(int x, int y) {
  curX_ = x;
  curY_ = y;
}

void PaintSurface::LineTo(int x, int y) {
  const int w = pen_.width < 1 ? 1 : pen_.width;
  const int x0 = curX_, y0 = curY_;
  // Moved before any return below, so each path leaves the position at the end point.
  curX_ = x;
  curY_ = y;
  if (x0 == x && y0 == y) return;
  if (w == 1) {
    // Bresenham, the end point left out.
    int cx = x0, cy = y0;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    // From (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the loop paints (0, 0), (1, 0) and (2,
    // 1), then stops on reaching (3, 1).
    int err = dx + dy;
    while (cx != x || cy != y) {
      FillPixels(cx, cy, cx, cy, pen_.colour);
      // Both tests use this one value, taken before err changes, so a single pass can step in x
      // and y together.
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        cx += sx;
      }
      if (e2 <= dx) {
        err += dx;
        cy += sy;
      }
    }
    return;
  }
  // A wide pen covers w pixels across the line, centred with the odd pixel
  // before it, and reaches w / 2 pixels beyond both ends so corners close.
  const int before = w / 2, after = w - w / 2 - 1;
  // With w = 4, before is 2 and after is 1: a line from (10, 5) to (20, 5) covers columns 8 to 21
  // and rows 3 to 6.
  if (y0 == y) {
    FillPixels(std::min(x0, x) - before, y - before, std::max(x0, x) + after, y + after,
               pen_.colour);
  } else if (x0 == x) {
    FillPixels(x - before, std::min(y0, y) - before, x + after, std::max(y0, y) + after,
               pen_.colour);
  } else {
    QPen pen(ToQColor(pen_.colour), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.drawLine(x0, y0, x, y);
  }
}

void PaintSurface::DrawBitmap(const Bitmap& bitmap, int x, int y) {
  painter_.drawImage(QPoint(x, y), bitmap);
}

void PaintSurface::TextOut(int x, int y, const char* text) {
  painter_.setFont(textFont_);
  const QString s = QString::fromLatin1(text);
  const QFontMetrics fm(textFont_);
  const QRect box(x, y, fm.horizontalAdvance(s), fm.height());
  // The white background has to go down before the text. Text is black whatever pen is selected.
  if (!transparentText_) painter_.fillRect(box, Qt::white);
  painter_.setPen(Qt::black);
  painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

}  // namespace platform
