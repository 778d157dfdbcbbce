// The window program's resources as data: the form and the About box, menu
// 128 with its keys and toolbar, the hash-size items and the strings.
#pragma once

#include <string>
#include <vector>

#include "app/platform/controls.h"
#include "app/platform/menus.h"

const platform::DialogTemplate& FormTemplate();   // dialog 101
const platform::DialogTemplate& AboutTemplate();  // dialog 100

const std::vector<platform::MenuSpec>& MainMenu();  // menu 128
const std::vector<platform::AcceleratorSpec>& MainAccelerators();
const std::vector<platform::ToolButtonSpec>& MainToolBar();

// The hash-size items: command and the table size in bits it stands for.
struct HashItem {
  int id;
  int bits;
};
const std::vector<HashItem>& HashItems();

// A string of the string table ("" when there is none).
std::string LoadString(int id);
