// The wait cursor as an application-wide override.
#include "app/platform/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {
int g_depth;
}

void ShowWaitCursor() {
  ++g_depth;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void RestoreCursor() {
  // A restore without a matching show is ignored, so the depth cannot fall below zero.
  if (g_depth == 0) return;
  --g_depth;
  QGuiApplication::restoreOverrideCursor();
}

void ReassertWaitCursor() {
  if (g_depth == 0) return;
  const QCursor* current = QGuiApplication::overrideCursor();
  // Changing the top override instead of pushing another keeps one restore enough for each show.
  if (!current || current->shape() != Qt::WaitCursor)
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

bool WaitCursorShown() { return g_depth > 0; }

}  // namespace platform
