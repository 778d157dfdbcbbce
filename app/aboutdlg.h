// The About box (dialog 100): the program's name, version and a credit line.
#pragma once

#include "app/platform/modaldialog.h"

class CAboutDlg : public platform::ModalDialog {
 public:
  explicit CAboutDlg(QWidget* owner);
};
