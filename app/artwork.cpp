// The pictures, painted with the toolkit into images at their fixed sizes.
// The board's tile colours are exact; the discs, toolbar images and icons are
// drawn smoothed.
#include "app/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "app/resourceids.h"

namespace {

// The RGB32 format has no transparency, so the board pictures made here cover whatever they are
// copied onto.
QImage Plain(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A disc about 39 pixels across, centred on the tile green.
QImage Disc(bool white) {
  // The disc sits on tile green because the picture is copied as an opaque block. Its corners then
  // match the tile beneath, and the smoothed rim blends into green instead of showing a fringe.
  QImage image = Plain(42, 42, kTileGreen);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The box runs from 1.5 to 40.5, and the one-pixel pen widens that to 1 to 41, which leaves a
  // green margin inside the 42-pixel image.
  const QRectF box(1.5, 1.5, 39, 39);
  // The gradient starts up and left of the disc's middle (21, 21), which gives the highlight. The
  // farthest point of the box's circle is about 28.7 from that start, so a radius of 30 covers the
  // whole disc before the last colour is reached.
  QRadialGradient shade(QPointF(15, 14), 30);
  if (white) {
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.7, QColor(240, 240, 240));
    shade.setColorAt(1, QColor(200, 200, 200));
  } else {
    shade.setColorAt(0, QColor(80, 80, 80));
    shade.setColorAt(0.5, QColor(20, 20, 20));
    shade.setColorAt(1, QColor(0, 0, 0));
  }
  p.setPen(QPen(white ? QColor(150, 150, 150) : QColor(0, 0, 0), 1));
  p.setBrush(shade);
  p.drawEllipse(box);
  return image;
}

// The premultiplied alpha format lets smoothed edges blend with any background. The fill is needed
// because a new QImage holds undefined pixels.
QImage Transparent(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// One toolbar picture into the 16 x 15 cell at `cell`.
void DrawToolImage(QPainter& p, int index) {
  const QColor dark(0, 0, 0), green(0, 128, 0), white(255, 255, 255);
  // Save and restore enclose each picture, so the shift to its cell does not add up over the strip
  // and no pen or brush leaks into the next one. Nothing clips to the cell, so the shapes must
  // stay inside 16 x 15.
  p.save();
  p.translate(index * kToolImageWidth, 0);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0:  // a new game: a small board with the four centre discs
      p.fillRect(QRect(1, 1, 14, 13), green);
      p.setPen(dark);
      // Half-pixel corners put a one-pixel line exactly on a pixel row or column, which keeps it
      // sharp under smoothing. No brush is set yet, so the green fill stays visible.
      p.drawRect(QRectF(1.5, 1.5, 13, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(dark);
      p.drawEllipse(QRectF(4, 4, 4, 4));
      p.drawEllipse(QRectF(8, 8, 4, 4));
      p.setBrush(white);
      p.drawEllipse(QRectF(8, 4, 4, 4));
      p.drawEllipse(QRectF(4, 8, 4, 4));
      break;
    case 1: {  // an open folder
      p.setPen(QColor(120, 90, 0));
      p.setBrush(QColor(230, 190, 60));
      p.drawPolygon(
          QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 12.5}, {1.5, 12.5}}));
      // The front flap is painted second so that it overlaps the back; both share the bottom edge
      // at 12.5.
      p.setBrush(QColor(250, 220, 110));
      p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 12.5}, {1.5, 12.5}}));
      break;
    }
    case 2:  // a disk
      p.setPen(QColor(0, 0, 60));
      p.setBrush(QColor(40, 60, 160));
      p.drawRect(QRectF(1.5, 1.5, 13, 12));
      p.setBrush(white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(QRectF(4.5, 9.5, 7, 4));
      break;
    case 3:  // back
    case 4:  // forward
    {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 160));
      QPolygonF arrow({{2, 7.5}, {8, 2}, {8, 5.5}, {14, 5.5}, {14, 9.5}, {8, 9.5}, {8, 13}});
      // The forward arrow is the back arrow mirrored in the 16-pixel cell: the tip at x = 2 moves
      // to 14 and the tail at 14 moves to 2.
      if (index == 4)
        for (QPointF& pt : arrow) pt.setX(16 - pt.x());
      p.drawPolygon(arrow);
      break;
    }
    case 5:  // to the start: a bar and an arrow head
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 160));
      p.drawRect(QRectF(2, 2, 2.5, 11));
      p.drawPolygon(QPolygonF({{5, 7.5}, {13, 2}, {13, 13}}));
      break;
    case 6:  // play
      p.setPen(QColor(0, 90, 0));
      p.setBrush(QColor(0, 180, 0));
      p.drawPolygon(QPolygonF({{4, 2}, {13, 7.5}, {4, 13}}));
      break;
    case 7:  // stop
      p.setPen(QColor(120, 0, 0));
      p.setBrush(QColor(220, 30, 30));
      p.drawRect(QRectF(3.5, 3, 9, 9));
      break;
    case 8:  // pause
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 160));
      p.drawRect(QRectF(4, 2.5, 3, 10));
      p.drawRect(QRectF(9, 2.5, 3, 10));
      break;
  }
  p.restore();
}

void Face(QPainter& p, int size, bool smile) {
  // Coordinates are laid out on a 32-unit grid and scaled. At size 16, s is 0.5, so the outline is
  // 0.75 pixel wide and the face spans 14.5 pixels.
  const double s = size / 32.0;
  p.setPen(QPen(Qt::black, 1.5 * s));
  p.setBrush(QColor(250, 210, 40));
  p.drawEllipse(QRectF(1.5 * s, 1.5 * s, 29 * s, 29 * s));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(10 * s, 10 * s, 3.5 * s, 4.5 * s));
  p.drawEllipse(QRectF(18.5 * s, 10 * s, 3.5 * s, 4.5 * s));
  // The brush is cleared first because drawPath would otherwise fill the mouth's curve with black.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2 * s, Qt::SolidLine, Qt::RoundCap));
  QPainterPath mouth;
  if (smile) {
    mouth.moveTo(9 * s, 19 * s);
    // Y grows downwards, so a control point below the ends bends the mouth into a smile: ends at
    // 19 and control at 27 put its middle at 23. The other branch has ends at 25 and control at
    // 18, with the middle at 21.5.
    mouth.quadTo(16 * s, 27 * s, 23 * s, 19 * s);
  } else {
    mouth.moveTo(9 * s, 25 * s);
    mouth.quadTo(16 * s, 18 * s, 23 * s, 25 * s);
  }
  p.drawPath(mouth);
}

}  // namespace

QImage LoadBitmap(int id) {
  switch (id) {
    case kBmpTile:
      // The tile must match the view's cell size of 48, since DrawBoard places tiles one cell
      // apart.
      return Plain(48, 48, kTileGreen);
    case kBmpCursorGround:
      return Plain(43, 43, kTileGreen);
    case kBmpBlackDisc:
      return Disc(false);
    case kBmpWhiteDisc:
      return Disc(true);
    case kBmpBlackToMove:
      return Plain(15, 15, 0xFF000000);
    default:
      return QImage();
  }
}

QImage ToolBarStrip() {
  // The strip is 9 x 16 = 144 pixels wide, and picture i starts at x = 16 * i.
  QImage strip = Transparent(kToolImageWidth * kToolImageCount, kToolImageHeight);
  QPainter p(&strip);
  for (int i = 0; i < kToolImageCount; ++i) DrawToolImage(p, i);
  return strip;
}

QImage LoadIconImage(int id, int size) {
  QImage image = Transparent(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size / 32.0;
  switch (id) {
    case kResMainFrame:  // a board corner with a black and a white disc
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 128, 0));
      p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3 * s, 3 * s);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(size / 2.0, 1), QPointF(size / 2.0, size - 1));
      p.drawLine(QPointF(1, size / 2.0), QPointF(size - 1, size / 2.0));
      p.setBrush(Qt::black);
      // The discs span 2.5 to 13.5 and 18.5 to 29.5 on the 32-unit grid, equally far from the
      // dividing lines at 16.
      p.drawEllipse(QRectF(2.5 * s, 2.5 * s, 11 * s, 11 * s));
      p.drawEllipse(QRectF(18.5 * s, 18.5 * s, 11 * s, 11 * s));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(18.5 * s, 2.5 * s, 11 * s, 11 * s));
      p.drawEllipse(QRectF(2.5 * s, 18.5 * s, 11 * s, 11 * s));
      break;
    case kIconNeutral:  // a plain disc
      p.setPen(QPen(Qt::black, 1.5 * s));
      p.setBrush(QColor(128, 128, 128));
      p.drawEllipse(QRectF(2 * s, 2 * s, 28 * s, 28 * s));
      break;
    case kIconWin:
      Face(p, size, true);
      break;
    case kIconLoss:
      Face(p, size, false);
      break;
    default:
      // An unknown id gives a null image, which a caller can tell from a blank transparent one.
      return QImage();
  }
  return image;
}
