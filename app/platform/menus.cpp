// Menus, toolbar buttons and shortcut keys built from tables.
#include "app/platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

#include "app/platform/eventpump.h"

namespace platform {

namespace {

// Turns plain tables into Qt actions and ties each to a command id in the router. AddItems
// descends through nested menus, and each popup has the router refresh it just before it shows.
// Toolbar pictures are cut from a single strip, while AcceleratorTable watches key presses across
// the application and sends matches to the same router. The router is held by reference, so it has
// to be alive whenever a popup opens or a key arrives.
void AddItems(QMenu* menu, const std::vector<MenuSpec>& items, CommandRouter& router) {
  for (const MenuSpec& item : items) {
    const QString text = QString::fromLatin1(item.text.c_str());
    // Having sub-items is what makes an entry a popup; its id is then not used.
    if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(text);
      AddItems(sub, item.items, router);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, &router] { router.UpdateMenu(sub); });
      if (item.disabled) sub->menuAction()->setEnabled(false);
      continue;
    }
    QAction* action = menu->addAction(text);
    router.AddItem(item.id, action, CommandPlace::kMenu);
  }
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, const std::vector<MenuSpec>& menus, CommandRouter& router) {
  for (const MenuSpec& top : menus) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(top.text.c_str()));
    AddItems(menu, top.items, router);
    // The menu is also the connection's context object, so the connection ends when the menu is
    // destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &router] { router.UpdateMenu(menu); });
    if (top.disabled) menu->menuAction()->setEnabled(false);
  }
}

void BuildToolBar(QToolBar* bar, const std::vector<ToolButtonSpec>& buttons, const QImage& strip,
                  int imageWidth, CommandRouter& router) {
  for (const ToolButtonSpec& button : buttons) {
    if (button.id == 0) {
      bar->addSeparator();
      continue;
    }
    // Images count from 1: image 3 in a strip of 16-pixel pictures is copied from x = 32.
    const QImage image = strip.copy((button.image - 1) * imageWidth, 0, imageWidth, strip.height());
    QAction* action = bar->addAction(QIcon(QPixmap::fromImage(image)), QString());
    action->setToolTip(QString::fromLatin1(button.tooltip.c_str()));
    router.AddItem(button.id, action, CommandPlace::kToolBar);
  }
}

AcceleratorTable::AcceleratorTable(QWidget* window, std::vector<AcceleratorSpec> keys,
                                   CommandRouter& router)
    : QObject(window), window_(window), keys_(std::move(keys)), router_(router) {
  // Filtering at the application, not the window, shows the table a key before the focused control
  // gets it.
  qApp->installEventFilter(this);
}

AcceleratorTable::~AcceleratorTable() { qApp->removeEventFilter(this); }

int AcceleratorTable::Lookup(int key, int modifiers) const {
  // The keypad's Enter is the same key as Return.
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  // Qt marks keypad keys with a modifier of their own; masking it off lets the keypad's Enter
  // match a plain Return entry.
  modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  // With duplicate entries the first one wins.
  for (const AcceleratorSpec& k : keys_)
    if (k.key == key && k.modifiers == modifiers) return k.id;
  return 0;
}

bool AcceleratorTable::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || IsPumping()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // A dialog's widgets have the dialog as their window(), so its keys pass through here untouched.
  if (!widget || widget->window() != window_) return false;
  // A popup menu handles its own keys.
  if (QApplication::activePopupWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int id = Lookup(key->key(), static_cast<int>(key->modifiers()));
  if (id == 0) return false;
  router_.Execute(id);
  // A matched key is consumed whatever Execute did, so the focused control does not see it.
  return true;
}

}  // namespace platform
