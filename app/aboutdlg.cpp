#include "app/aboutdlg.h"

#include "app/resources.h"

CAboutDlg::CAboutDlg(QWidget* owner) : platform::ModalDialog(AboutTemplate(), owner) {}
