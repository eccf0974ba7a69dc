#pragma once

#include "model/editor_values.h"

namespace quaystead::test {

// The values the window shows right after a start with the shipped template: nothing differs from the game.
EditorValues ShippedValues();

}  // namespace quaystead::test
