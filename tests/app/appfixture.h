// What the window tests share: recording fakes for the message boxes and file
// dialogs, a recorder of repainted rectangles, the engine's settings loaded
// from a chosen "kavlind.ini", and a fixture that starts the whole window.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/platform/filedialog.h"
#include "app/platform/messagebox.h"

class QWidget;
class CKavlindView;
class CMainFrame;

struct RecordedBox {
  std::string text;
  std::string caption;
  bool dismissed = false;  // ended by DismissMessageBox while it was up
};

class RecordingMessageBox : public platform::MessageBoxService {
 public:
  RecordingMessageBox() { platform::SetMessageBoxService(this); }
  ~RecordingMessageBox() override { platform::SetMessageBoxService(nullptr); }
  void Show(QWidget*, const std::string& text, const std::string& caption) override {
    boxes.push_back({text, caption});
    up_ = true;
    if (onShow) onShow(boxes.back());
    up_ = false;
  }
  void Dismiss() override {
    if (up_) boxes.back().dismissed = true;
  }
  std::vector<RecordedBox> boxes;
  // Runs while the box would be up (the caller is blocked in it).
  std::function<void(const RecordedBox&)> onShow;

 private:
  bool up_ = false;
};

class RecordingFileDialog : public platform::FileDialogService {
 public:
  RecordingFileDialog() { platform::SetFileDialogService(this); }
  ~RecordingFileDialog() override { platform::SetFileDialogService(nullptr); }
  std::string Ask(QWidget*, const platform::FileDialogRequest& request) override {
    requests.push_back(request);
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::string> answers;
  std::vector<platform::FileDialogRequest> requests;
};

// Every rectangle passed to the form's Invalidate while it lives.
class InvalidateRecorder {
 public:
  InvalidateRecorder();
  ~InvalidateRecorder();
  std::vector<QRect> rects;
};

// Loads the engine's settings as the constructor would from a folder holding
// `ini` (no file when null).
void LoadEngineSettings(const char* ini);

// Starts the window (InitInstance with `args`) with a recording message box;
// ends it on tear-down.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the window; the engine's settings come from `ini` first.
  bool Start(const char* ini = nullptr, const std::vector<std::string>& args = {});

  // The start-up steps of the last Start.
  std::vector<std::string> Steps() const;
  CMainFrame* Frame() const;
  CKavlindView* View() const;

  RecordingMessageBox messages_;
  bool started_ = false;
  size_t stepsBefore_ = 0;
};

// Saves `image` as a PNG named `name` in the screenshot folder; returns the path.
std::string SaveScreenshot(const QImage& image, const std::string& name);

// Readable failure messages for rectangles and sizes.
void PrintTo(const QRect& r, std::ostream* os);
void PrintTo(const QSize& s, std::ostream* os);

// The colour of a pixel as 0xRRGGBB.
unsigned Rgb(const QImage& image, int x, int y);
