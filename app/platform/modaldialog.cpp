// Modal dialogs built from templates.
#include "app/platform/modaldialog.h"

#include <QPushButton>

#include "app/platform/dialogunits.h"

namespace platform {

// Builds a fixed-size dialog from a template and ends its modal loop with the id of the button
// that was clicked.
ModalDialog::ModalDialog(const DialogTemplate& dialog, QWidget* owner) : QDialog(owner) {
  setWindowTitle(QString::fromLatin1(dialog.caption.c_str()));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(DialogUnitsToPixelsX(dialog.width), DialogUnitsToPixelsY(dialog.height));
  setModal(true);
  controls_.Build(this, dialog);
  // The value given to done() is what exec() returns, and so what DoModal reports.
  controls_.On(kIdOk, ControlEvent::kClicked, [this] { done(kIdOk); });
  controls_.On(kIdCancel, ControlEvent::kClicked, [this] { done(kIdCancel); });
  if (auto* ok = qobject_cast<QPushButton*>(controls_.Control(kIdOk))) {
    ok->setAutoDefault(true);
    ok->setFocus();
  }
}

int ModalDialog::DoModal() {
  const int result = exec();
  // Escape and the close box end the loop with Rejected, which is 0 and no button's id, so they
  // count as Cancel.
  return result == QDialog::Rejected ? kIdCancel : result;
}

}  // namespace platform
