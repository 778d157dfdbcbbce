// The top-level frame: bars, view, icons, fitting, idle pass and close.
#include "app/platform/framewindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "app/platform/controls.h"
#include "app/platform/eventpump.h"

namespace platform {

// Assembles a main window from its bars and one view, with menus, toolbar and shortcuts sharing
// the router commands_. The constructor registers an idle call-back that leads through OnIdle to a
// refresh of the toolbar's items, and the destructor removes it. The bars and the view belong in
// place before FitToView, which measures the layout they form and then fixes the window's size.
FrameWindow::FrameWindow() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // A default size as a new window gets it; fitting to the view shrinks it.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableGeometry().size());
  setFont(ControlFont());
  // The view touches the bars: no gaps between them.
  layout()->setSpacing(0);
  SetIdleHandler([this] { OnIdle(); });
}

// The call-back captured this, so an idle moment after destruction would otherwise reach a dead
// object.
FrameWindow::~FrameWindow() { SetIdleHandler(nullptr); }

void FrameWindow::SetCaption(const char* caption) {
  const QString title = QString::fromLatin1(caption);
  if (windowTitle() != title) setWindowTitle(title);
}

void FrameWindow::SetIcons(const QImage& large, const QImage& small) {
  // Stored first, because SetSmallIcon rebuilds the window icon from largeIcon_.
  largeIcon_ = large;
  SetSmallIcon(small);
}

void FrameWindow::SetSmallIcon(const QImage& small) {
  smallIcon_ = small;
  QIcon icon;
  if (!largeIcon_.isNull()) icon.addPixmap(QPixmap::fromImage(largeIcon_));
  if (!small.isNull()) icon.addPixmap(QPixmap::fromImage(small));
  setWindowIcon(icon);
}

void FrameWindow::SetMenus(const std::vector<MenuSpec>& menus) {
  BuildMenuBar(menuBar(), menus, commands_);
}

void FrameWindow::SetTopMenuEnabled(const char* text, bool enabled) {
  const QString title = QString::fromLatin1(text);
  // The whole text is compared, so a mnemonic '&' must be passed just as the menu table has it.
  for (QAction* action : menuBar()->actions())
    if (action->text() == title) action->setEnabled(enabled);
}

bool FrameWindow::CreateToolBar(const std::vector<ToolButtonSpec>& buttons, const QImage& strip,
                                int imageWidth) {
  if (buttons.empty() || strip.isNull()) return false;
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("toolbar");
  toolBar_->setFloatable(false);
  toolBar_->setMovable(true);  // shows the gripper; the bar stays on the top edge
  toolBar_->setAllowedAreas(Qt::TopToolBarArea);
  toolBar_->setIconSize(QSize(imageWidth, strip.height()));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  BuildToolBar(toolBar_, buttons, strip, imageWidth, commands_);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // QMainWindow's default context menu would let the user hide the toolbar.
  setContextMenuPolicy(Qt::NoContextMenu);
  return true;
}

void FrameWindow::SetAccelerators(std::vector<AcceleratorSpec> keys) {
  // The old table goes first, which takes its application-wide event filter away with it; on the
  // first call the pointer is null and nothing happens.
  delete accelerators_;
  accelerators_ = new AcceleratorTable(this, std::move(keys), commands_);
}

bool FrameWindow::CreateStatusBar() {
  statusBar_ = new PaneStatusBar(this);
  setStatusBar(statusBar_);
  return true;
}

void FrameWindow::SetView(QWidget* view) {
  view_ = view;
  setCentralWidget(view);
}

void FrameWindow::FitToView() {
  if (!view_) return;
  // Pending layout changes are applied now, so the size hints below count bars that were just
  // added.
  if (QLayout* l = layout()) l->activate();
  const QSize needed = sizeHint().expandedTo(minimumSizeHint());
  const QSize now = size();
  // Each axis takes the smaller value: a 1900 x 1000 frame that needs 600 x 700 becomes 600 x 700,
  // while one only 500 wide stays 500 wide.
  setFixedSize(
      QSize(std::min(now.width(), needed.width()), std::min(now.height(), needed.height())));
}

void FrameWindow::OnIdle() { UpdateToolBarItems(); }

void FrameWindow::closeEvent(QCloseEvent* event) {
  if (OnClose())
    event->accept();
  else
    event->ignore();
}

}  // namespace platform
