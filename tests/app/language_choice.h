#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "ui/translation.h"

namespace quaystead {

// Picks the language as a player does: a click on the language's name below the version opens the list of
// languages, a click on one picks it. False when the window has no such choice.
inline bool ChooseLanguage(QWidget& window, Language language) {
  auto* choice = window.findChild<QLabel*>("LanguageChoice");
  auto* menu = window.findChild<QMenu*>("LanguageMenu");
  if (choice == nullptr || menu == nullptr) return false;
  QTest::mouseClick(choice, Qt::LeftButton);
  if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
  QAction* action = menu->findChild<QAction*>(QStringLiteral("Language_") + LanguageCode(language));
  if (action == nullptr) {
    menu->hide();
    return false;
  }
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
  return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

}  // namespace quaystead
