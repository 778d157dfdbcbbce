// A modal dialog built from a dialog template: fixed size, caption and a
// system menu; a push button with id 1 (OK) or 2 (Cancel) closes it.
#pragma once

#include <QDialog>

#include "app/platform/controls.h"

namespace platform {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

class ModalDialog : public QDialog {
 public:
  ModalDialog(const DialogTemplate& dialog, QWidget* owner);

  ControlSet& Controls() { return controls_; }
  // Runs the dialog until it is closed; returns the id that closed it.
  int DoModal();

 private:
  ControlSet controls_;
};

}  // namespace platform
