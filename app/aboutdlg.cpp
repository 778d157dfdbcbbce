// The About box, built from its template.
#include "app/aboutdlg.h"

#include "app/resources.h"

CAboutDlg::CAboutDlg(QWidget* owner) : platform::ModalDialog(AboutTemplate(), owner) {}
