// The toolkit's file dialog behind the replaceable file-dialog service.
#include "app/platform/filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

// Asks the user for a file name through a replaceable service, by default a Qt dialog set up from
// the request. AskFileName forwards to the service g_service points at, then moves the process's
// current directory to the chosen file's folder. Paths travel as strings in the local 8-bit
// encoding, and an empty one means that nothing was chosen.
class ToolkitFileDialog : public FileDialogService {
 public:
  std::string Ask(QWidget* owner, const FileDialogRequest& request) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(QString::fromLocal8Bit(request.initialDir.c_str()));
    QStringList filters;
    // Qt takes the pattern from the parentheses, so "Text" with "*.txt" becomes "Text (*.txt)".
    for (const FileFilter& f : request.filters)
      filters << QString::fromLocal8Bit(f.shown.c_str()) + " (" +
                     QString::fromLocal8Bit(f.pattern.c_str()) + ")";
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(QString::fromLocal8Bit(request.defaultExtension.c_str()));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toLocal8Bit().toStdString();
  }
};

ToolkitFileDialog g_toolkitDialog;
FileDialogService* g_service = &g_toolkitDialog;

}  // namespace

void SetFileDialogService(FileDialogService* service) {
  // g_service is never set to null, so AskFileName can call it unchecked.
  g_service = service ? service : &g_toolkitDialog;
}

std::string AskFileName(QWidget* owner, const FileDialogRequest& request) {
  std::string path = g_service->Ask(owner, request);
  // A cancelled dialog leaves the current directory as it was.
  if (!path.empty())
    QDir::setCurrent(QFileInfo(QString::fromLocal8Bit(path.c_str())).absolutePath());
  return path;
}

}  // namespace platform
