// The open and save file dialogs, behind a replaceable service so tests can
// answer them. A chosen file makes its folder the current directory, so files
// opened later by bare name are found where the user navigated.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace platform {

struct FileFilter {
  std::string shown;    // the text the dialog lists
  std::string pattern;  // e.g. "*.txt"
};

struct FileDialogRequest {
  bool save = false;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string defaultExtension;     // added to a name typed without one
  std::string initialDir = ".";
  bool askBeforeOverwrite = true;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or "" when the dialog was cancelled.
  virtual std::string Ask(QWidget* owner, const FileDialogRequest& request) = 0;
};

// nullptr restores the real dialogs; the caller keeps ownership.
void SetFileDialogService(FileDialogService* service);

std::string AskFileName(QWidget* owner, const FileDialogRequest& request);

}  // namespace platform
