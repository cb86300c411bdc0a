#pragma once

#include <QKeySequence>
#include <QList>

#include <vector>

#include "keyboard_scheme.h"
#include "main_actions.h"

// The keys of one command under each keyboard; the first key is the one the
// menus show.
struct CommandKeys {
  QAction* MainActions::*Command;
  QList<QKeySequence> Classic;
  QList<QKeySequence> Desktop;
};

// Every command that has a key, under both keyboards: the one table of keys.
const std::vector<CommandKeys>& CommandKeyTable();
// Gives each command its keys under `scheme`; the menus show them.
void ApplyCommandKeys(const MainActions& actions, KeyboardScheme scheme);
