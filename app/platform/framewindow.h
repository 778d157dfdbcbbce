// The program's top-level window: a frame without a sizing border or a
// maximize button, holding a menu bar, one toolbar along the top, a pane
// status bar along the bottom and one client view. It owns the command
// router of the whole window, runs the toolbar's enable pass when the event
// loop goes idle, and turns a close request into a virtual call.
#pragma once

#include <QMainWindow>
#include <QToolBar>
#include <memory>

#include "app/platform/commands.h"
#include "app/platform/menus.h"
#include "app/platform/statusbar.h"

namespace platform {

class FrameWindow : public QMainWindow {
 public:
  FrameWindow();
  ~FrameWindow() override;

  CommandRouter& Commands() { return commands_; }

  void SetCaption(const char* caption);
  QString Caption() const { return windowTitle(); }

  // The large icon stays; the small one (title bar, task bar) changes.
  void SetIcons(const QImage& large, const QImage& small);
  void SetSmallIcon(const QImage& small);
  QImage SmallIcon() const { return smallIcon_; }

  void SetMenus(const std::vector<MenuSpec>& menus);
  // Enables or greys a top-level menu by its text.
  void SetTopMenuEnabled(const char* text, bool enabled);
  // Creates the toolbar along the top edge; false when it has no buttons.
  bool CreateToolBar(const std::vector<ToolButtonSpec>& buttons, const QImage& strip,
                     int imageWidth);
  void SetAccelerators(std::vector<AcceleratorSpec> keys);
  // Creates the status bar along the bottom edge.
  bool CreateStatusBar();

  QToolBar* ToolBar() const { return toolBar_; }
  PaneStatusBar* StatusBar() const { return statusBar_; }
  AcceleratorTable* Accelerators() const { return accelerators_; }

  void SetView(QWidget* view);
  QWidget* View() const { return view_; }
  // Lays the bars out again and shrinks the frame so its client area just
  // holds the view (never grows it); the frame then keeps that size.
  void FitToView();

  // The toolbar's enable pass.
  void UpdateToolBarItems() { commands_.UpdateItems(CommandPlace::kToolBar); }

 protected:
  // A close request: return false to keep the window open.
  virtual bool OnClose() { return true; }
  // Each idle moment of the event loop; runs the toolbar's enable pass.
  virtual void OnIdle();

  void closeEvent(QCloseEvent* event) override;

 private:
  CommandRouter commands_;
  QToolBar* toolBar_ = nullptr;
  PaneStatusBar* statusBar_ = nullptr;
  AcceleratorTable* accelerators_ = nullptr;
  QWidget* view_ = nullptr;
  QImage largeIcon_, smallIcon_;
};

}  // namespace platform
