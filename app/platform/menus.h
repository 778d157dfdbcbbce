// Menus, toolbar buttons and shortcut keys built from plain tables, each item
// bound to a command of a CommandRouter.
#pragma once

#include <QImage>
#include <QObject>
#include <string>
#include <vector>

#include "app/platform/commands.h"

class QMenuBar;
class QToolBar;
class QWidget;

namespace platform {

// A menu item (id set), or a popup (items set). The text may carry '&' for
// the mnemonic and "\t" before the shortcut text shown at the right.
struct MenuSpec {
  MenuSpec(std::string text_, int id_) : text(std::move(text_)), id(id_) {}
  MenuSpec(std::string text_, std::vector<MenuSpec> items_, bool disabled_ = false)
      : text(std::move(text_)), items(std::move(items_)), disabled(disabled_) {}
  std::string text;
  int id = 0;
  std::vector<MenuSpec> items;
  bool disabled = false;  // a popup shown greyed that cannot be opened
};

// Fills `bar`; every popup refreshes its items' states as it opens.
void BuildMenuBar(QMenuBar* bar, const std::vector<MenuSpec>& menus, CommandRouter& router);

// A toolbar button (id not 0) or a separator (id 0). image is 1-based.
struct ToolButtonSpec {
  int id = 0;
  int image = 0;
  std::string tooltip;
};

// Adds the buttons to `bar`, cutting their pictures out of `strip`, a row of
// images `imageWidth` pixels wide.
void BuildToolBar(QToolBar* bar, const std::vector<ToolButtonSpec>& buttons, const QImage& strip,
                  int imageWidth, CommandRouter& router);

// A shortcut key: a Qt key code and modifiers.
struct AcceleratorSpec {
  int key;
  int modifiers;  // Qt::KeyboardModifiers as int
  int id;
};

// Shortcut keys of one window. They are looked up before the focused control
// sees the key (so arrow keys reach the commands even in an edit), only while
// no event pump runs and only for keys meant for that window itself (not for
// a dialog it opened).
class AcceleratorTable : public QObject {
 public:
  AcceleratorTable(QWidget* window, std::vector<AcceleratorSpec> keys, CommandRouter& router);
  ~AcceleratorTable() override;

  // The command the key stands for, 0 for none.
  int Lookup(int key, int modifiers) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::vector<AcceleratorSpec> keys_;
  CommandRouter& router_;
};

}  // namespace platform
