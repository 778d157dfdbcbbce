// A paint surface with the drawing rules the board code is written against:
// a current pen and brush (by default a 1-pixel black pen and a white brush),
// rectangles and ellipses whose right and bottom edges are exclusive, lines
// that leave out their end point, bitmaps copied at their own size and text
// placed by its top-left corner.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace platform {

// A colour as 0x00BBGGRR.
using ColourRef = uint32_t;
constexpr ColourRef MakeColourRef(int r, int g, int b) {
  return static_cast<ColourRef>(r) | (static_cast<ColourRef>(g) << 8) |
         (static_cast<ColourRef>(b) << 16);
}
QColor ToQColor(ColourRef c);

struct Pen {
  ColourRef colour = 0;
  int width = 1;
};

struct Brush {
  ColourRef colour = 0xFFFFFF;
};

// A 24-bit picture drawn at its own size.
using Bitmap = QImage;

class PaintSurface {
 public:
  // Draws through `painter`; `textFont` is the surface's own font.
  PaintSurface(QPainter& painter, const QFont& textFont);

  static Pen DefaultPen() { return Pen{}; }
  static Brush DefaultBrush() { return Brush{}; }

  void SelectPen(const Pen& pen) { pen_ = pen; }
  void SelectBrush(const Brush& brush) { brush_ = brush; }
  const Pen& CurrentPen() const { return pen_; }

  // Outline with the pen on the rectangle's edge pixels, inside with the brush.
  void Rectangle(int left, int top, int right, int bottom);
  // The ellipse inscribed in the box, outline with the pen, inside with the
  // brush. The corners may come in any order.
  void Ellipse(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  // From the current position up to, not including, (x, y).
  void LineTo(int x, int y);
  void DrawBitmap(const Bitmap& bitmap, int x, int y);
  void SetTransparentText(bool transparent) { transparentText_ = transparent; }
  void TextOut(int x, int y, const char* text);

 private:
  void FillPixels(int x0, int y0, int x1, int y1, ColourRef colour);  // inclusive

  QPainter& painter_;
  QFont textFont_;
  Pen pen_;
  Brush brush_;
  int curX_ = 0, curY_ = 0;
  bool transparentText_ = false;
};

}  // namespace platform
