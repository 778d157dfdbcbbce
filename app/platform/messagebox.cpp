// The toolkit's modal message box behind the replaceable service.
#include "app/platform/messagebox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace platform {

namespace {

class ModalMessageBox : public MessageBoxService {
 public:
  void Show(QWidget* owner, const std::string& text, const std::string& caption) override {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(caption.c_str()),
                    QString::fromLocal8Bit(text.c_str()), QMessageBox::Ok, owner);
    // exec() runs its own event loop, so Show can be entered again before it returns. Saving the
    // outer box lets open_ go null, A, B, A, null for B shown over A, and leaves no pointer to a
    // destroyed local box.
    QMessageBox* outer = open_;
    open_ = &box;
    box.exec();
    open_ = outer;
  }

  void Dismiss() override {
    if (!open_) return;
    // The click ends exec(); Show, not this method, then resets open_.
    if (QAbstractButton* ok = open_->button(QMessageBox::Ok)) ok->click();
  }

 private:
  QMessageBox* open_ = nullptr;  // the innermost box that is up
};

ModalMessageBox g_modalBox;
MessageBoxService* g_service = &g_modalBox;

}  // namespace

void SetMessageBoxService(MessageBoxService* service) {
  g_service = service ? service : &g_modalBox;
}

void ShowMessageBox(QWidget* owner, const char* text, const char* caption) {
  // A std::string cannot be built from a null pointer, so null becomes empty text.
  g_service->Show(owner, text ? text : "", caption ? caption : "");
}

void DismissMessageBox() { g_service->Dismiss(); }

}  // namespace platform
