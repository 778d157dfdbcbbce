// Modal notices with an OK button. The program shows them through one
// replaceable service so tests can record them instead of blocking.
#pragma once

#include <string>

class QWidget;

namespace platform {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows `text` under `caption`, owned by `owner`; returns when dismissed.
  virtual void Show(QWidget* owner, const std::string& text, const std::string& caption) = 0;
  // Ends the box that is up, as its OK would; nothing when none is.
  virtual void Dismiss() {}
};

// Installs the service that ShowMessageBox uses; nullptr restores the real,
// modal one. The caller keeps ownership.
void SetMessageBoxService(MessageBoxService* service);

void ShowMessageBox(QWidget* owner, const char* text, const char* caption);

// Dismiss on the installed service: the box that is up returns as if its OK
// had been pressed.
void DismissMessageBox();

}  // namespace platform
